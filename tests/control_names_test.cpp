// Every control that the game's code names, read from its sources and
// checked against the designs of the screens it addresses: a misspelt
// name or index fails here, also in a branch that no replay reaches. A
// screen's code names its own controls only: screens talk through links/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/screens.h"
#include "campaign/campaign.h"
#include "story/date_screens.h"

namespace pomrin {
namespace {

namespace fs = std::filesystem;

// The screens each class of the code stands for: a screen's own class, and
// the shared classes for every screen built on them.
struct Screens {
    std::map<std::string, std::vector<const FormDesign*>> byClass;

    explicit Screens(App& app) {
        for (const std::string& name : app.ScreenNames()) {
            Form& form = app.Screen(name);
            byClass[name].push_back(&form.Design());
            if (dynamic_cast<CampaignScreen*>(&form)) byClass["CampaignScreen"].push_back(&form.Design());
            if (dynamic_cast<StoryScreen*>(&form)) byClass["StoryScreen"].push_back(&form.Design());
            if (dynamic_cast<DateScreen*>(&form)) byClass["DateScreen"].push_back(&form.Design());
        }
    }
    bool Known(const std::string& cls) const { return byClass.count(cls) == 1; }
};

// -1: no index; -2: an index the code computes.
constexpr int kComputed = -2;

bool Has(const FormDesign& design, const std::string& name, int index) {
    for (const ControlDesign& c : design.controls)
        if (name == c.name && (index == kComputed ? c.index >= 0 : c.index == index)) return true;
    return false;
}

std::string ReadSource(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> GameSources() {
    std::vector<fs::path> files;
    for (const char* folder : {"shell", "campaign", "title", "chapter1", "chapter2", "minigames", "story"})
        for (const auto& entry : fs::directory_iterator(fs::path(POMRIN_SOURCE_DIR) / folder))
            if (entry.path().extension() == ".cpp") files.push_back(entry.path());
    return files;
}

TEST(DesignCheck, EveryControlTheCodeNamesExistsOnTheScreenItAddresses) {
    App app;
    RegisterScreens(app);
    const Screens screens(app);

    // A member definition at the start of a line: "void Form3::TrainingCamp() {".
    const std::regex definition(R"re(^[A-Za-z][^(]*?\b(\w+)::~?\w+\()re");
    // A design: "const FormDesign& Form7Design() {".
    const std::regex design(R"re(^const FormDesign& (\w+)Design\(\))re");
    // A screen held in a variable: "Form7& battle = Screen<Form7>()" or a
    // parameter "StoryScreen& date".
    const std::regex typedScreen(R"re(\b(\w+)&\s+(\w+)\s*=\s*Screen<(\w+)>\(\))re");
    const std::regex screenReference(R"re(\b(\w+)&\s+(\w+)\b)re");
    // A control looked up by name, with what stands before it.
    const std::regex lookup(R"re(((?:Screen<(\w+)>\(\)|\b(\w+))\s*\.\s*)?\bC\(\s*"(\w+)"\s*(?:,\s*([^)]+?)\s*)?\))re");
    // Any literal that reads as a control name, with the index that may
    // follow it: "Command3", 9.
    const std::regex controlName(R"re("([A-Z][a-z]{2,}[A-Za-z]*\d+)"(?:\s*,\s*(\d+)\b(?!\s*[.(]))?)re");
    const std::regex number(R"re(-?\d+)re");

    int lookups = 0;
    for (const fs::path& file : GameSources()) {
        const std::string source = ReadSource(file);
        std::set<std::string> fileClasses;  // the classes the file defines members of or reaches
        std::set<std::string> ownClasses;   // the classes the file defines members or designs of
        std::string cls;
        std::map<std::string, std::string> variables;  // screen variables of the current function
        std::istringstream lines(source);
        std::string line;
        for (int number_ = 1; std::getline(lines, line); ++number_) {
            const std::string where = file.filename().string() + ":" + std::to_string(number_);
            std::smatch m;
            if (std::regex_search(line, m, definition) && screens.Known(m[1])) {
                cls = m[1];
                variables.clear();
                fileClasses.insert(cls);
                ownClasses.insert(cls);
            }
            if (std::regex_search(line, m, design) && screens.Known(m[1])) {
                fileClasses.insert(m[1]);
                ownClasses.insert(m[1]);
            }
            for (auto it = std::sregex_iterator(line.begin(), line.end(), typedScreen); it != std::sregex_iterator(); ++it) {
                variables[(*it)[2]] = (*it)[3];
                fileClasses.insert((*it)[3]);
            }
            for (auto it = std::sregex_iterator(line.begin(), line.end(), screenReference); it != std::sregex_iterator(); ++it)
                if (screens.Known((*it)[1])) variables[(*it)[2]] = (*it)[1];
            for (auto it = std::sregex_iterator(line.begin(), line.end(), lookup); it != std::sregex_iterator(); ++it) {
                const std::smatch& call = *it;
                const std::string name = call[4];
                const std::string indexText = call[5];
                const int index = indexText.empty()                          ? -1
                                  : std::regex_match(indexText, number) ? std::stoi(indexText)
                                                                        : kComputed;
                // Whose control: the screen named, the screen a variable holds, or this one.
                std::string target = cls;
                bool everyScreen = true;  // a base class's own code runs on every screen built on it
                if (call[2].matched) {
                    target = call[2];
                    fileClasses.insert(target);
                } else if (call[3].matched) {
                    const auto held = variables.find(call[3]);
                    if (held == variables.end()) {
                        ADD_FAILURE() << where << ": " << call[3] << ".C(\"" << name
                                      << "\") names a control of a screen this check cannot tell";
                        continue;
                    }
                    target = held->second;
                    everyScreen = false;  // one of the screens the variable may hold
                }
                ASSERT_TRUE(screens.Known(target)) << where << ": C(\"" << name << "\") outside any screen's code";
                EXPECT_TRUE(ownClasses.count(target) == 1)
                    << where << ": C(\"" << name << "\") reaches into " << target << ", whose code this file is not";
                ++lookups;
                const auto& designs = screens.byClass.at(target);
                int holding = 0;
                for (const FormDesign* design : designs) holding += Has(*design, name, index);
                const bool found = everyScreen ? holding == static_cast<int>(designs.size()) : holding > 0;
                EXPECT_TRUE(found) << where << ": " << target << " has no control " << name
                                   << (indexText.empty() ? "" : "(" + indexText + ")");
            }
        }
        // Names kept as data (month tables, helpers that take a name) must
        // belong to a screen the file deals with.
        for (auto it = std::sregex_iterator(source.begin(), source.end(), controlName); it != std::sregex_iterator(); ++it) {
            const std::string name = (*it)[1];
            const int index = (*it)[2].matched ? std::stoi((*it)[2]) : kComputed;
            bool found = false;
            for (const std::string& c : fileClasses)
                for (const FormDesign* design : screens.byClass.at(c))
                    found = found || Has(*design, name, index) || (index == kComputed && Has(*design, name, -1));
            EXPECT_TRUE(found) << file.filename().string() << ": " << (*it)[0] << " is no control of "
                               << (fileClasses.empty() ? "any screen it deals with" : *fileClasses.begin());
        }
    }
    EXPECT_GT(lookups, 100);  // the sources were found and read
}

}  // namespace
}  // namespace pomrin
