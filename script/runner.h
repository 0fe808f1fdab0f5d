#pragma once
#include <istream>
#include <ostream>

#include "script/driver.h"

namespace pomrin {

// Plays a replay script against the game: the title screen is started, then
// each line is one command (click, type, select, close, rnd, print, snap).
// Writes the transcript to out: "msg: TEXT" per message box, "ARG = VALUE"
// per print, "error: REASON" per refused command and "end" when the program
// ends. Returns the exit status (0: the script was read to its end).
int RunScript(std::istream& in, std::ostream& out, Driver& driver);

}  // namespace pomrin
