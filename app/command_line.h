#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace pomrin {

// What the command line asks for. "-" as the script reads standard input,
// "-" as the record file writes standard output.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool gui = false;
    std::optional<std::string> script;
    std::optional<std::string> record;
    std::optional<std::uint64_t> seed;
    // Empty when the command line is good, else what is wrong with it
    // ("unknown option '--x'", "--seed needs a whole number").
    std::string error;
};

CommandLine ReadCommandLine(int argc, char** argv);

}  // namespace pomrin
