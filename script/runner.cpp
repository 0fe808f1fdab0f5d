#include "script/runner.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/numtext.h"

namespace pomrin {
namespace {

struct Error {
    std::string reason;
};

// "Name" or "Name(3)".
std::pair<std::string, int> SplitIndex(std::string_view text) {
    const auto open = text.find('(');
    if (open == std::string_view::npos) return {std::string(text), -1};
    if (text.back() != ')' || open == 0) throw Error{"malformed control name " + std::string(text)};
    const std::string_view digits = text.substr(open + 1, text.size() - open - 2);
    int index = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || index < 0)
        throw Error{"malformed control index " + std::string(text)};
    return {std::string(text.substr(0, open)), index};
}

std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t dot; (dot = text.find('.', start)) != std::string_view::npos; start = dot + 1)
        parts.push_back(text.substr(start, dot - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<Prop> PropByName(std::string_view name) {
    static constexpr std::pair<std::string_view, Prop> kProps[] = {
        {"Caption", Prop::Caption},   {"Text", Prop::Text},           {"Visible", Prop::Visible},
        {"Enabled", Prop::Enabled},   {"Value", Prop::Value},         {"ListIndex", Prop::ListIndex},
        {"ListCount", Prop::ListCount}, {"Mark", Prop::Mark},
    };
    for (const auto& [n, p] : kProps)
        if (n == name) return p;
    return std::nullopt;
}

Prop DefaultProp(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::CommandButton:
        case Kind::Frame: return Prop::Caption;
        case Kind::TextBox: return Prop::Text;
        case Kind::CheckBox: return Prop::Value;
        case Kind::ListBox: return Prop::ListIndex;
        default: return Prop::Visible;
    }
}

bool PropFits(Kind kind, Prop prop) {
    switch (prop) {
        case Prop::Visible:
        case Prop::Enabled:
        case Prop::Mark: return true;
        case Prop::Caption:
            return kind == Kind::Label || kind == Kind::CommandButton || kind == Kind::Frame ||
                   kind == Kind::CheckBox;
        case Prop::Text: return kind == Kind::TextBox;
        case Prop::Value: return kind == Kind::CheckBox;
        case Prop::ListIndex:
        case Prop::ListCount: return kind == Kind::ListBox;
    }
    return false;
}

class Runner {
public:
    Runner(std::ostream& out, Driver& driver) : out_(out), driver_(driver), app_(driver.Game()) {}

    void Line(std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        try {
            Command(line);
        } catch (const Error& e) {
            out_ << "error: " << e.reason << '\n';
        }
        NoteEnd();
    }

    void NoteEnd() {
        if (app_.Ended() && !endPrinted_) {
            out_ << "end\n";
            endPrinted_ = true;
        }
    }

private:
    void Command(std::string_view line) {
        const auto blank = line.find(' ');
        const std::string_view verb = line.substr(0, blank);
        const std::string_view rest = blank == std::string_view::npos ? std::string_view{} : line.substr(blank + 1);
        if (verb == "rnd") return Rnd(rest);
        if (verb == "print") return Print(rest);
        if (app_.Ended()) throw Error{"the program has ended"};
        if (verb == "click") return Click(rest);
        if (verb == "type") return Type(rest);
        if (verb == "select") return Select(rest);
        if (verb == "close") return Close(rest);
        if (verb == "snap") return Snap(rest);
        throw Error{"unknown command " + std::string(verb)};
    }

    static std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
        const auto blank = text.find(' ');
        if (blank == std::string_view::npos) return {text, {}};
        return {text.substr(0, blank), text.substr(blank + 1)};
    }

    Form& ScreenByName(std::string_view name) {
        if (name.empty() || !app_.IsScreenName(name)) throw Error{"no screen " + std::string(name)};
        Form* form = app_.Find(name);
        if (!form) throw Error{std::string(name) + " has not been created"};
        return *form;
    }

    Form& ShownScreen(std::string_view name) {
        Form& form = ScreenByName(name);
        if (!form.IsVisible()) throw Error{std::string(name) + " is not shown"};
        return form;
    }

    Control& ControlOf(Form& form, std::string_view text) {
        const auto [name, index] = SplitIndex(text);
        if (!form.HasControl(name, index)) throw Error{form.Name() + " has no control " + std::string(text)};
        Control* control = form.Peek(name, index);
        if (!control) throw Error{form.Name() + " is not loaded"};
        return *control;
    }

    // "S.C" or "S.C(I)" for a control the player can reach right now.
    std::pair<Form&, Control&> Target(std::string_view ref, std::initializer_list<Kind> kinds) {
        const auto parts = SplitDots(ref);
        if (parts.size() != 2) throw Error{"malformed control " + std::string(ref)};
        Form& form = ShownScreen(parts[0]);
        Control& control = ControlOf(form, parts[1]);
        bool fits = false;
        for (Kind k : kinds) fits = fits || control.kind() == k;
        if (!fits) throw Error{std::string(ref) + " cannot take this command"};
        if (!form.ShownInWindow(control)) throw Error{std::string(ref) + " is not visible"};
        if (!form.UsableInWindow(control)) throw Error{std::string(ref) + " is disabled"};
        return {form, control};
    }

    void Click(std::string_view args) {
        auto [form, control] = Target(args, {Kind::CommandButton, Kind::CheckBox});
        driver_.Click(form, control);
    }

    void Type(std::string_view args) {
        const auto [ref, text] = FirstWord(args);
        auto [form, control] = Target(ref, {Kind::TextBox});
        driver_.Type(form, control, std::string(text));
    }

    void Select(std::string_view args) {
        const auto [ref, number] = FirstWord(args);
        auto [form, control] = Target(ref, {Kind::ListBox});
        int index = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (number.empty() || ec != std::errc() || end != number.data() + number.size() || index < -1 ||
            index >= static_cast<int>(control.Items.size()))
            throw Error{"no entry " + std::string(number) + " in " + std::string(ref)};
        driver_.Select(form, control, index);
    }

    void Close(std::string_view name) { driver_.Close(ShownScreen(name)); }

    void Snap(std::string_view args) {
        const auto [name, file] = FirstWord(args);
        if (file.empty()) throw Error{"snap needs a screen and a file"};
        Form& form = ShownScreen(name);
        std::string why;
        if (!driver_.Snap(form, std::string(file), why)) throw Error{why};
    }

    void Rnd(std::string_view args) {
        std::vector<double> values;
        while (!args.empty()) {
            auto [word, rest] = FirstWord(args);
            args = rest;
            if (word.empty()) continue;
            const auto value = ParseNumber(word);
            if (!value || *value < 0 || *value >= 1) throw Error{"not a value in [0, 1): " + std::string(word)};
            values.push_back(*value);
        }
        for (double v : values) app_.Rnd().Force(v);
    }

    void Print(std::string_view arg) {
        const std::string value = Value(arg);
        out_ << arg << " = " << value << '\n';
    }

    std::string Value(std::string_view arg) {
        const auto parts = SplitDots(arg);
        if (parts.size() < 2 || parts.size() > 3) throw Error{"malformed print " + std::string(arg)};
        if (parts.size() == 2) {
            if (parts[0] == "Module1" && parts[1] == "MocoPoint") return FormatInt(app_.Shared().MocoPoint);
            if (!app_.IsScreenName(parts[0])) throw Error{"no screen " + std::string(parts[0])};
            Form* form = app_.Find(parts[0]);
            if (parts[1] == "Visible") return form && form->IsVisible() ? "true" : "false";
            if (parts[1] == "Loaded") return form && form->IsLoaded() ? "true" : "false";
        }
        Form& form = ScreenByName(parts[0]);
        if (parts.size() == 2) {
            if (parts[1] == "Caption") {
                if (!form.IsLoaded()) throw Error{form.Name() + " is not loaded"};
                return form.Caption();
            }
            const auto [name, index] = SplitIndex(parts[1]);
            if (auto text = form.VariableText(name, index)) return *text;
        }
        Control& control = ControlOf(form, parts[1]);
        Prop prop = DefaultProp(control.kind());
        if (parts.size() == 3) {
            const auto named = PropByName(parts[2]);
            if (!named || !PropFits(control.kind(), *named))
                throw Error{"no property " + std::string(parts[2]) + " on " + std::string(parts[1])};
            prop = *named;
        }
        return driver_.Read(form, control, prop);
    }

    std::ostream& out_;
    Driver& driver_;
    App& app_;
    bool endPrinted_ = false;
};

}  // namespace

int RunScript(std::istream& in, std::ostream& out, Driver& driver) {
    driver.Game().SetTranscript(&out);
    Runner runner(out, driver);
    driver.Start();
    runner.NoteEnd();
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        runner.Line(line);
    }
    out.flush();
    return 0;
}

}  // namespace pomrin
