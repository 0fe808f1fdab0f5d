// The delinquent battle: the attack click with its refusals, the
// counterattack, the hits, the win and draw tests, and the two ways out.
#include "minigames/form9.h"

#include <array>
#include <cmath>
#include <string>

#include "links/hub.h"
#include "links/openers.h"
#include "shell/module1.h"
#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

constexpr int kAttackButtons = 8;
constexpr double kMostPerHit = 101;  // the box's label says 100; 101 still passes

// Where the delinquent strikes back, by the roll 0 to 7.
constexpr std::array<int, kAttackButtons> kCounterButton = {1, 3, 5, 2, 8, 4, 7, 6};

// The amount box holds text a player typed; by now it has been read as a
// number once, so it still is one.
double Amount(const std::string& typed) { return ParseTypedAmount(typed).value(); }

}  // namespace

std::vector<Binding> Form9::Handlers() {
    return {
        On("Command1", 1, kAttackButtons, &Form9::Command1_Click),
        On("Command2", &Form9::Command2_Click),
        On("Command3", &Form9::Command3_Click),
    };
}

Form9::Form9(App& app) : Form(app, Form9Design(), Handlers()) { Expose("PressCount", PressCount); }

// Every load sets the battle up: the first touch of the screen (the salon's
// write), and a later load after the battle unloaded, which only a
// restarted chapter's salon brings and which would otherwise show the
// finished battle's design state.
void Form9::Load() { Ini3(); }

// The points show once the battle is set up, as the hero's budget.
void Form9::OpenFrom(Form& leaving, Int16 points) {
    C("Label5").Caption = FormatInt(points);
    leaving.Hide();
    Show();
}

void Form9::Ini3() {
    C("Label5").Add(Shared().MocoPoint);
    MsgBox("不良とのバトルです！！！");
    C("Command2").Visible = false;
    C("Command3").Visible = false;
    C("Image1").Visible = false;
    PressCount = 0;
    for (int k = 1; k <= kAttackButtons; ++k) {
        C("Label3", k).Visible = false;
        C("Label6", k + 4).Visible = false;
    }
    C("Label4").Visible = false;
}

void Form9::Command1_Click(int index) {
    const double points = C("Label5").Number();
    const auto amount = ParseTypedAmount(C("Text1").Text);
    // An amount so large that a hit would leave the points or the
    // delinquent's hit points beyond any number is no amount either.
    if (!amount || !std::isfinite(points - *amount) || !std::isfinite(C("Label2").Number() - *amount)) {
        Refuse("モコーポイントは数字で入力してください！");
    } else if (points - *amount < 0 || *amount > kMostPerHit) {
        Refuse("モコーポイントが足りません！！！");
    } else {
        C("Command1", index).Visible = false;
        PressCount += 1;
        Rnd().Reseed();
        const int counter = kCounterButton.at(static_cast<std::size_t>(Rnd().PercentRoll(kAttackButtons)));
        if (index == counter) {
            MsgBox("不良の攻撃だぁ!!!");
            Obake();
        } else {
            MsgBox("あたったったったぁあ！！！茂古真剣を見よ！");
            Success();
        }
    }
    Judge();
}

// The press is not counted: the buttons are held while the message shows
// (hidden ones stay hidden).
void Form9::Refuse(const char* message) {
    for (int i = 1; i <= kAttackButtons; ++i) C("Command1", i).Enabled = false;
    MsgBox(message);
    for (int i = 1; i <= kAttackButtons; ++i) C("Command1", i).Enabled = true;
}

void Form9::Obake() {
    MsgBox("不良の攻撃だぁ！！！" + C("Label1").Caption + "のダメージ！！！");
    C("Label5").Add(-C("Label1").Number());
    if (C("Label5").Number() > 0) return;
    for (int i = 1; i <= kAttackButtons; ++i) C("Command1", i).Visible = false;
    C("Command2").Visible = true;
    MsgBox("モコーポイントが無いので、GameOver");
}

// A hit: the next log entry shows the amount as typed, and both the points
// and the delinquent's hit points lose its value.
void Form9::Success() {
    int k = 1;
    for (int i = 1; i <= kAttackButtons; ++i)
        if (C("Label3", i).Visible) ++k;
    if (k > kAttackButtons) return;
    C("Label3", k).Visible = true;
    C("Label6", k + 4).Visible = true;
    C("Label3", k).Caption = C("Text1").Text;
    C("Label5").Add(-Amount(C("Text1").Text));
    C("Label2").Add(-Amount(C("Label3", k).Caption));
}

void Form9::Judge() {
    if (C("Label2").Number() <= 0) {
        C("Label4").Visible = true;
        C("Command3").Visible = true;
        C("Image2", 1).Visible = false;
        C("Image1").Visible = true;
        for (int i = 1; i <= kAttackButtons; ++i) C("Command1", i).Visible = false;
        MsgBox("おめでとう！不良をやっつけたよ！　イベント発生！");
    }
    if (PressCount > 7) {
        MsgBox("長引いたので、引き分け！");
        C("Command2").Visible = true;
    }
}

void Form9::Command2_Click() {
    Unload();
    HubOf(app_).Return();
}

void Form9::Command3_Click() {
    Unload();
    OpenDate(app_, DateWindow::Second, {1}, kTaikoMiracleStory);
}

void OpenDelinquentBattle(App& app, Form& leaving, Int16 points) { app.Screen<Form9>().OpenFrom(leaving, points); }

}  // namespace pomrin
