#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/screens.h"
#include "qt/front.h"
#include "script/runner.h"

namespace {

int Usage() {
    std::cerr << "usage: pomrin [--script FILE [--gui] [--seed N]]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> script;
    std::optional<std::uint64_t> seed;
    bool gui = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--script" && i + 1 < argc) {
            script = argv[++i];
        } else if (arg == "--gui") {
            gui = true;
        } else if (arg == "--seed" && i + 1 < argc) {
            const char* text = argv[++i];
            std::uint64_t value = 0;
            const auto [end, ec] = std::from_chars(text, text + std::strlen(text), value);
            if (ec != std::errc() || *end != '\0') return Usage();
            seed = value;
        } else {
            return Usage();
        }
    }
    if (!script && (gui || seed)) return Usage();

    pomrin::App app;
    pomrin::RegisterScreens(app);
    if (seed) app.Rnd().FixSeed(*seed);
    if (!script) return pomrin::PlayInWindows(argc, argv, app);

    std::ifstream file;
    std::istream* in = &std::cin;
    if (*script != "-") {
        file.open(*script);
        if (!file) {
            std::cerr << "pomrin: cannot read " << *script << '\n';
            return 2;
        }
        in = &file;
    }
    if (gui) return pomrin::RunScriptInWindows(argc, argv, app, *in, std::cout);
    pomrin::Driver driver(app);
    return pomrin::RunScript(*in, std::cout, driver);
}
