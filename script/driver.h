#pragma once
#include <string>

#include "presentation/properties.h"
#include "shell/app.h"
#include "shell/typed_text.h"

namespace pomrin {

using presentation::Prop;

// How a replay reaches the game: straight into the run time, or through
// the real windows. Both must give the same transcript.
class Driver {
public:
    explicit Driver(App& app) : app_(app) {}
    virtual ~Driver() = default;

    App& Game() { return app_; }
    virtual void Start() { app_.Start(); }
    virtual void Click(Form& form, Control& control) { app_.Click(form, control); }
    // The text replaces the box's text, as the box would hold it.
    virtual void Type(Form&, Control& control, const std::string& text) {
        control.Text = TypedText(text, control.design().multiline);
    }
    virtual void Select(Form&, Control& control, int index) { control.ListIndex = index; }
    virtual void Close(Form& form) { app_.CloseBox(form); }
    // A property as the player sees it.
    virtual std::string Read(Form&, Control& control, Prop prop);
    // Saves a picture of the screen's window; false with a reason when it cannot.
    virtual bool Snap(Form&, const std::string&, std::string& why) {
        why = "snap needs --gui";
        return false;
    }
    // Saves a picture of the next message box to open, just before it is answered.
    virtual bool SnapMessage(const std::string&, std::string& why) {
        why = "snap needs --gui";
        return false;
    }

private:
    App& app_;
};

}  // namespace pomrin
