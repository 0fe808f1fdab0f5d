#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/app.h"

namespace pomrin {

// Writes a session played in the windows as a replay script: each click and
// close box as it happens, preceded by an `rnd` line with the random values
// it drew, and each typed text or selection once the player moves on to
// something else, so that `pomrin --script FILE` plays the same session
// with the same transcript. Lines are flushed as they are written. A click
// or close is written once it has run, as its draws are known only then;
// one that ends the program in a fault is written as it ends, with what it
// drew so far, so that the replay runs into the same fault.
class Recorder {
public:
    Recorder(App& app, std::ostream& out);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Runs the player's click (or close box) and writes it down.
    void Click(Form& form, Control& control, const std::function<void()>& click);
    void Close(Form& form, const std::function<void()>& close);
    // The player changed a box's text or a list's selection.
    void Typed(const Form& form, const Control& control);
    void Selected(const Form& form, const Control& control);

    // Writes what is still pending; false when some line was not written.
    bool Finish();

private:
    void Event(const std::string& command, const std::function<void()>& run);
    // The event that is running has drawn what it will draw: its lines.
    void WriteEvent(const std::string& command);
    void Faulted();
    void Pending(std::string ref, std::string command);
    void WritePending();
    void Write(const std::string& line);

    App& app_;
    std::ostream& out_;
    std::vector<double> draws_;
    // The click or close that is running, while it runs; else empty.
    std::string running_;
    // The last change to a text or a selection, not yet written.
    std::string pendingRef_;
    std::string pendingCommand_;
};

}  // namespace pomrin
