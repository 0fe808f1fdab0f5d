// The ball battle's random magic, its items and the cloud that carries the
// hero to the hermit. Most ball pieces are found here.
#include "minigames/form7.h"

#include <utility>

#include "shell/random_source.h"

namespace pomrin {
namespace {

enum Item { kDrink = 0, kTransceiver = 1, kFakeBall = 2, kCottonCandy = 3 };

constexpr int kRageDefends = 3;  // at this defend count every item use starts the rage
constexpr int kFakeBallCracks = 2;

}  // namespace

// Five outcomes, about one in five each; the monster strikes whatever the
// fight's state.
void Form7::Command5_Click() {
    Rnd().Reseed();
    switch (Rnd().PercentRoll(5)) {
        case 0:
            MsgBox("南の夜空に、キラリと光る茂古７星。今夜も僕を応援してくれる。");
            MsgBox("星たちが、応援してくれている。（星に連絡を取りたいなぁ？！）");
            StarFlag = 1;
            HeroHP += 2;
            break;
        case 1:
            MsgBox("なにかが起こった？");
            std::swap(HeroHP, EnemyHP);
            break;
        case 2:
            MsgBox("道端に、キラリと光るものが！");
            MsgBox("モコボウルⅠを見つけたぞ！（ラッキー！）");
            Tick(0);
            C("Label17").Caption = "ボゥルⅠ出現条件：魔法（ランダム）使用で、偶然拾う！";
            break;
        case 3:
            MsgBox("モコ仙人がテレバシーを送ってきた。");
            MsgBox("何事も2度めで上手くいくことも、あるにょ。");
            break;
        default:
            MsgBox("モコモンが、応援に来た！");
            MsgBox("攻撃力アップ、ＨＰ少し回復");
            HeroPower += 10;
            HeroHP += 20;
            DefendCount += 1;  // no marks, no rage: a count of 5 can be passed over
            break;
    }
    ShowNumber("Label4", EnemyHP);
    ShowNumber("Label5", EnemyPower);
    ShowNumber("Label1", HeroHP);
    ShowNumber("Label2", HeroPower);
    Attack_E();
    Judge();
}

// Items are never used up; the selection stays for the next click.
void Form7::Command6_Click() {
    const int item = C("List1").ListIndex;
    if (item == -1) {
        MsgBox("道具を選んでください");
        return;
    }
    if (!UseItem(item)) return;
    Judge();
    if (DefendCount == kRageDefends) Hyper_Mode();
    if (BattleOver != 1) {
        Attack_E();
        Judge();
    }
}

bool Form7::UseItem(int item) {
    switch (item) {
        case kDrink: return Drink();
        case kTransceiver: return Transceiver();
        case kFakeBall: FakeBall(); return true;
        default:  // kCottonCandy: "カントウン" is cotton candy after all
            MsgBox("よく見ると、ワタガシだった。");
            HeroHP += 2;
            ShowNumber("Label1", HeroHP);
            return true;
    }
}

// The first drink heals 20 and then costs 15; every later one costs 15,
// brings the cloud and ends the click.
bool Form7::Drink() {
    if (DrinkCount == 1) {
        MsgBox("茂古仙人：ダメージを受けるのに、再び飲むとは勇気のある奴め！ご褒美だにょ！カントウンが現れた！");
        HeroHP -= 15;  // Label1 shows it at its next refresh
        C("Command9").Visible = true;
        return false;
    }
    MsgBox("ぷにるんの体力が20回復した");
    HeroHP += 20;
    MsgBox("・・しかし何故かリバウンド。15のダメージ。腐っていたようだ。ドリンクは、まだ残っている。");
    DrinkCount += 1;
    HeroHP -= 15;
    ShowNumber("Label1", HeroHP);
    return true;
}

// Once the stars have shone, every call gives piece Ⅳ and ends the click.
bool Form7::Transceiver() {
    if (StarFlag == 1) {
        MsgBox("そうだ、トランシーバで星に願いを！");
        MsgBox("「ツゥツゥツゥ・・・・・");
        MsgBox("・・やっほー、茂古仙人だにょ。ボウルをあげるにょ。」 なんと夜空から、モコボウルⅣが！");
        Tick(3);
        C("Label17").Caption = "ボゥルⅣ出現条件：呪文（ランダム）で茂古７星が光った後、道具（トランシーバ）を使う。";
        return false;
    }
    MsgBox("西の夜空に、茂古７星が輝いている");
    MsgBox("伝説では、そこに茂古仙人が千人住んでいるらしい。");
    return true;
}

void Form7::FakeBall() {
    FakeBallCount += 1;
    if (FakeBallCount == kFakeBallCracks) {
        MsgBox("偽モコボウルが割れて、中から本物が出てきた。モコボウルⅢを見つけたぞ！");
        Tick(2);
        C("Label17").Caption = "ボゥルⅢ出現条件：偽モコボウルを２回使う。";
        return;
    }
    MsgBox("ボールはやはり、偽物だった。よくできている・・・");
}

// One bout per click, no turn of the fight: the first bout until the hero
// has won it once, the second from then on.
void Form7::Command9_Click() {
    MsgBox("カントウンは、爽快だぁ！・・・おっと、茂古仙人がこちらに飛んでくるぞ！");
    MsgBox("男の勝負だ！じゃんけん・・・");
    Rnd().Reseed();
    const int hand = Rnd().PercentRoll(3);
    if (HermitWin == 0)
        FirstBout(hand);
    else
        SecondBout(hand);
}

void Form7::FirstBout(int hand) {
    MsgBox("茂古仙人：チョキ！");
    switch (hand) {
        case 0:
            MsgBox("ぷにるん：グー！　Win");
            MsgBox("もう一回、ぜひ茂古仙人に勝とう！");
            HermitWin = 1;
            return;
        case 1:
            MsgBox("ぷにるん：チョキ！　アイコ！　アイコでしょ！");
            MsgBox("茂古仙人：パー！");
            MsgBox("ぷにるん：グー　ＬＯＳＥ！");
            return;
        default: MsgBox("ぷにるん：バー　ＬＯＳＥ！"); return;
    }
}

void Form7::SecondBout(int hand) {
    MsgBox("茂古仙人：パー！");
    switch (hand) {
        case 0: MsgBox("ぷにるん：グー　ＬＯＳＥ！"); return;
        case 1:
            MsgBox("ぷにるん：チョキ！　Win");
            MsgBox("モコボウルⅦ、ゲットだぜ！");
            Tick(6);
            C("Label17").Caption = "ボゥルⅦ出現条件：茂古仙人にじゃんけんで2回勝つ！";
            return;
        default:
            MsgBox("主人公:パー！　アイコ！　アイコでしょ！");
            MsgBox("茂古仙人：グー！");
            MsgBox("ぷにるん：チョキ　ＬＯＳＥ！");
            return;
    }
}

}  // namespace pomrin
