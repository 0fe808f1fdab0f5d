#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string_view>
#include <ostream>

#include "script/driver.h"

namespace pomrin {

// Plays a replay script against the game: the title screen is started, then
// each line is one command (click, type, select, close, rnd, print, snap;
// "snap msg FILE" saves the next message box to open).
// Writes the transcript to out: "msg: TEXT" per message box, "ARG = VALUE"
// per print, "error: REASON" per refused command and "end" when the program
// ends. A line ends at CR LF, CR or LF; a line that is not UTF-8 is
// refused by its number. Returns the exit status: 0 when the script was
// read to its end, else one of the two below, with a message on standard
// error.
inline constexpr int kScriptUnreadable = 2;
inline constexpr int kTranscriptUnwritable = 74;
int RunScript(std::istream& in, std::ostream& out, Driver& driver);

// A replay's seed for its unforced draws (`--seed N`): digits only, a whole
// number that fits in 64 bits; none otherwise.
std::optional<std::uint64_t> SeedOf(std::string_view digits);

// The same replay fed one line at a time, for a caller that decides each
// line as the game goes (the monkey test): making the session starts the
// game; each Line is one line of a script, without its line end.
class ScriptSession {
public:
    ScriptSession(std::ostream& out, Driver& driver);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    void Line(std::string_view line);

private:
    class Runner;
    std::unique_ptr<Runner> runner_;
    std::size_t number_ = 0;
};

}  // namespace pomrin
