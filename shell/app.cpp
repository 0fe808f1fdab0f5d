#include "shell/app.h"

#include <stdexcept>

namespace pomrin {

void App::Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

bool App::IsScreenName(std::string_view name) const { return factories_.find(name) != factories_.end(); }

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
void App::RunEvent(Event&& event) {
    if (ended_) return;
    try {
        event();
    } catch (const StopClick&) {
        // the handler asked to end this event here
    }
    if (!AnyVisible()) ended_ = true;
}

void App::Start() {
    RunEvent([&] { Screen("Form1").Show(); });
}

void App::Click(Form& form, Control& control) {
    RunEvent([&] {
        if (control.kind() == Kind::CheckBox) control.Value = control.Value == 0 ? 1 : 0;
        form.Click(control.design().name, control.design().index);
    });
}

void App::CloseBox(Form& form) {
    RunEvent([&] {
        form.CloseBox();
        // Never leave the player without a window while the hub waits hidden.
        if (AnyVisible()) return;
        if (Form* hub = Find("Form3"); hub && hub->IsLoaded()) hub->Show();
    });
}

void App::MsgBox(std::string_view text) {
    if (transcript_) *transcript_ << "msg: " << text << '\n';
    if (host_) host_->MessageBox(text);
}

}  // namespace pomrin
