/*
 * Plays a replay script line by line against the game through a Driver, writing results and errors
 * into the transcript. RunScript splits the input into lines and hands each to a ScriptSession,
 * whose Runner parses the verb, resolves "Screen.Control" references through the App and calls the
 * Driver, so the same script can drive the run time or the windows. Each failure is thrown as an
 * Error, caught for its line and printed, and the script goes on. The session sets the transcript
 * and starts the game before the first line; once the game has ended, "end" is printed once and
 * only rnd and print are still accepted.
 */
#include "script/runner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/numtext.h"
#include "shell/typed_text.h"

namespace pomrin {
namespace {

struct Error {
    std::string reason;
};

// "Name" or "Name(3)".
std::pair<std::string, int> SplitIndex(std::string_view text) {
    // No parenthesis: the whole text is the name and -1 stands for no index. "Name(3)" gives Name
    // and 3; "(3)", "Name(", "Name()", "Name(-1)" and "Name(3)x" are refused.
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

// "a.b" gives a and b; "a." gives a and an empty part; text without a dot gives one part.
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t dot; (dot = text.find('.', start)) != std::string_view::npos; start = dot + 1)
        parts.push_back(text.substr(start, dot - start));
    parts.push_back(text.substr(start));
    return parts;
}

using presentation::PropByName;

// The property printed when a print names none; kinds without a main value fall back to Visible.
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

// Visible, Enabled and Mark apply to every kind; a check box takes Caption although its default is
// Value.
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

}  // namespace

class ScriptSession::Runner {
public:
    Runner(std::ostream& out, Driver& driver) : out_(out), driver_(driver), app_(driver.Game()) {}

    void Line(std::size_t number, std::string_view line) {
        // A line that is not UTF-8 is reported and skipped without reaching NoteEnd.
        if (!IsUtf8(line)) {
            out_ << "error: line " << number << " is not valid UTF-8\n";
            return;
        }
        const auto first = line.find_first_not_of(kBlanks);
        // Blank lines and lines whose first non-blank is '#' are ignored.
        if (first == std::string_view::npos || line[first] == '#') return;
        try {
            Command(line.substr(first));
        } catch (const Error& e) {
            out_ << "error: " << e.reason << '\n';
        }
        // Run after every command, even one that failed, in case it ended the program.
        NoteEnd();
    }

    void NoteEnd() {
        // endPrinted_ keeps "end" to a single line however many lines follow.
        if (app_.Ended() && !endPrinted_) {
            out_ << "end\n";
            endPrinted_ = true;
        }
    }

private:
    void Command(std::string_view line) {
        const auto [verb, rest] = FirstWord(line);
        // rnd and print come before the ended test, so they still work after the program ends.
        if (verb == "rnd") return Rnd(Words(rest));
        if (verb == "print") return Print(Arguments<1>(Words(rest))[0]);
        if (app_.Ended()) throw Error{"the program has ended"};
        // A typed text is taken exactly as written, blanks included.
        if (verb == "type") return Type(rest);
        const std::vector<std::string_view> words = Words(rest);
        if (verb == "click") return Click(Arguments<1>(words)[0]);
        if (verb == "select") return Select(Arguments<2>(words));
        if (verb == "close") return Close(Arguments<1>(words)[0]);
        if (verb == "snap") return Snap(Arguments<2>(words));
        throw Error{"unknown command " + std::string(verb)};
    }

    static constexpr std::string_view kBlanks = " \t";

    // The first word and the rest after the blank that ends it.
    static std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
        const auto blank = text.find_first_of(kBlanks);
        // No blank: the whole text is the word and the rest is empty. Only the one blank after the
        // word is dropped, so "a  b" leaves " b".
        if (blank == std::string_view::npos) return {text, {}};
        return {text.substr(0, blank), text.substr(blank + 1)};
    }

    static std::vector<std::string_view> Words(std::string_view text) {
        std::vector<std::string_view> words;
        for (auto start = text.find_first_not_of(kBlanks); start != std::string_view::npos;
             start = text.find_first_not_of(kBlanks, start)) {
            // No blank after the word: it runs to the end of the text.
            const auto end = std::min(text.find_first_of(kBlanks, start), text.size());
            words.push_back(text.substr(start, end - start));
            start = end;
        }
        return words;
    }

    // Exactly n arguments: missing ones are empty, one too many is refused.
    template <std::size_t n>
    static std::array<std::string_view, n> Arguments(const std::vector<std::string_view>& words) {
        // A surplus word is reported by quoting the first one past n.
        if (words.size() > n) throw Error{"unexpected '" + std::string(words[n]) + "'"};
        std::array<std::string_view, n> arguments{};
        // Fewer words leave the last elements empty, which every command then refuses as a name,
        // number or file.
        std::copy(words.begin(), words.end(), arguments.begin());
        return arguments;
    }

    Form& ScreenByName(std::string_view name) {
        // A name that is not a screen and a screen not yet created get different messages.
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
        // A name and index the form defines can still have no control, which is reported as the
        // form not being loaded.
        if (!form.HasControl(name, index)) throw Error{form.Name() + " has no control " + std::string(text)};
        Control* control = form.Peek(name, index);
        if (!control) throw Error{form.Name() + " is not loaded"};
        return *control;
    }

    // "S.C" or "S.C(I)" for a control the player can reach right now.
    std::pair<Form&, Control&> Target(std::string_view ref, std::initializer_list<Kind> kinds) {
        const auto parts = SplitDots(ref);
        // Exactly one dot. The checks run from screen to control to kind to visible to enabled,
        // and the first that fails gives the message.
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

    // "S.C TEXT": the text starts after the one blank that ends the name.
    void Type(std::string_view args) {
        // Leading blanks before the name go; the text then starts after the single blank ending
        // the name, so "type F.T  x" types " x".
        args.remove_prefix(std::min(args.size(), args.find_first_not_of(kBlanks)));
        const auto [ref, text] = FirstWord(args);
        auto [form, control] = Target(ref, {Kind::TextBox});
        driver_.Type(form, control, std::string(text));
    }

    void Select(const std::array<std::string_view, 2>& args) {
        const auto [ref, number] = args;
        auto [form, control] = Target(ref, {Kind::ListBox});
        int index = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        // -1 is accepted as no selection; any other value must index an existing entry, and
        // trailing characters such as "2x" are refused.
        if (number.empty() || ec != std::errc() || end != number.data() + number.size() || index < -1 ||
            index >= static_cast<int>(control.Items.size()))
            throw Error{"no entry " + std::string(number) + " in " + std::string(ref)};
        driver_.Select(form, control, index);
    }

    void Close(std::string_view name) { driver_.Close(ShownScreen(name)); }

    void Snap(const std::array<std::string_view, 2>& args) {
        const auto [name, file] = args;
        if (file.empty()) throw Error{"snap needs a screen and a file"};
        std::string why;
        // "msg" snaps the next message box in place of a screen, so it needs no shown screen.
        if (name == "msg") {
            if (!driver_.SnapMessage(std::string(file), why)) throw Error{why};
            return;
        }
        Form& form = ShownScreen(name);
        if (!driver_.Snap(form, std::string(file), why)) throw Error{why};
    }

    // Values in [0, 1), in decimal or exponent notation (0.25, 1e-5).
    void Rnd(const std::vector<std::string_view>& words) {
        std::vector<double> values;
        for (std::string_view word : words) {
            // Words not starting with a digit or '.' are refused before parsing, so signs and
            // names never reach ParseDecimal; Drawable then decides the range.
            const bool number = std::isdigit(static_cast<unsigned char>(word.front())) || word.front() == '.';
            const auto value = number ? ParseDecimal(word) : std::nullopt;
            if (!value || !RandomSource::Drawable(*value))
                throw Error{"not a value in [0, 1): " + std::string(word)};
            values.push_back(*value);
        }
        // Values are forced only after all have passed, so a line with one bad value forces none.
        for (double v : values) app_.Rnd().Force(v);
    }

    // Every value on one line: a line break written as \n, a carriage
    // return as \r, a backslash as \\.
    void Print(std::string_view arg) {
        // Value is fetched first: if it throws, nothing of this line reaches the transcript.
        const std::string value = Value(arg);
        out_ << arg << " = ";
        for (char c : value) {
            // Escaping the backslash as well keeps lines unambiguous: a backslash followed by n
            // prints as three characters, a line break as two.
            if (c == '\n') out_ << "\\n";
            else if (c == '\r') out_ << "\\r";
            else if (c == '\\') out_ << "\\\\";
            else out_ << c;
        }
        out_ << '\n';
    }

    std::string Value(std::string_view arg) {
        const auto parts = SplitDots(arg);
        if (parts.size() < 2 || parts.size() > 3) throw Error{"malformed print " + std::string(arg)};
        if (parts.size() == 2) {
            // Module1.MocoPoint reads the App's shared value of that name, not any screen.
            if (parts[0] == "Module1" && parts[1] == "MocoPoint") return FormatInt(app_.Shared().MocoPoint);
            if (!app_.IsScreenName(parts[0])) throw Error{"no screen " + std::string(parts[0])};
            Form* form = app_.Find(parts[0]);
            // Visible and Loaded are answered for a screen not yet created too, as false.
            if (parts[1] == "Visible") return form && form->IsVisible() ? "true" : "false";
            if (parts[1] == "Loaded") return form && form->IsLoaded() ? "true" : "false";
        }
        Form& form = ScreenByName(parts[0]);
        if (parts.size() == 2) {
            // A screen's own caption, only while it is loaded.
            if (parts[1] == "Caption") {
                if (!form.IsLoaded()) throw Error{form.Name() + " is not loaded"};
                return form.Caption();
            }
            const auto [name, index] = SplitIndex(parts[1]);
            // A two-part name other than Caption is tried as a variable before a control; a
            // variable of that name wins.
            if (auto text = form.VariableText(name, index)) return *text;
        }
        Control& control = ControlOf(form, parts[1]);
        Prop prop = DefaultProp(control.kind());
        // A third part names the property; it must exist and fit the control's kind.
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

ScriptSession::ScriptSession(std::ostream& out, Driver& driver) : runner_(std::make_unique<Runner>(out, driver)) {
    // The transcript is set before Start, so anything written while starting lands in it; NoteEnd
    // then catches a game that ends during Start.
    driver.Game().SetTranscript(&out);
    driver.Start();
    runner_->NoteEnd();
}

ScriptSession::~ScriptSession() = default;

// number_ counts every line handed in, skipped or not, for the error messages.
void ScriptSession::Line(std::string_view line) { runner_->Line(++number_, line); }

std::optional<std::uint64_t> SeedOf(std::string_view digits) {
    std::uint64_t seed = 0;
    // Decimal digits only, into 64 bits: empty text, a sign, trailing characters or a value too
    // large give nullopt.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return seed;
}

int RunScript(std::istream& in, std::ostream& out, Driver& driver) {
    ScriptSession session(out, driver);
    std::size_t number = 0;
    // Stops early once the transcript stream fails.
    for (std::string chunk; out && std::getline(in, chunk);) {
        std::string_view rest = chunk;
        // A byte-order mark is dropped from the first line only.
        if (number == 0 && rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);  // a byte-order mark
        // CR LF, CR and LF all end a line.
        for (auto cr = rest.find('\r'); cr != std::string_view::npos; cr = rest.find('\r')) {
            session.Line(rest.substr(0, cr));
            ++number;
            rest.remove_prefix(cr + 1);
        }
        // The remainder is a line unless the chunk ended in a CR that already closed it; an empty
        // chunk is an empty line.
        if (!rest.empty() || chunk.empty() || chunk.back() != '\r') {
            session.Line(rest);
            ++number;
        }
    }
    // Only a stream error counts; reaching the end of the file is the normal finish.
    if (in.bad()) {
        std::cerr << "pomrin: read error in the script after line " << number << '\n';
        return kScriptUnreadable;
    }
    // A transcript that cannot be flushed fails the run even when every line was read.
    if (!out.flush()) {
        std::cerr << "pomrin: cannot write the transcript\n";
        return kTranscriptUnwritable;
    }
    return 0;
}

}  // namespace pomrin
