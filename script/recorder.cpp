/*
 * Turns a windowed session into script lines as the player acts. Clicks and closes go through
 * Event, which clears the random draws the constructor's hook collects, runs the action, then
 * writes its draws and command. Text and selection changes wait in one pending slot, written when
 * another control changes or at an event, a fault or Finish. The fault hook writes whatever is
 * pending or running before the program ends.
 */
#include "script/recorder.h"

#include "shell/numtext.h"

namespace pomrin {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";  // U+2028

std::string Ref(const Form& form, const Control& control) { return form.Name() + "." + control.FullName(); }

// A box's text as a `type` line gives it back: a line break (multi-line
// boxes only) written as U+2028, which such a box reads as one, and a
// leading byte-order mark doubled, as typing drops the first.
std::string Typeable(std::string_view text) {
    // The mark at the start is copied again by the loop below, so a text of the mark then "x" is
    // written as two marks then "x".
    std::string written(text.starts_with(kByteOrderMark) ? kByteOrderMark : "");
    for (char c : text) {
        if (c == '\n')
            written += kLineSeparator;
        else
            written += c;
    }
    return written;
}

}  // namespace

Recorder::Recorder(App& app, std::ostream& out) : app_(app), out_(out) {
    // Each random draw is collected for the running event; the destructor removes both hooks, as
    // they hold this.
    app_.Rnd().OnDraw([this](double value) { draws_.push_back(value); });
    app_.OnFault([this] { Faulted(); });
}

Recorder::~Recorder() {
    app_.Rnd().OnDraw(nullptr);
    app_.OnFault(nullptr);
}

void Recorder::Click(Form& form, Control& control, const std::function<void()>& click) {
    Event("click " + Ref(form, control), click);
}

void Recorder::Close(Form& form, const std::function<void()>& close) { Event("close " + form.Name(), close); }

void Recorder::Typed(const Form& form, const Control& control) {
    // Typing "a", "ab", then "abc" into one box leaves one pending "type" line with "abc", written
    // once another control or an event comes.
    Pending(Ref(form, control), "type " + Ref(form, control) + " " + Typeable(control.Text));
}

void Recorder::Selected(const Form& form, const Control& control) {
    Pending(Ref(form, control), "select " + Ref(form, control) + " " + FormatInt(control.ListIndex));
}

bool Recorder::Finish() {
    WritePending();
    // A failed write sets the stream's fail state and it stays set, so the result covers every
    // line written.
    return static_cast<bool>(out_.flush());
}

void Recorder::Event(const std::string& command, const std::function<void()>& run) {
    // A pending change is written first so the replay makes it before the event; draws_ is emptied
    // so the rnd line holds only this event's values.
    WritePending();
    draws_.clear();
    // running_ lets Faulted write this event if run never returns.
    running_ = command;
    run();
    running_.clear();
    WriteEvent(command);
}

void Recorder::WriteEvent(const std::string& command) {
    if (!draws_.empty()) {
        std::string line = "rnd";
        for (double value : draws_) {
            line += ' ';
            line += FormatNumber(value);
        }
        Write(line);
    }
    Write(command);
}

void Recorder::Faulted() {
    WritePending();
    if (running_.empty()) return;
    WriteEvent(running_);
    running_.clear();
}

void Recorder::Pending(std::string ref, std::string command) {
    // A change to another control writes the one pending first.
    if (ref != pendingRef_) WritePending();
    pendingRef_ = std::move(ref);
    pendingCommand_ = std::move(command);
}

void Recorder::WritePending() {
    if (pendingRef_.empty()) return;
    Write(pendingCommand_);
    pendingRef_.clear();
    pendingCommand_.clear();
}

// Flushed per line, so the script holds every line written up to a sudden end.
void Recorder::Write(const std::string& line) { out_ << line << '\n' << std::flush; }

}  // namespace pomrin
