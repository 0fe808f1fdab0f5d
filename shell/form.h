#pragma once
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/control.h"
#include "shell/design.h"
#include "shell/int16.h"

namespace pomrin {

class App;
class Form;
class RandomSource;
struct Module1;

// Thrown to end the click that is running (the chapter's game over).
struct StopClick {};

// Which control runs which handler: a single control (index -1), or the
// indices first to last of a control array, whose handler is passed the
// index. Screens declare their bindings as data next to their design.
struct Binding {
    const char* name;
    int first = -1;
    int last = -1;
    std::function<void(Form&, int index)> run;
};

// A single control's handler: On("Command2", &Form9::Command2_Click).
template <class F>
Binding On(const char* name, void (F::*handler)()) {
    return {name, -1, -1, [handler](Form& form, int) { (static_cast<F&>(form).*handler)(); }};
}

// The handler of indices first..last of an array: On("Command1", 1, 8, &Form9::Command1_Click).
template <class F>
Binding On(const char* name, int first, int last, void (F::*handler)(int index)) {
    return {name, first, last, [handler](Form& form, int index) { (static_cast<F&>(form).*handler)(index); }};
}

// One screen. A single instance lives for the whole run, created at its
// first reference (Initialize runs then, once). It is loaded, controls at
// their design values and then Load, when it is shown or any control is
// touched; hiding keeps everything; unloading gives up the controls' values
// (the next load starts from the design) but keeps the screen's integer
// variables. The controls themselves live as long as the screen.
class Form {
public:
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
    std::span<Control> Controls() { return loaded_ ? std::span<Control>(controls_) : std::span<Control>(); }
    // Where the control stands in Controls(); null when it is not this screen's.
    std::optional<std::size_t> PositionOf(const Control& control) const;
    // Whether the control and every frame holding it are visible / enabled.
    bool ShownInWindow(const Control& control);
    bool UsableInWindow(const Control& control);

    // The screen's variables, as replays print them: a scalar (index -1)
    // or an entry of an array variable. Null when there is no such variable.
    Int16* Variable(std::string_view name);
    std::optional<std::string> VariableText(std::string_view name, int index = -1) const;
    // Every exposed variable's name, in the order of exposure.
    std::vector<std::string> VariableNames() const;

    // The handlers bound to the controls.
    const std::vector<Binding>& Bindings() const { return bindings_; }
    // The handler bound to the control, or null when it has none.
    const Binding* BindingFor(std::string_view name, int index) const;

    // The window's close box: unloads the screen without running a handler.
    // A screen that closes in its own way overrides this.
    virtual void CloseBox() { Unload(); }

protected:
    friend class App;
    Form(App& app, const FormDesign& design, std::vector<Binding> bindings);
    virtual void Initialize() {}
    virtual void Load() {}

    // Lists a variable for replays and bug reports (`print Form2.DayCount`,
    // `print Form4.ItemName(2)`). An array's entries are numbered from
    // firstIndex.
    void Expose(std::string name, Int16& variable);
    void Expose(std::string name, std::string& variable);
    void Expose(std::string name, std::span<Int16> array, int firstIndex = 0);
    void Expose(std::string name, std::span<std::string> array, int firstIndex = 0);

    void MsgBox(std::string_view text);
    RandomSource& Rnd();
    Module1& Shared();
    Form& Screen(std::string_view name);
    template <class T>
    T& Screen() { return dynamic_cast<T&>(Screen(T::kName)); }
    [[noreturn]] static void StopThisClick() { throw StopClick{}; }

    App& app_;

private:
    void EnsureLoaded();
    const Control* Container(const Control& control);

    struct ExposedVariable {
        std::string name;
        Int16* scalar = nullptr;  // the 16-bit scalars, which tests read directly
        std::function<std::optional<std::string>(int index)> text;
    };

    const FormDesign& design_;
    std::string name_;
    std::map<std::pair<std::string, int>, std::size_t, std::less<>> index_;
    std::vector<Binding> bindings_;
    std::vector<Control> controls_;
    std::vector<ExposedVariable> variables_;
    bool loaded_ = false;
    bool visible_ = false;
};

}  // namespace pomrin
