// The ball battle: creation, the four combat commands, the monster's strike,
// the judge after each step, the hero's rage and the defend count's marks.
#include "minigames/form7.h"

#include "links/hub.h"
#include "links/openers.h"
#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

constexpr int kPieces = 7;          // Check1(0) to Check1(6); 7 to 9 are the marks
constexpr int kCurseAbove = 15;     // an attack above this power is cursed
constexpr int kPoisonDone = 7;      // the poison's count-down gives piece Ⅴ here
constexpr int kLowHP = 12;          // below it the other side taunts
constexpr int kHop = 7, kStep = 8, kShampoo = 9;
// Every fight starts from these.
constexpr int kHeroHP = 65, kHeroPower = 3, kEnemyHP = 80, kEnemyPower = 6;

constexpr const char* kHeroLine = "5chで晒された恨み、ここで晴らしてやる！";
constexpr const char* kMonsterLine = "町内会選挙に負けたからって、馬鹿にすんなよ！";
constexpr const char* kHeroAside = "モコボゥルもついでに見つけるぞ！";
constexpr const char* kNoHint = "モコボゥル出現条件：？？？";

}  // namespace

std::vector<Binding> Form7::Handlers() {
    return {
        On("Command1", &Form7::Command1_Click), On("Command2", &Form7::Command2_Click),
        On("Command3", &Form7::Command3_Click), On("Command4", &Form7::Command4_Click),
        On("Command5", &Form7::Command5_Click), On("Command6", &Form7::Command6_Click),
        On("Command9", &Form7::Command9_Click),
    };
}

Form7::Form7(App& app) : Form(app, Form7Design(), Handlers()) {
    Expose("HeroHP", HeroHP);
    Expose("HeroPower", HeroPower);
    Expose("EnemyHP", EnemyHP);
    Expose("EnemyPower", EnemyPower);
    Expose("BattleOver", BattleOver);
    Expose("DefendCount", DefendCount);
    Expose("PoisonTurn", PoisonTurn);
    Expose("CurseStage", CurseStage);
    Expose("StarFlag", StarFlag);
    Expose("HermitWin", HermitWin);
    Expose("DrinkCount", DrinkCount);
    Expose("FakeBallCount", FakeBallCount);
    Expose("ItemName", std::span<std::string>(ItemName));
}

// Once per run: a later load (after the bowl) keeps the design values.
void Form7::Initialize() { Ini02(); }

// The battle opens with the hero's hit points shown at their start.
void Form7::OpenFrom(Form& leaving) {
    C("Label1").Caption = FormatInt(kHeroHP);
    leaving.Hide();
    Show();
}

void Form7::Ini02() {
    FreshFightValues();
    C("Label3").Caption = kHeroLine;
    C("Label6").Caption = kMonsterLine;
    C("Label15").Caption = kHeroAside;
    C("Label17").Caption = kNoHint;
    BattleOver = 0;
    DefendCount = 0;
    PoisonTurn = 0;
    CurseStage = 1;
    C("List1").Items.clear();
    ItemName = {"モコ龍茶", "トランシーバ", "偽モコボール", "カントウン"};
    for (const std::string& name : ItemName) C("List1").Items.push_back(name);
    for (int box = 0; box <= kShampoo; ++box) C("Check1", box).Enabled = false;
    C("Command9").Visible = false;
    StarFlag = 0;
    HermitWin = 0;
    DrinkCount = 0;
    FakeBallCount = 0;
}

void Form7::ShowNumber(const char* label, Int16 value) { C(label).Caption = FormatInt(value); }

void Form7::Tick(int box) {
    C("Check1", box).Enabled = true;
    C("Check1", box).Value = 1;
}

void Form7::Command1_Click() {
    if (HeroPower > kCurseAbove) {
        MsgBox("ぷにるんは呪われてしまった。攻撃力がダウンした");
        HeroPower = 2;
        ShowNumber("Label2", HeroPower);
    }
    BattleOver = 0;
    MsgBox("ぷにるんの攻撃");
    EnemyHP -= HeroPower;
    ShowNumber("Label4", EnemyHP);
    MsgBox("モコモンは" + FormatInt(HeroPower) + "のダメージを受けた！");
    Judge();
    if (BattleOver != 1) {
        Attack_E();
        Judge();
    }
}

// The monster strikes for half its power; no Attack_E, so no poison damage.
void Form7::Command2_Click() {
    MsgBox("ぷにるんは身を守っている");
    MsgBox("モコモンの攻撃");
    const double damage = EnemyPower / 2.0;
    HeroHP = Int16::RoundHalfEven(HeroHP - damage);
    ShowNumber("Label1", HeroHP);
    MsgBox("ぷにるんは" + FormatNumber(damage) + "のダメージを受けた！");
    Judge();
    MsgBox("モコモン弐号機が、泣き出した・・・");
    C("Label15").Caption = "おい、泣くなよ。";
    DefendCount += 1;
    Moe();
    if (BattleOver != 1 && DefendCount == 2) {
        C("Label17").Caption = "防御２回で、ハイパーモード突入だぁ！";
        Hyper_Mode();
    }
}

void Form7::Command3_Click() {
    MsgBox("ぷにるんは、攻撃力アップの呪文を唱えた！");
    if (HeroPower == 4 && CurseStage == 1) {
        MsgBox("魔法の使いすぎで、呪われてしまった。攻撃力ダウン！");
        HeroPower = 2;
        ShowNumber("Label2", HeroPower);
        CurseStage = 2;
    } else {
        MsgBox("ぷにるんの攻撃力が2倍になった！");
        HeroPower *= 2;
        ShowNumber("Label2", HeroPower);
    }
    if (CurseStage == 2 && HeroPower == 2) {
        MsgBox("ラッキィ！モコボゥルⅥを手に入れた！");
        Tick(5);
        C("Label17").Caption =
            "ボゥルⅥ出現条件：魔法（攻撃力UP）を数回使い攻撃すると呪わる。その後魔法（攻撃力ＵＰ）を2回使って呪われる！";
        return;
    }
    Attack_E();
    Judge();
}

void Form7::Command4_Click() {
    Rnd().Reseed();
    MsgBox("ぷにるんは魔法（毒）を唱えた");
    const int n = static_cast<int>(RoundHalfEven(Rnd().Next() * 10));
    if (n % 3 == 0) {
        MsgBox("呪文は失敗した！");
        Attack_E();
        Judge();
        return;
    }
    MsgBox("モコモンは毒をくらった");
    MsgBox("モコモンは毒で、5ダメージをくらった");
    EnemyHP -= 5;
    ShowNumber("Label4", EnemyHP);
    PoisonTurn = 1;
    // Right after a fight has ended the monster does not strike back.
    if (BattleOver == 1) return;
    Attack_E();
    Judge();
}

void Form7::Attack_E() {
    MsgBox("モコモンの攻撃");
    HeroHP -= EnemyPower;
    ShowNumber("Label1", HeroHP);
    MsgBox("ぷにるんは" + FormatInt(EnemyPower) + "のダメージを受けた！");
    if (PoisonTurn == 1) {
        MsgBox("モコモンは、毒で3ダメージをくらった");
        EnemyHP -= 3;
        ShowNumber("Label4", EnemyHP);
    }
}

bool Form7::AllPiecesHeld() {
    for (int box = 0; box < kPieces; ++box)
        if (!C("Check1", box).Enabled) return false;
    return true;
}

// Bowl, poison count-down, lines, victory, defeat: the first that applies
// ends the judge, except the lines.
void Form7::Judge() {
    if (AllPiecesHeld()) {
        HubOf(app_).BowlWon();
        MsgBox("ボゥルのピースを全てゲットです!　美味しいハンバーグが作れるボウルを手に入れました！");
        // Closed for good; a later step of this click that touches a control
        // loads the screen again, unseen, at its design values.
        Unload();
        HubOf(app_).Return();
        BattleOver = 1;
        return;
    }
    if (PoisonTurn > 0) {
        PoisonTurn += 1;
        if (PoisonTurn >= kPoisonDone) {
            MsgBox("魔王の毒は消えた。そして口から何かを吐き出した！");
            MsgBox("モコボウルⅤを手に入れた！");
            C("Label17").Caption = "ボウルⅤ出現条件：呪文（毒）で敵に毒をかけて、数ターン待つ。";
            PoisonTurn = 0;
            Tick(4);
            return;
        }
    }
    if (EnemyHP < kLowHP) C("Label3").Caption = "うおんちょ！";
    if (HeroHP < kLowHP) C("Label6").Caption = "でぃどぅんちょ!";
    if (EnemyHP <= 0) {
        MsgBox("モコモンを倒した。モコボゥルは全てそろえよう！　ＨＰ多めに回復でバトル再開！");
        ResetFight();
        return;
    }
    if (HeroHP <= 0) {
        ResetFight();
        MsgBox("ぷにるんは倒れた! GameOver!");
        Hide();
        HubOf(app_).Return();
    }
}

// Pieces, marks, lines, hint, counters, item state and the cloud stay.
void Form7::ResetFight() {
    BattleOver = 1;
    FreshFightValues();
}

void Form7::FreshFightValues() {
    EnemyHP = kEnemyHP;
    EnemyPower = kEnemyPower;
    HeroHP = kHeroHP;
    HeroPower = kHeroPower;
    ShowNumber("Label1", HeroHP);
    ShowNumber("Label2", HeroPower);
    ShowNumber("Label4", EnemyHP);
    ShowNumber("Label5", EnemyPower);
}

// The calming steps run only when neither judge has ended the fight.
void Form7::Hyper_Mode() {
    MsgBox("ぷにるんは怒りのあまり、出家して坊主になった！ 攻撃力が一時的にアップ！");
    MsgBox("修行僧の怒りが治まらない");
    HeroPower *= 2;
    ShowNumber("Label2", HeroPower);
    EnemyPower = HalveEven(EnemyPower);
    ShowNumber("Label5", EnemyPower);
    MsgBox("修行僧の念仏!モコモンは " + FormatInt(HeroPower) + "のダメージを受けた！");
    EnemyHP -= HeroPower;
    ShowNumber("Label4", EnemyHP);
    Judge();
    if (BattleOver == 1) return;
    Attack_E();
    Judge();
    if (BattleOver == 1) return;
    MsgBox("ぷにるんは冷静になった。元の状態に戻った。");
    HeroPower = HalveEven(HeroPower);
    ShowNumber("Label2", HeroPower);
    EnemyPower *= 2;
    ShowNumber("Label5", EnemyPower);
    HeroHP += 30;  // Label1 shows it at its next refresh
}

void Form7::Moe() {
    switch (DefendCount) {
        case 1: return Tick(kHop);
        case 2: return Tick(kStep);
        case 3: return Tick(kHop);
        case 4: return Tick(kStep);
        case 5:
            Tick(kShampoo);
            MsgBox("ラッキー！ボウルⅡを、偶然見つけた！");
            C("Label17").Caption = "ボウルⅡ出現条件：「ホップ」「ステップ」「シャンプー」→防御を多用";
            Tick(1);
            return;
        default: return;
    }
}

void OpenBallBattle(App& app, Form& leaving) { app.Screen<Form7>().OpenFrom(leaving); }

}  // namespace pomrin
