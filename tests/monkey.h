#pragma once
// The monkey: random replay lines thrown at the game from hand-built states,
// each checked as it runs. Lines aim mostly at what a player can reach, but
// also at hidden, disabled and unloaded controls, unknown names, close boxes,
// bad numbers and junk, so that refusals are exercised as much as play.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "script/runner.h"
#include "shell/numtext.h"
#include "tests/game_test.h"
#include "tests/script_harness.h"

namespace pomrin::testing {

// Everything the game holds: every created screen's state, controls and
// variables, and the shared module.
inline std::string DumpState(App& app) {
    std::ostringstream out;
    out << "MocoPoint " << static_cast<int>(app.Shared().MocoPoint) << '\n';
    for (Form* form : app.Screens()) {
        out << form->Name() << (form->IsLoaded() ? " loaded" : "") << (form->IsVisible() ? " visible" : "") << '\n';
        for (const std::string& name : form->VariableNames())
            for (int index = -1; index <= 16; ++index)
                if (auto text = form->VariableText(name, index)) out << ' ' << FullName(name.c_str(), index) << '=' << *text;
        out << '\n' << Snapshot(*form);
    }
    return out.str();
}

// Every 16-bit variable of every created screen, and MocoPoint.
inline std::vector<long long> IntegerValues(App& app) {
    std::vector<long long> values = {app.Shared().MocoPoint};
    for (Form* form : app.Screens())
        for (const std::string& name : form->VariableNames())
            if (Int16* v = form->Variable(name)) values.push_back(*v);
    return values;
}

class Monkey {
public:
    explicit Monkey(unsigned seed) : rng_(seed) {}

    // The next line for the game as it stands.
    std::string NextLine(App& app) {
        const int roll = Pick(100);
        if (roll < 8) return RndLine();
        if (roll < 60) return ClickReachable(app);
        if (roll < 70) return ClickAnything(app);
        if (roll < 74) return CloseLine(app);
        if (roll < 82) return TypeLine(app);
        if (roll < 87) return SelectLine(app);
        if (roll < 95) return PrintLine(app);
        return Junk();
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    template <class T>
    const T& Any(const std::vector<T>& items) { return items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))]; }

    // Draws that lean towards the rolls' edges, where the tables change.
    std::string RndLine() {
        static const std::vector<std::string> edges = {"0", "0.004", "0.005", "0.125", "0.135", "0.25", "0.5",
                                                       "0.625", "0.75", "0.875", "0.995", "0.999", "1e-5"};
        std::string line = "rnd";
        const int count = 1 + Pick(8);
        for (int i = 0; i < count; ++i) {
            if (Pick(20) == 0) line += Any(std::vector<std::string>{" 1", " -0.5", " x", " 2e3"});
            else if (Pick(2) == 0) line += ' ' + Any(edges);
            else line += ' ' + FormatNumber(std::uniform_real_distribution<double>(0, 1)(rng_));
        }
        return line;
    }

    static std::vector<std::pair<Form*, Control*>> Controls(App& app, bool reachable, std::initializer_list<Kind> kinds) {
        std::vector<std::pair<Form*, Control*>> found;
        for (Form* form : app.Screens()) {
            if (reachable && !form->IsVisible()) continue;
            for (Control& c : form->Controls()) {
                if (std::find(kinds.begin(), kinds.end(), c.kind()) == kinds.end()) continue;
                if (reachable && !form->UsableInWindow(c)) continue;
                found.emplace_back(form, &c);
            }
        }
        return found;
    }

    static std::string Ref(const std::pair<Form*, Control*>& target) {
        return target.first->Name() + "." + target.second->FullName();
    }

    std::string ClickReachable(App& app) {
        const auto targets = Controls(app, true, {Kind::CommandButton, Kind::CheckBox});
        if (targets.empty()) return ClickAnything(app);
        return "click " + Ref(Any(targets));
    }

    // Any control of any created screen, or a name that does not exist.
    std::string ClickAnything(App& app) {
        const auto targets = Controls(app, false, {Kind::CommandButton, Kind::CheckBox, Kind::Label, Kind::TextBox});
        if (targets.empty() || Pick(10) == 0)
            return "click " + Any(std::vector<std::string>{"Form3.Command9(9)", "Nowhere.Command1", "Form3", "Form4.Label3"});
        return "click " + Ref(Any(targets));
    }

    std::string CloseLine(App& app) {
        std::vector<std::string> names = app.ScreenNames();
        std::vector<std::string> shown;
        for (Form* form : app.Screens())
            if (form->IsVisible()) shown.push_back(form->Name());
        return "close " + (!shown.empty() && Pick(4) != 0 ? Any(shown) : Any(names));
    }

    std::string TypeLine(App& app) {
        const auto boxes = Controls(app, Pick(4) != 0, {Kind::TextBox});
        if (boxes.empty()) return RndLine();
        static const std::vector<std::string> texts = {
            "0", "100", "101", "102", "-50", " 80 ", "＋１２．５", "abc", "", "1e2", "99999999999999999999",
            "３３", "1.2.3", "50", "25", "10", "0x10", "∞", "ポムリン", "12.5",
        };
        return "type " + Ref(Any(boxes)) + " " + Any(texts);
    }

    std::string SelectLine(App& app) {
        const auto lists = Controls(app, Pick(4) != 0, {Kind::ListBox});
        if (lists.empty()) return RndLine();
        const auto& target = Any(lists);
        const int count = static_cast<int>(target.second->Items.size());
        return "select " + Ref(target) + " " + FormatInt(Pick(count + 3) - 2);
    }

    std::string PrintLine(App& app) {
        std::vector<std::string> refs = {"Module1.MocoPoint", "Form3.Visible", "Form7.Loaded", "Form4.Caption"};
        for (Form* form : app.Screens()) {
            for (const std::string& name : form->VariableNames()) refs.push_back(form->Name() + "." + name);
            for (const Control& c : form->Controls()) refs.push_back(form->Name() + "." + c.FullName());
        }
        return "print " + Any(refs);
    }

    std::string Junk() {
        return Any(std::vector<std::string>{"", "   ", "# a note", "dance Form3", "click", "click Form3.Command1(x)",
                                            "print Form3.Label1(1).Colour", "select Form4.List1 many",
                                            "rnd", "close"});
    }

    std::mt19937 rng_;
};

// What a run of the monkey found.
struct MonkeyRun {
    std::string script;      // every line it played
    std::string transcript;  // what the game printed
    std::set<std::string> screensShown;
    std::set<std::string> itemsHeld;  // Form3's item labels seen visible
};

// Plays `prefix` (a hand-built state), then up to `actions` monkey lines,
// checking each. Stops early when the program has ended.
inline MonkeyRun PlayMonkey(const std::string& prefix, unsigned seed, int actions) {
    MonkeyRun run;
    App app;
    RegisterScreens(app);
    app.Rnd().FixSeed(seed);
    Driver driver(app);
    std::ostringstream out;
    ScriptSession session(out, driver);
    const auto note = [&] {
        for (Form* form : app.Screens())
            if (form->IsVisible()) run.screensShown.insert(form->Name());
        if (Form* hub = app.Find("Form3"))
            for (const char* item : {"Label11", "Label14"})
                if (const Control* c = hub->Peek(item); c && c->Visible) run.itemsHeld.insert(item);
    };
    std::istringstream lines(prefix);
    for (std::string line; std::getline(lines, line);) {
        run.script += line + '\n';
        session.Line(line);
        note();
    }
    Monkey monkey(seed);
    for (int i = 0; i < actions && !app.Ended(); ++i) {
        const std::string line = monkey.NextLine(app);
        run.script += line + '\n';
        const std::string before = DumpState(app);
        const auto printed = out.str().size();
        session.Line(line);
        const std::string said = out.str().substr(printed);
        if (said.rfind("error: ", 0) == 0) {
            EXPECT_EQ(said.find('\n'), said.size() - 1) << line;
            EXPECT_EQ(DumpState(app), before) << "refused, yet changed: " << line;
        }
        bool visible = false;
        for (Form* form : app.Screens()) visible = visible || form->IsVisible();
        EXPECT_TRUE(visible || app.Ended()) << "no window after: " << line;
        for (long long v : IntegerValues(app)) EXPECT_TRUE(v >= -32768 && v <= 32767) << line;
        note();
        if (::testing::Test::HasFailure()) break;
    }
    if (app.Ended()) {
        // Nothing happens after the end.
        const std::string before = DumpState(app);
        for (const char* line : {"click Form3.Command1(1)", "close Form3", "type Form9.Text1 5"}) {
            run.script += std::string(line) + '\n';
            session.Line(line);
        }
        EXPECT_EQ(DumpState(app), before);
    }
    run.transcript = out.str();
    return run;
}

// The hand-built states: every replay of the suite cut after its first
// `keep` lines, so the monkey starts inside every screen and after every
// item has been won.
inline std::string Prefix(const std::string& name, double keep) {
    std::istringstream lines(ReadFile(ScriptPath(name, ".script")));
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    const auto count = static_cast<std::size_t>(static_cast<double>(all.size()) * keep);
    std::string prefix;
    for (std::size_t i = 0; i < count; ++i) prefix += all[i] + '\n';
    return prefix;
}

}  // namespace pomrin::testing
