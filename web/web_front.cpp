// The page's side of the game: the run time with every screen, its message
// boxes recorded with the screens as they stood when each one opened, the
// player's events from the page's elements, the session's record, replays
// whose clicks, typing, selections and close boxes go through the page's
// real elements, and a fault shown in the page with the game stopped.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/screens.h"
#include "presentation/caption_lines.h"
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
        const val read = page_.call<val>("read", form.Name(), control.FullName(), std::string(PropName(prop)));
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

// A caption laid out by the presentation's rule, measured by the page:
// its lines, or its one line's stretch (percent).
std::string CaptionLines(const std::string& caption, double room, bool wraps, val measure) {
    const presentation::Measure width = [&measure](std::u16string_view piece) {
        return measure(Utf8(piece)).as<double>();
    };
    const std::u16string units = Utf16(caption);
    std::vector<std::string> lines;
    int stretch = 100;
    if (wraps) {
        for (const std::u16string& line : presentation::WrapCaption(units, width, room)) lines.push_back(Quote(Utf8(line)));
    } else {
        lines.push_back(Quote(caption));
        stretch = presentation::Stretch(width(units), room);
    }
    return Object({{"lines", Array(lines)}, {"stretch", std::to_string(stretch)}});
}

// A fault of the program in a handler: it ends the game where it stands,
// out of the event that met it, instead of ending the page's process.
struct Faulted {};

// One game in the page. Every event answers with what the page shows next:
// the message boxes it opened, each with the screens as they stood then,
// and the screens at its end. After a fault the game takes no more events:
// each answers with the fault, for the page to show.
class Session : public Host {
public:
    Session() { NewGame(); }

    void NewGame() {
        fault_.reset();
        faultedCommand_.clear();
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

    // The run time met a fault in an event: the page shows it, and the
    // session stops here rather than ending the page's process.
    void Fault(std::string_view where) override {
        fault_ = std::string(where);
        throw Faulted{};
    }

    std::string Click(const std::string& screen, int position) {
        Form* form = app_->Find(screen);
        if (!fault_ && form && position >= 0 && position < static_cast<int>(form->Controls().size())) {
            Control& control = form->Controls()[static_cast<std::size_t>(position)];
            if (form->IsVisible() && form->UsableInWindow(control))
                Event("click " + screen + "." + control.FullName(),
                      [&] { recorder_->Click(*form, control, [&] { app_->Click(*form, control); }); });
        }
        return Outcome();
    }

    std::string Close(const std::string& screen) {
        if (Form* form = app_->Find(screen); !fault_ && form && form->IsVisible())
            Event("close " + screen, [&] { recorder_->Close(*form, [&] { app_->CloseBox(*form); }); });
        return Outcome();
    }

    // The player's text in a box, kept under the box's rules; returns what
    // the box holds.
    std::string Typed(const std::string& screen, int position, const std::string& text) {
        const Control* control = Edit(screen, position, Kind::TextBox, [&](Form& form, Control& box) {
            box.Text = BoxText(text, box.design().multiline);
            recorder_->Typed(form, box);
        });
        return control ? control->Text : text;
    }

    void Selected(const std::string& screen, int position, int index) {
        Edit(screen, position, Kind::ListBox, [&](Form& form, Control& list) {
            if (index < -1 || index >= static_cast<int>(list.Items.size())) return;
            list.ListIndex = index;
            recorder_->Selected(form, list);
        });
    }

    std::string Design(const std::string& screen) {
        Form* form = app_->Find(screen);
        return form ? DesignJson(form->Design()) : "null";
    }

    // The session so far as a replay; after a fault it ends with the event
    // that met it (written here unless the recorder wrote it before it ran),
    // so that the replay plays up to the fault.
    std::string Record() {
        recorder_->Finish();
        std::string record = record_.str();
        if (!faultedCommand_.empty() && LastEvent(record) != faultedCommand_) record += faultedCommand_ + '\n';
        return record;
    }

    // A fresh game played from the script through the page, its random
    // draws from the seed when one is given (digits, as `--seed N`); returns
    // the transcript, as `pomrin --script FILE --gui [--seed N]` prints it.
    std::string Replay(const std::string& script, val page, const std::string& seed) {
        NewGame();
        if (const auto fixed = SeedOf(seed)) app_->Rnd().FixSeed(*fixed);
        std::istringstream in(script);
        std::ostringstream out;
        PageDriver driver(*app_, std::move(page));
        try {
            RunScript(in, out, driver);
        } catch (const Faulted&) {
            // The script stops at the fault, as the desktop's replay does.
        }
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
        return Object({{"ended", Bool(app_->Ended())},
                       {"fault", fault_ ? Quote(*fault_) : "null"},
                       {"screens", Array(screens)}});
    }
    std::string FullState() { return State(true); }

private:
    // The player's edit of a box or a list in the page, made on the control.
    // What the control then holds is what the page's element shows: it is
    // noted as sent, so that the game writing back what it held before the
    // edit is sent to the page like any other change.
    template <class Change>
    const Control* Edit(const std::string& screen, int position, Kind kind, Change change) {
        Form* form = app_->Find(screen);
        if (fault_ || !form || position < 0 || position >= static_cast<int>(form->Controls().size())) return nullptr;
        const auto at = static_cast<std::size_t>(position);
        Control& control = form->Controls()[at];
        if (control.kind() != kind) return nullptr;
        change(*form, control);
        if (std::vector<Control>& sent = sent_[form]; at < sent.size()) {
            if (kind == Kind::TextBox) sent[at].Text = control.Text;
            else sent[at].ListIndex = control.ListIndex;
        }
        return &control;
    }

    // A record's last line other than the draws.
    static std::string_view LastEvent(std::string_view record) {
        while (!record.empty()) {
            record.remove_suffix(1);  // the line's end
            const std::size_t start = record.rfind('\n') + 1;  // 0 on the first line
            const std::string_view line = record.substr(start);
            if (!line.starts_with("rnd ")) return line;
            record.remove_suffix(line.size());
        }
        return {};
    }

    // Runs a player's event; a fault in it is kept with the event's line.
    template <class Run>
    void Event(std::string command, Run run) {
        try {
            run();
        } catch (const Faulted&) {
            faultedCommand_ = std::move(command);
        }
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
    // What the page shows of each screen's controls: what it was last sent,
    // and the player's edits in it since.
    std::map<const Form*, std::vector<Control>> sent_;
    // The fault that stopped the game, and the event that met it.
    std::optional<std::string> fault_;
    std::string faultedCommand_;
};

}  // namespace
}  // namespace pomrin::web

EMSCRIPTEN_BINDINGS(pomrin) {
    using pomrin::web::Session;
    emscripten::function("captionLines", &pomrin::web::CaptionLines);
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
