#include "shell/form.h"

#include <stdexcept>

#include "shell/app.h"

namespace pomrin {

Form::Form(App& app, const FormDesign& design) : app_(app), design_(design), name_(design.name) {
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const auto& c = design.controls[i];
        index_.emplace(std::make_pair(std::string(c.name), c.index), i);
    }
}

void Form::EnsureLoaded() {
    if (loaded_) return;
    controls_.clear();
    controls_.reserve(design_.controls.size());
    for (const auto& c : design_.controls) controls_.emplace_back(c);
    loaded_ = true;
    Load();
}

void Form::Show() {
    EnsureLoaded();
    visible_ = true;
}

void Form::Hide() {
    EnsureLoaded();
    visible_ = false;
}

void Form::Unload() {
    controls_.clear();
    loaded_ = false;
    visible_ = false;
}

bool Form::HasControl(std::string_view name, int index) const {
    return index_.find(std::make_pair(std::string(name), index)) != index_.end();
}

Control& Form::C(std::string_view name, int index) {
    const auto it = index_.find(std::make_pair(std::string(name), index));
    if (it == index_.end())
        throw std::logic_error(name_ + " has no control " + FullName(std::string(name).c_str(), index));
    EnsureLoaded();
    return controls_[it->second];
}

Control* Form::Peek(std::string_view name, int index) {
    if (!loaded_) return nullptr;
    const auto it = index_.find(std::make_pair(std::string(name), index));
    return it == index_.end() ? nullptr : &controls_[it->second];
}

const Control* Form::Container(const Control& control) {
    const ControlRef& in = control.design().in;
    return in.name ? Peek(in.name, in.index) : nullptr;
}

bool Form::ShownInWindow(const Control& control) {
    for (const Control* c = &control; c; c = Container(*c))
        if (!c->Visible) return false;
    return true;
}

bool Form::UsableInWindow(const Control& control) {
    for (const Control* c = &control; c; c = Container(*c))
        if (!c->Enabled) return false;
    return ShownInWindow(control);
}

Int16* Form::Variable(std::string_view name) {
    for (auto& [n, v] : variables_)
        if (n == name) return v;
    return nullptr;
}

void Form::Expose(std::string name, Int16& variable) { variables_.emplace_back(std::move(name), &variable); }

void Form::MsgBox(std::string_view text) { app_.MsgBox(text); }
RandomSource& Form::Rnd() { return app_.Rnd(); }
Module1& Form::Shared() { return app_.Shared(); }
Form& Form::Screen(std::string_view name) { return app_.Screen(name); }

}  // namespace pomrin
