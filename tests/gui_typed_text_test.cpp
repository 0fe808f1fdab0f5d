// What a text box holds after a text is typed into it, one case per class of
// bytes, through a single-line and a multi-line box: the rule the screens
// apply, the window's boxes (the text set, or pasted by the player), and a
// replay typing it headless and through the windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <memory>
#include <sstream>

#include "game/screens.h"
#include "qt/edit_box.h"
#include "qt/text_box.h"
#include "tests/window_harness.h"
#include "shell/typed_text.h"

namespace pomrin {
namespace {

// A screen with one box of each kind.
const FormDesign& ProbeDesign() {
    static const FormDesign design{
        .name = "Probe",
        .caption = "Probe",
        .width = 4800,
        .height = 3600,
        .controls = {
            {.kind = Kind::TextBox, .name = "Line", .left = 120, .top = 120, .width = 4500, .height = 375},
            {.kind = Kind::TextBox, .name = "Story", .left = 120, .top = 600, .width = 4500, .height = 2800,
             .multiline = true},
        },
    };
    return design;
}

class Probe : public Form {
public:
    explicit Probe(App& app) : Form(app, ProbeDesign(), {}) {}
};

std::string Replay(const std::string& script, bool windows) {
    App app;
    RegisterScreens(app);
    app.Register("Probe", [](App& a) { return std::make_unique<Probe>(a); });
    app.SetEntry("Probe");
    return windows ? testing::RunInWindows(app, script) : testing::RunHeadless(app, script);
}

// A printed value: line breaks and backslashes escaped.
std::string Printed(const std::string& value) {
    std::string printed;
    for (char c : value) printed += c == '\n' ? "\\n" : c == '\\' ? "\\\\" : std::string(1, c);
    return printed;
}

const std::string kBad = "\xEF\xBF\xBD";  // U+FFFD
const std::string kMark = "\xEF\xBB\xBF";
const std::string kNoBreak = "\xC2\xA0";
const std::string kLineSep = "\xE2\x80\xA8";
const std::string kParaSep = "\xE2\x80\xA9";
const std::string kFrame = "\xEF\xB7\x90";  // U+FDD0
const std::string kAstral = "\xF0\x9F\x98\x80";

std::string As(std::size_t n) { return std::string(n, 'a'); }

struct Case {
    const char* name;
    std::string typed;
    std::string line;   // what a single-line box holds
    std::string story;  // what a multi-line box holds
};

std::vector<Case> Cases() {
    const std::size_t line = kLineBoxLimit, story = kMultiLineBoxLimit;
    return {
        {"blanks kept", "  a b  ", "  a b  ", "  a b  "},
        {"backslash", "a\\b", "a\\b", "a\\b"},
        {"stray byte", "a\xFF" "b", "a" + kBad + "b", "a" + kBad + "b"},
        {"cut sequence", "a\xE3\x81", "a" + kBad + kBad, "a" + kBad + kBad},
        {"encoded surrogate", "\xED\xA0\x80", kBad + kBad + kBad, kBad + kBad + kBad},
        {"overlong form", "\xC0\xAF", kBad + kBad, kBad + kBad},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", kBad + kBad + kBad + kBad, kBad + kBad + kBad + kBad},
        {"opening mark", kMark + "ab", "ab", "ab"},
        {"two opening marks", kMark + kMark + "ab", kMark + "ab", kMark + "ab"},
        {"inner mark", "a" + kMark + "b", "a" + kMark + "b", "a" + kMark + "b"},
        {"no-break space", "a" + kNoBreak + "b", "a" + kNoBreak + "b", "a b"},
        {"line separator", "a" + kLineSep + "b", "a" + kLineSep + "b", "a\nb"},
        {"paragraph separator", "a" + kParaSep + "b", "a" + kParaSep + "b", "a\nb"},
        {"frame mark", "a" + kFrame + "b", "a" + kFrame + "b", "a\nb"},
        {"tab", "a\tb", "a\tb", "a\tb"},
        {"NUL", std::string("a\0b", 3), std::string("a\0b", 3), std::string("a\0b", 3)},
        {"astral character", kAstral, kAstral, kAstral},
        {"CR LF", "a\r\nb", "a b", "a\nb"},
        {"CR", "a\rb", "a b", "a\nb"},
        {"two LF", "a\n\nb", "a  b", "a\n\nb"},
        {"past both limits", As(story + 10), As(line), As(story)},
        {"a pair across the line limit", As(line - 1) + kAstral + "b", As(line - 1),
         As(line - 1) + kAstral + "b"},
        {"a pair across the story limit", As(story - 1) + kAstral, As(line), As(story - 1)},
    };
}

class TypedTextTest : public ::testing::Test {
protected:
    int argc = 1;
    char name[7] = "pomrin";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
};

TEST_F(TypedTextTest, EveryDriverHoldsWhatTheRuleSays) {
    QWidget window;
    qt::EditBox& line = *qt::MakeTextBox(ProbeDesign().controls[0], &window);
    qt::EditBox& story = *qt::MakeTextBox(ProbeDesign().controls[1], &window);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TypedText(c.typed, false), c.line);
        EXPECT_EQ(TypedText(c.typed, true), c.story);
        EXPECT_EQ(BoxText(c.line, false), c.line);
        EXPECT_EQ(BoxText(c.story, true), c.story);

        qt::TypeInto(line, c.typed);
        qt::TypeInto(story, c.typed);
        EXPECT_EQ(qt::TextOf(line), c.line);
        EXPECT_EQ(qt::TextOf(story), c.story);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.typed));
        qt::ShowText(line, "");
        qt::ShowText(story, "");
        line.Paste();
        story.Paste();
        EXPECT_EQ(qt::TextOf(line), c.line) << "pasted";
        EXPECT_EQ(qt::TextOf(story), c.story) << "pasted";

        // A replay line ends at CR or LF: those cases cannot be typed by one.
        if (c.typed.find_first_of("\r\n") != std::string::npos) continue;
        const std::string script = "type Probe.Line " + c.typed + "\ntype Probe.Story " + c.typed +
                                   "\nprint Probe.Line\nprint Probe.Story\n";
        const std::string expected =
            IsUtf8(c.typed)
                ? "Probe.Line = " + Printed(c.line) + "\nProbe.Story = " + Printed(c.story) + "\n"
                : "error: line 1 is not valid UTF-8\nerror: line 2 is not valid UTF-8\n"
                  "Probe.Line = \nProbe.Story = \n";
        EXPECT_EQ(Replay(script, false), expected);
        EXPECT_EQ(Replay(script, true), expected);
    }
}

// What a box holds, in the UTF-16 units captions are measured in: as Qt
// reads it, and back to the same text; lone surrogates become U+FFFD.
TEST_F(TypedTextTest, BoxTextsGoToUtf16AndBackAsQtReadsThem) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (const std::string& held : {c.line, c.story}) {
            const std::u16string units = Utf16(held);
            EXPECT_EQ(QString::fromStdU16String(units), QString::fromUtf8(held));
            EXPECT_EQ(Utf8(units), held);
        }
    }
    EXPECT_EQ(Utf8(u"a\xD800" u"c\xDC00"), "a" + kBad + "c" + kBad);
    EXPECT_EQ(Utf16("a\xFF"), u"a\xFFFD");
}

}  // namespace
}  // namespace pomrin
