// The game without any front, under node: replays a script as
// `pomrin --script FILE` does and prints its transcript, so the browser's
// compiler is checked against the same expected transcripts.
#include <cstring>
#include <fstream>
#include <iostream>

#include "game/screens.h"
#include "script/runner.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pomrin_replay FILE\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "pomrin_replay: cannot read " << argv[1] << ": " << std::strerror(errno) << '\n';
        return pomrin::kScriptUnreadable;
    }
    pomrin::App app;
    pomrin::RegisterScreens(app);
    pomrin::Driver driver(app);
    return pomrin::RunScript(file, std::cout, driver);
}
