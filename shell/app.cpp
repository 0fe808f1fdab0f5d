#include "shell/app.h"

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace pomrin {

void App::Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

bool App::IsScreenName(std::string_view name) const { return factories_.find(name) != factories_.end(); }

std::vector<std::string> App::ScreenNames() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

Form& App::Screen(std::string_view name) {
    if (auto it = screens_.find(name); it != screens_.end()) return *it->second;
    const auto factory = factories_.find(name);
    if (factory == factories_.end()) throw std::logic_error("no screen " + std::string(name));
    auto created = factory->second(*this);
    Form& form = *created;
    screens_.emplace(std::string(name), std::move(created));
    order_.push_back(&form);
    form.Initialize();
    return form;
}

Form* App::Find(std::string_view name) {
    const auto it = screens_.find(name);
    return it == screens_.end() ? nullptr : it->second.get();
}

bool App::AnyVisible() const {
    for (const Form* form : order_)
        if (form->IsVisible()) return true;
    return false;
}

template <class Event>
void App::RunEvent(std::string_view what, Event&& event) {
    if (ended_) return;
    try {
        event();
    } catch (const StopClick&) {
        // the handler asked to end this event here
    } catch (const std::exception& fault) {
        // A fault of the program itself: say where, and stop before anything
        // else runs on a broken state.
        const std::string where = std::string(what) + ": " + fault.what();
        std::cout.flush();
        std::cerr << "pomrin: fault in " << where << std::endl;
        if (faultObserver_) faultObserver_();
        if (host_) host_->Fault(where);
        std::_Exit(70);
    }
    if (!AnyVisible()) ended_ = true;
}

void App::Start() {
    RunEvent("start", [&] { Screen(entry_).Show(); });
}

void App::Click(Form& form, Control& control) {
    // Names are copied first: the handler may unload the screen and with it
    // the control.
    const std::string name = control.design().name;
    const int index = control.design().index;
    RunEvent(form.Name() + " " + FullName(name.c_str(), index), [&] {
        if (control.kind() == Kind::CheckBox) control.Value = control.Value == 0 ? 1 : 0;
        if (const Binding* binding = form.BindingFor(name, index)) binding->run(form, index);
    });
}

void App::CloseBox(Form& form) {
    RunEvent(form.Name() + " close box", [&] {
        form.CloseBox();
        // Never leave the player without a window while the hub waits hidden.
        if (AnyVisible() || hub_.empty()) return;
        if (Form* hub = Find(hub_); hub && hub->IsLoaded()) hub->Show();
    });
}

void App::MsgBox(std::string_view text) {
    if (transcript_) *transcript_ << "msg: " << text << '\n';
    if (host_) host_->MessageBox(text);
}

}  // namespace pomrin
