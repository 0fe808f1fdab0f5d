/*
 * A screen at run time. Its controls are built once from the design and found by name and index
 * through index_, alongside its click bindings and the variables it exposes as text. Each load
 * resets the controls in place, so a reference to one survives unloads. C loads the screen on
 * demand, while Peek never does. Message boxes, draws, the shared module and other screens go
 * through the App.
 */
#include "shell/form.h"

#include <stdexcept>

#include "shell/app.h"
#include "shell/numtext.h"

namespace pomrin {

Form::Form(App& app, const FormDesign& design, std::vector<Binding> bindings)
    : app_(app), design_(design), name_(design.name), bindings_(std::move(bindings)) {
    // The reserve means the emplace_back calls below never reallocate, so the addresses of
    // controls stay fixed.
    controls_.reserve(design.controls.size());
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const auto& c = design.controls[i];
        // Position i matches design.controls[i], which EnsureLoaded relies on to reset each
        // control from its own design.
        index_.emplace(std::make_pair(std::string(c.name), c.index), i);
        controls_.emplace_back(c);
    }
}

// The controls live as long as the screen: a load sets each back to its
// design value in place, so a reference to one stays valid for good.
void Form::EnsureLoaded() {
    if (loaded_) return;
    // Load runs after loaded_ is set, so a C call inside Load does not load the screen again.
    for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i] = Control(design_.controls[i]);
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
    // Only the flags change; the values stay until the next load resets them.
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
    // The name is checked first, so a bad lookup never loads the screen.
    EnsureLoaded();
    return controls_[it->second];
}

Control* Form::Peek(std::string_view name, int index) {
    // Peek never loads the screen: an unloaded screen answers null.
    if (!loaded_) return nullptr;
    const auto it = index_.find(std::make_pair(std::string(name), index));
    return it == index_.end() ? nullptr : &controls_[it->second];
}

std::optional<std::size_t> Form::PositionOf(const Control& control) const {
    const auto it = index_.find(std::make_pair(std::string(control.design().name), control.design().index));
    // The address must match too, so an equally named control of another screen is refused.
    if (it == index_.end() || &controls_[it->second] != &control) return std::nullopt;
    return it->second;
}

const Control* Form::Container(const Control& control) {
    const ControlRef& in = control.design().in;
    // A control outside any frame ends the walk up its containers.
    return in.name ? Peek(in.name, in.index) : nullptr;
}

bool Form::ShownInWindow(const Control& control) {
    // A hidden frame hides everything inside it, at any depth.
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
    // Only Int16 scalars have a scalar pointer; strings and arrays are readable through
    // VariableText alone.
    for (auto& v : variables_)
        if (v.name == name && v.scalar) return v.scalar;
    return nullptr;
}

std::optional<std::string> Form::VariableText(std::string_view name, int index) const {
    for (const auto& v : variables_)
        if (v.name == name) return v.text(index);
    return std::nullopt;
}

std::vector<std::string> Form::VariableNames() const {
    std::vector<std::string> names;
    for (const auto& v : variables_) names.push_back(v.name);
    return names;
}

const Binding* Form::BindingFor(std::string_view name, int index) const {
    for (const Binding& b : bindings_)
        if (name == b.name && b.first <= index && index <= b.last) return &b;
    return nullptr;
}

void Form::Expose(std::string name, Int16& variable) {
    // The lambda keeps a reference, so the variable must live as long as the form.
    variables_.push_back({std::move(name), &variable, [&variable](int index) -> std::optional<std::string> {
                              if (index != -1) return std::nullopt;
                              return FormatInt(variable);
                          }});
}

void Form::Expose(std::string name, std::string& variable) {
    variables_.push_back({std::move(name), nullptr, [&variable](int index) -> std::optional<std::string> {
                              if (index != -1) return std::nullopt;
                              return variable;
                          }});
}

namespace {

template <class T, class Format>
std::function<std::optional<std::string>(int)> ArrayText(std::span<T> array, int firstIndex, Format format) {
    return [array, firstIndex, format](int index) -> std::optional<std::string> {
        // With firstIndex 1 and three entries, indexes 1 to 3 answer, while 0 and 4 give none.
        if (index < firstIndex || index - firstIndex >= static_cast<int>(array.size())) return std::nullopt;
        return format(array[static_cast<std::size_t>(index - firstIndex)]);
    };
}

}  // namespace

void Form::Expose(std::string name, std::span<Int16> array, int firstIndex) {
    variables_.push_back(
        {std::move(name), nullptr, ArrayText(array, firstIndex, [](Int16 v) { return FormatInt(v); })});
}

void Form::Expose(std::string name, std::span<std::string> array, int firstIndex) {
    variables_.push_back(
        {std::move(name), nullptr, ArrayText(array, firstIndex, [](const std::string& v) { return v; })});
}

// These four only forward to the App that owns the screen.
void Form::MsgBox(std::string_view text) { app_.MsgBox(text); }
RandomSource& Form::Rnd() { return app_.Rnd(); }
Module1& Form::Shared() { return app_.Shared(); }
Form& Form::Screen(std::string_view name) { return app_.Screen(name); }

}  // namespace pomrin
