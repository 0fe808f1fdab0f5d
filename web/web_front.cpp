// The page's side of the game: the run time with every screen, its message
// boxes recorded with the screens as they stood when each one opened, the
// player's events from the page's elements, the session's record, and
// replays whose clicks, typing, selections and close boxes go through the
// page's real elements.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/screens.h"
#include "script/recorder.h"
#include "script/runner.h"
#include "shell/typed_text.h"
#include "web/json.h"

namespace pomrin::web {
namespace {

using emscripten::val;

// A replay through the page: each command is sent to the page, which acts
// on the screen's element as the player would; the element's handler calls
// back into the game.
class PageDriver : public Driver {
public:
    PageDriver(App& app, val page) : Driver(app), page_(std::move(page)) {}

    void Start() override {
        Driver::Start();
        page_.call<void>("started");
    }
    void Click(Form& form, Control& control) override {
        page_.call<void>("click", form.Name(), control.FullName());
    }
    void Type(Form& form, Control& control, const std::string& text) override {
        // What the box holds once the text is typed in, as the desktop's box
        // would hold it; the element then takes it as the player's input.
        page_.call<void>("type", form.Name(), control.FullName(), TypedText(text, control.design().multiline));
    }
    void Select(Form& form, Control& control, int index) override {
        page_.call<void>("select", form.Name(), control.FullName(), index);
    }
    void Close(Form& form) override { page_.call<void>("close", form.Name()); }
    std::string Read(Form& form, Control& control, Prop prop) override {
        const val read = page_.call<val>("read", form.Name(), control.FullName(), static_cast<int>(prop));
        return read.isString() ? read.as<std::string>() : Driver::Read(form, control, prop);
    }
    bool Snap(Form& form, const std::string& file, std::string& why) override {
        if (page_.call<bool>("snap", form.Name(), file)) return true;
        why = form.Name() + " has no window";
        return false;
    }

private:
    val page_;
};

// One game in the page. Every event answers with what the page shows next:
// the message boxes it opened, each with the screens as they stood then,
// and the screens at its end.
class Session : public Host {
public:
    Session() { NewGame(); }

    void NewGame() {
        recorder_.reset();
        app_ = std::make_unique<App>();
        RegisterScreens(*app_);
        app_->SetHost(this);
        record_.str("");
        record_.clear();
        recorder_ = std::make_unique<Recorder>(*app_, record_);
        messages_.clear();
        sent_.clear();
    }

    std::string Start() {
        NewGame();
        app_->Start();
        return Outcome();
    }

    void MessageBox(std::string_view text) override { messages_.push_back(Object({{"text", Quote(text)}, {"state", State(false)}})); }

    std::string Click(const std::string& screen, int position) {
        Form* form = app_->Find(screen);
        if (form && position >= 0 && position < static_cast<int>(form->Controls().size())) {
            Control& control = form->Controls()[static_cast<std::size_t>(position)];
            if (form->IsVisible() && form->UsableInWindow(control))
                recorder_->Click(*form, control, [&] { app_->Click(*form, control); });
        }
        return Outcome();
    }

    std::string Close(const std::string& screen) {
        if (Form* form = app_->Find(screen); form && form->IsVisible())
            recorder_->Close(*form, [&] { app_->CloseBox(*form); });
        return Outcome();
    }

    // The player's text in a box, kept under the box's rules; returns what
    // the box holds.
    std::string Typed(const std::string& screen, int position, const std::string& text) {
        Control* control = Edited(screen, position, Kind::TextBox);
        if (!control) return text;
        control->Text = BoxText(text, control->design().multiline);
        recorder_->Typed(*app_->Find(screen), *control);
        return control->Text;
    }

    void Selected(const std::string& screen, int position, int index) {
        Control* control = Edited(screen, position, Kind::ListBox);
        if (!control || index < -1 || index >= static_cast<int>(control->Items.size())) return;
        control->ListIndex = index;
        recorder_->Selected(*app_->Find(screen), *control);
    }

    std::string Design(const std::string& screen) {
        Form* form = app_->Find(screen);
        return form ? DesignJson(form->Design()) : "null";
    }

    std::string Record() {
        recorder_->Finish();
        return record_.str();
    }

    // A fresh game played from the script through the page; returns the
    // transcript, as `pomrin --script FILE --gui` prints it.
    std::string Replay(const std::string& script, val page) {
        NewGame();
        std::istringstream in(script);
        std::ostringstream out;
        PageDriver driver(*app_, std::move(page));
        RunScript(in, out, driver);
        app_->SetTranscript(nullptr);
        messages_.clear();
        return out.str();
    }

    // The screens as they stand now, each control only when it differs from
    // what the page was last sent (all of them after a fresh start).
    std::string State(bool full) {
        if (full) sent_.clear();
        std::vector<std::string> screens;
        for (Form* form : app_->Screens()) {
            std::vector<Control>& sent = sent_[form];
            if (!form->IsLoaded()) sent.clear();
            std::vector<std::string> changes;
            const auto& controls = form->Controls();
            const bool all = sent.size() != controls.size();
            if (all) sent.assign(controls.begin(), controls.end());
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const Control& c = controls[i];
                if (!all && Same(sent[i], c)) continue;
                sent[i] = c;
                std::vector<std::string> items;
                for (const std::string& item : c.Items) items.push_back(Quote(item));
                changes.push_back(Array({std::to_string(i), Object({{"caption", Quote(c.Caption)},
                                                                   {"text", Quote(c.Text)},
                                                                   {"visible", Bool(c.Visible)},
                                                                   {"enabled", Bool(c.Enabled)},
                                                                   {"value", std::to_string(c.Value)},
                                                                   {"items", Array(items)},
                                                                   {"listIndex", std::to_string(c.ListIndex)},
                                                                   {"mark", std::to_string(c.Mark)}})}));
            }
            screens.push_back(Object({{"name", Quote(form->Name())},
                                      {"visible", Bool(form->IsVisible())},
                                      {"loaded", Bool(form->IsLoaded())},
                                      {"changes", Array(changes)}}));
        }
        return Object({{"ended", Bool(app_->Ended())}, {"screens", Array(screens)}});
    }
    std::string FullState() { return State(true); }

private:
    Control* Edited(const std::string& screen, int position, Kind kind) {
        Form* form = app_->Find(screen);
        if (!form || position < 0 || position >= static_cast<int>(form->Controls().size())) return nullptr;
        Control& control = form->Controls()[static_cast<std::size_t>(position)];
        return control.kind() == kind ? &control : nullptr;
    }

    static bool Same(const Control& a, const Control& b) {
        return a.Caption == b.Caption && a.Text == b.Text && a.Visible == b.Visible && a.Enabled == b.Enabled &&
               a.Value == b.Value && a.Items == b.Items && a.ListIndex == b.ListIndex && a.Mark == b.Mark;
    }

    std::string Outcome() {
        std::string outcome = Object({{"messages", Array(messages_)}, {"state", State(false)}});
        messages_.clear();
        return outcome;
    }

    std::unique_ptr<App> app_;
    std::ostringstream record_;
    std::unique_ptr<Recorder> recorder_;
    std::vector<std::string> messages_;
    // What the page was last sent of each screen's controls.
    std::map<const Form*, std::vector<Control>> sent_;
};

}  // namespace
}  // namespace pomrin::web

EMSCRIPTEN_BINDINGS(pomrin) {
    using pomrin::web::Session;
    emscripten::class_<Session>("Session")
        .constructor<>()
        .function("start", &Session::Start)
        .function("click", &Session::Click)
        .function("close", &Session::Close)
        .function("typed", &Session::Typed)
        .function("selected", &Session::Selected)
        .function("design", &Session::Design)
        .function("state", &Session::FullState)
        .function("record", &Session::Record)
        .function("replay", &Session::Replay);
}
