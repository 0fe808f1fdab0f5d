#pragma once
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/form.h"
#include "shell/module1.h"
#include "shell/random_source.h"

namespace pomrin {

// What shows the game to the player: the window front, or nothing at all
// for headless replays.
class Host {
public:
    virtual ~Host() = default;
    // A modal message box with one OK button; returns once it is closed.
    virtual void MessageBox(std::string_view text) = 0;
    // A fault of the program is about to end it (where: what went wrong);
    // a host the player watches tells them first. A host that must outlive
    // the game (the page) ends it instead by throwing out of the event here.
    virtual void Fault(std::string_view) {}
};

// The forms run time: the screens by name, the shared module, the random
// source, message boxes, and the player's events (clicks and close boxes)
// with the end of the program.
class App {
public:
    using Factory = std::function<std::unique_ptr<Form>(App&)>;

    void Register(std::string name, Factory factory);
    bool IsScreenName(std::string_view name) const;
    // Every registered screen's name.
    std::vector<std::string> ScreenNames() const;
    // The screen the program starts on, and the hub that a close box shows
    // again when it would leave the player without a window.
    void SetEntry(std::string name) { entry_ = std::move(name); }
    void SetHub(std::string name) { hub_ = std::move(name); }
    const std::string& HubName() const { return hub_; }

    // The screen by name, created (and initialized) at its first reference.
    Form& Screen(std::string_view name);
    template <class T>
    T& Screen() { return dynamic_cast<T&>(Screen(T::kName)); }
    // The screen if it has been created, without creating it.
    Form* Find(std::string_view name);
    // Created screens, in the order of their creation.
    const std::vector<Form*>& Screens() const { return order_; }

    // The program's entry: the title screen is created and shown.
    void Start();

    // A click on a button or check box (a check box toggles first), which
    // runs the control's bound handler. A fault inside a handler (a bug, never
    // play) is reported with the screen and the control on standard error and
    // to the host, and ends the program with status 70.
    void Click(Form& form, Control& control);
    // The window's close box.
    void CloseBox(Form& form);
    // The program has ended: no screen was left visible after an event.
    bool Ended() const { return ended_; }

    void MsgBox(std::string_view text);
    void SetHost(Host* host) { host_ = host; }
    // Told when a fault is about to end the program, before the host (a
    // recording writes down the step that failed).
    void OnFault(std::function<void()> observer) { faultObserver_ = std::move(observer); }
    // Every message box is also written here as "msg: TEXT".
    void SetTranscript(std::ostream* out) { transcript_ = out; }

    RandomSource& Rnd() { return random_; }
    Module1& Shared() { return module1_; }

private:
    template <class Event>
    void RunEvent(std::string_view what, Event&& event);
    bool AnyVisible() const;

    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> screens_;
    std::vector<Form*> order_;
    Module1 module1_;
    RandomSource random_;
    Host* host_ = nullptr;
    std::function<void()> faultObserver_;
    std::ostream* transcript_ = nullptr;
    std::string entry_;
    std::string hub_;
    bool ended_ = false;
};

}  // namespace pomrin
