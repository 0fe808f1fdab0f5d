// The ghost test: the walk's presses, the ghost, the steps and the prize.
#include "minigames/mocoque2.h"

#include <array>

#include "links/hub.h"
#include "links/openers.h"
#include "shell/module1.h"
#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

constexpr int kPathButtons = 6;
constexpr int kSteps = 5;  // safe presses to the goal
constexpr int kPrize = 100;

// Where the ghost waits, by the roll 0 to 5.
constexpr std::array<int, kPathButtons> kGhostButton = {1, 3, 5, 6, 4, 2};

}  // namespace

std::vector<Binding> Mocoque2::Handlers() {
    return {
        On("Command1", 1, kPathButtons, &Mocoque2::Command1_Click),
        On("Command2", &Mocoque2::Command2_Click),
    };
}

Mocoque2::Mocoque2(App& app) : Form(app, Mocoque2Design(), Handlers()) { Expose("PressCount", PressCount); }

// Runs once per run, at the camp's first touch; later walks load afresh
// with the return button in sight from the start.
void Mocoque2::Initialize() {
    MsgBox("お化けが出ると評判の山道です。無事ゴールまで行けるでしょうか？");
    C("Image1", 1).Visible = false;
    C("Command2").Visible = false;
    PressCount = 0;
    C("Image2", 1).Visible = false;
    for (int step = 1; step <= kSteps; ++step) C("Label3", step).Visible = false;
    C("Label4").Visible = false;
}

// The walk opens with its path cleared: no ghost, no fright lines above
// the walker, no steps and no banner.
void Mocoque2::OpenFrom(Form& leaving) {
    C("Image1", 1).Visible = false;
    C("Image2", 1).Visible = false;
    for (int step = 1; step <= kSteps; ++step) C("Label3", step).Visible = false;
    C("Label4").Visible = false;
    leaving.Hide();
    Show();
}

void Mocoque2::Command1_Click(int index) {
    C("Command1", index).Visible = false;
    PressCount += 1;
    Rnd().Reseed();
    const int ghost = kGhostButton.at(static_cast<std::size_t>(Rnd().PercentRoll(kPathButtons)));
    if (index == ghost) {
        MsgBox("お化けだ!!!");
        Obake();
    } else {
        MsgBox("良かった！！！お化けはいなかった。一歩前進！");
        Success();
    }
    Judge();
}

void Mocoque2::Obake() {
    C("Image2", 0).Visible = false;
    C("Image2", 1).Visible = true;
    for (int i = 1; i <= kPathButtons; ++i) C("Command1", i).Visible = false;
    PressCount = 0;
    MsgBox("GameOver!");
    C("Image1", 1).Visible = true;
    C("Command2").Visible = true;
}

void Mocoque2::Success() {
    int reached = 0;
    for (int step = 1; step <= kSteps; ++step)
        if (C("Label3", step).Visible) ++reached;
    if (reached < kSteps) C("Label3", reached + 1).Visible = true;
}

// Every press from the fifth on that escaped the ghost pays the prize:
// MocoPoint ends at 100 whatever it held, and the point count gains 100
// after its fraction is dropped.
void Mocoque2::Judge() {
    if (PressCount < kSteps) return;
    MsgBox("おめでとう！肝試しで一番に！ボーナスポイントをゲットです！！！");
    MsgBox("モコーポイントを100ゲットだにょ！");
    C("Label1").Caption = "0";
    C("Label4").Visible = true;
    Shared().MocoPoint = 0;
    HubOf(app_).PointsWon(kPrize);
    Shared().MocoPoint += kPrize;
    C("Command2").Visible = true;
}

void Mocoque2::Command2_Click() {
    PressCount = 0;
    for (int step = 1; step <= kSteps; ++step) C("Label3", step).Visible = false;
    Unload();
    HubOf(app_).Return();
}

void OpenGhostTest(App& app, Form& leaving) { app.Screen<Mocoque2>().OpenFrom(leaving); }

}  // namespace pomrin
