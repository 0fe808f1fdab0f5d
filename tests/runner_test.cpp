// How the replay runner reads its lines, and how it fails when the script
// cannot be read or the transcript cannot be written.
#include <gtest/gtest.h>

#include <ios>
#include <sstream>
#include <streambuf>

#include "tests/script_harness.h"

namespace pomrin::testing {
namespace {

TEST(ReplayLines, AreReadAsWritten) {
    const std::pair<std::string, std::string> cases[] = {
        // Line ends: CR LF, CR alone, LF; a byte-order mark opening the file.
        {"print Form1.Visible\r\nprint Form1.Loaded\rprint Form2.Loaded\n",
         "Form1.Visible = true\nForm1.Loaded = true\nForm2.Loaded = false\n"},
        {"\xEF\xBB\xBFprint Form1.Visible\r", "Form1.Visible = true\n"},
        // Trailing blanks ignored; blank-only lines and comments skipped.
        {"print Form1.Visible \t \n \t\n  # note\nclick Form1.Command2  \nprint Form3.Visible\n",
         "Form1.Visible = true\nForm3.Visible = true\n"},
        // Extra words refused as such, before anything runs.
        {"click Form1.Command2 extra\nprint Form1.Visible x\nclose Form1 now\nselect Form1.List1 0 1\n"
         "print Form1.Visible\n",
         "error: unexpected 'extra'\nerror: unexpected 'x'\nerror: unexpected 'now'\nerror: unexpected '1'\n"
         "Form1.Visible = true\n"},
        // A typed text is taken exactly, its blanks included.
        {"click Form1.Command2\ntype Form3.Text1  80 \nprint Form3.Text1\n", "Form3.Text1 =  80 \n"},
        // Random values in decimal or exponent notation, nothing else.
        {"rnd 1e-5 0.25 .5 2.5e-1\nrnd 1e0\nrnd inf\nrnd +0.5\nrnd -0\nrnd 0x0.1\n",
         "error: not a value in [0, 1): 1e0\nerror: not a value in [0, 1): inf\n"
         "error: not a value in [0, 1): +0.5\nerror: not a value in [0, 1): -0\n"
         "error: not a value in [0, 1): 0x0.1\n"},
        // A line that is not UTF-8 is refused by its number.
        {"print Form1.Visible\n\nprint Form1.Label1\xC3\n", "Form1.Visible = true\nerror: line 3 is not valid UTF-8\n"},
    };
    for (const auto& [script, transcript] : cases) EXPECT_EQ(RunHeadless(script), transcript) << script;
}

// Serves its text, then fails as a disk that cannot be read.
class FailingSource : public std::streambuf {
public:
    explicit FailingSource(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string text_;
};

// Takes nothing.
class FullSink : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(ReplayFailures, AreNeverSuccess) {
    App app;
    RegisterScreens(app);
    Driver driver(app);
    FailingSource source("print Form1.Visible\nprint Form1.Loa");
    std::istream unreadable(&source);
    std::ostringstream out;
    EXPECT_EQ(RunScript(unreadable, out, driver), kScriptUnreadable);
    EXPECT_EQ(out.str(), "Form1.Visible = true\n");  // the cut line does not run

    App again;
    RegisterScreens(again);
    Driver other(again);
    std::istringstream in("print Form1.Visible\n");
    FullSink sink;
    std::ostream full(&sink);
    EXPECT_EQ(RunScript(in, full, other), kTranscriptUnwritable);
}

}  // namespace
}  // namespace pomrin::testing
