#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/control.h"
#include "shell/design.h"
#include "shell/int16.h"

namespace pomrin {

class App;
class RandomSource;
struct Module1;

// Thrown to end the click that is running (the chapter's game over).
struct StopClick {};

// One screen. A single instance lives for the whole run, created at its
// first reference (Initialize runs then, once). It is loaded, controls at
// their design values and then Load, when it is shown or any control is
// touched; hiding keeps everything; unloading discards the controls but
// keeps the screen's integer variables.
class Form {
public:
    Form(App& app, const FormDesign& design);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& Name() const { return name_; }
    const FormDesign& Design() const { return design_; }
    const char* Caption() const { return design_.caption; }

    void Show();
    void Hide();
    void Unload();
    bool IsLoaded() const { return loaded_; }
    bool IsVisible() const { return visible_; }

    // A control by design name and array index; loads the screen first.
    Control& C(std::string_view name, int index = -1);
    // The same without loading: null when unloaded or unknown.
    Control* Peek(std::string_view name, int index = -1);
    bool HasControl(std::string_view name, int index = -1) const;
    // The loaded controls in design order (empty when unloaded).
    std::vector<Control>& Controls() { return controls_; }
    // Whether the control and every frame holding it are visible / enabled.
    bool ShownInWindow(const Control& control);
    bool UsableInWindow(const Control& control);

    // The screen's integer variables by name (null when there is none).
    Int16* Variable(std::string_view name);

    // The window's close box: unloads the screen without running a handler.
    // A screen that closes in its own way overrides this.
    virtual void CloseBox() { Unload(); }

protected:
    friend class App;
    virtual void Initialize() {}
    virtual void Load() {}
    virtual void Click(std::string_view control, int index) {
        static_cast<void>(control);
        static_cast<void>(index);
    }

    // Lists a variable for replays and bug reports (`print Form2.DayCount`).
    void Expose(std::string name, Int16& variable);

    void MsgBox(std::string_view text);
    RandomSource& Rnd();
    Module1& Shared();
    Form& Screen(std::string_view name);
    template <class T>
    T& Screen() { return static_cast<T&>(Screen(T::kName)); }
    [[noreturn]] static void StopThisClick() { throw StopClick{}; }

    App& app_;

private:
    void EnsureLoaded();
    const Control* Container(const Control& control);

    const FormDesign& design_;
    std::string name_;
    std::map<std::pair<std::string, int>, std::size_t, std::less<>> index_;
    std::vector<Control> controls_;
    std::vector<std::pair<std::string, Int16*>> variables_;
    bool loaded_ = false;
    bool visible_ = false;
};

}  // namespace pomrin
