// The roulette quest's battle: creation, the attack turn, the hero's and
// the enemy's attacks, the judge after each of them, the items and the
// rampage of the second monster.
#include "minigames/form4.h"

#include <span>

#include "links/hub.h"
#include "links/openers.h"
#include "shell/numtext.h"
#include "shell/random_source.h"

namespace pomrin {
namespace {

constexpr int kEnemyHP = 80;
constexpr int kHeroHP = 65;
constexpr int kHeroHPAfterWin = 85;
constexpr int kHeroPower = 4;
constexpr const char* kEnemyPower = "5";  // the enemy's attack power lives in Label2
constexpr int kCheerBelow = 12;           // hit points under which a side's line changes
constexpr int kItemUses = 5;              // complete uses that use the item button up
constexpr int kWandHeal = 15;
constexpr int kStoneDamage = 2;
constexpr int kStoneAnger = 2;
constexpr int kRampageHP = 20;
constexpr int kCalmHP = 15;
constexpr int kRampageExchanges = 2;

enum Item { kFood, kShoes, kWand, kStone };

}  // namespace

std::vector<Binding> Form4::Handlers() {
    return {
        On("Command2", &Form4::Command2_Click),
        On("Command4", &Form4::Command4_Click),
        On("Command1", 1, 3, &Form4::Command1_Click),
        On("Command11", 1, 4, &Form4::Command11_Click),
        On("Command12", 1, 4, &Form4::Command12_Click),
    };
}

Form4::Form4(App& app) : Form(app, Form4Design(), Handlers()) {
    Expose("EnemyHP", EnemyHP);
    Expose("HeroHP", HeroHP);
    Expose("HeroPower", HeroPower);
    Expose("BattleOver", BattleOver);
    Expose("StoneCount", StoneCount);
    Expose("ItemUses", ItemUses);
    Expose("ItemName", std::span<std::string>(ItemName));
}

// Every load runs the creation steps: the first touch of the screen (the
// launcher's write), and a reopening after the won quest unloaded it, which
// only a restarted chapter can bring.
void Form4::Load() { Creation(); }

// The quest opens with the hero's hit points shown at their start.
void Form4::OpenFrom(Form& leaving) {
    C("Label3").Caption = FormatInt(kHeroHP);
    leaving.Hide();
    Show();
}

void Form4::Creation() {
    EnemyHP = kEnemyHP;
    HeroHP = kHeroHP;
    HeroPower = kHeroPower;
    BattleOver = 0;
    StoneCount = 0;
    ItemUses = 0;
    ItemName = {"モコモンの餌", "モコモンの靴", "モコモンの杖", "モコモンの石"};
    Control& list = C("List1");
    list.Items.assign(ItemName.begin(), ItemName.end());
    list.ListIndex = -1;
    Change_Image();
    C("Label2").Caption = kEnemyPower;
    LabelDisapper();
    for (const char* hidden : {"Image1", "Label14", "Label17", "Label18"}) C(hidden).Visible = false;
}

void Form4::Change_Image() {
    C("Label1").Caption = FormatInt(EnemyHP);
    C("Label3").Caption = FormatInt(HeroHP);
    C("Label4").Caption = FormatInt(HeroPower);
    C("Label5").Caption = "なにぬねにょ！！！！";
    C("Label6").Caption = "うきょきょきょきょ！！";
}

// The attack turn: the wheels open again, the digits are checked for
// titles and questions, then the hero attacks and, unless that ended the
// fight, the enemy answers.
void Form4::Command2_Click() {
    for (int wheel = 1; wheel <= 3; ++wheel) C("Command1", wheel).Enabled = true;
    TitleCheck();
    BattleOver = 0;
    Attack_M();
    Judge();
    if (BattleOver == 1) return;
    Attack_E();
    Judge();
}

void Form4::Attack_M() {
    MsgBox("勇者ダンピコの攻撃");
    Rnd().Reseed();
    if (Rnd().FloorRoll(3) == 0) {
        MsgBox("会心の一撃！");
        // No damage message: Label1 catches up at the next Change_Image.
        EnemyHP -= 2LL * HeroPower;
        return;
    }
    EnemyHP -= HeroPower;
    C("Label1").Caption = FormatInt(EnemyHP);
    MsgBox(std::string("ぷにるんに") + FormatInt(HeroPower) + "のダメージを与えた！");
}

void Form4::Attack_E() {
    if (C("Label18").Visible) {
        MsgBox("茂古の竪を奏でた！ラッキー！　ぷにるんが酔いしれて、攻撃を忘れている！");
    } else {
        MsgBox("ぷにるんの攻撃");
        HeroHP = Int16::RoundHalfEven(HeroHP - C("Label2").Number());
        MsgBox(std::string("勇者ダンピコは") + C("Label2").Caption + "のダメージを受けた！");
    }
    Change_Image();
    Judge();
}

// The first matching case only. The ticket ends the quest and the click.
void Form4::Judge() {
    if (AllTitlesWon()) {
        C("Label14").Visible = true;
        HubOf(app_).TicketWon();
        MsgBox("なんとぉぅ！「茂古の券」を手に入れました！モコクエ2クリアです！");
        Unload();
        HubOf(app_).Return();
        StopThisClick();
    }
    if (EnemyHP <= 0) {
        BattleOver = 1;
        EnemyHP = kEnemyHP;
        HeroHP = kHeroHPAfterWin;
        HeroPower = kHeroPower;
        C("Label1").Caption = FormatInt(EnemyHP);
        C("Label2").Caption = kEnemyPower;
        C("Label3").Caption = FormatInt(HeroHP);
        C("Label4").Caption = FormatInt(HeroPower);  // the power the win restores
        MsgBox("敵は倒れた。WIN!!!　ＨＰ多めに回復！称号を全て手に入れよう！");
    } else if (HeroHP <= 0) {
        // The quest is only hidden: titles, items and the rest stay, and
        // the value labels keep showing the fight's last values.
        BattleOver = 1;
        EnemyHP = kEnemyHP;
        HeroHP = kHeroHP;
        HeroPower = kHeroPower;
        MsgBox("勇者ダンピコは倒れた!!! ゲームオーバー！ 「ポムリン学園」へ戻る！（エンブレムは保持）");
        Hide();
        HubOf(app_).Return();
    } else {
        if (HeroHP < kCheerBelow) C("Label6").Caption = "ナギサが応援中!「モコウクエスト」も、面白いよ！！！";
        if (EnemyHP < kCheerBelow) C("Label5").Caption = "世界を半分やるから許してくれ";
    }
}

// An item use is a turn without the hero's attack. Every click counts,
// but only the fifth complete use disables the button.
void Form4::Command4_Click() {
    ItemUses += 1;
    switch (C("List1").ListIndex) {
        case kFood:
            MsgBox("うぇ！まずい・・・けど、ちょっと美味かも？　体力１回復！！！");
            HeroHP += 1;
            break;
        case kShoes:
            if (C("Image1").Visible) {
                MsgBox("おおっと！モコモン弐号機が履きたがっている！ので、履かせた！");
                MsgBox("弐号機が口から、何か吐き出した！「茂古の竪」をゲットだにょ！");
                C("Label18").Visible = true;
            } else {
                MsgBox("これ？どう使うのだろう？　モコモンの足指が3本だと判明！！");
            }
            break;
        case kWand:
            if (C("Image1").Visible) {
                MsgBox("おおっと！モコモン弐号機がよろこんでる！！！なんと、敵のＨＰが15回復した！");
                EnemyHP += kWandHeal;
                C("Label1").Caption = FormatInt(EnemyHP);
            } else {
                MsgBox("杖を振りかざした！　・・何も起きなかった！");
            }
            break;
        case kStone:
            MsgBox("敵に石をぶつけた！！！　敵のＨＰ2ダウン！しかし、怒って攻撃力が2アップ！");
            EnemyHP -= kStoneDamage;
            C("Label2").Add(kStoneAnger);
            StoneCount += 1;
            if (StoneCount > 1) return Hyper_Mode();
            break;
        default:
            MsgBox("道具を選んでください");
            return;
    }
    Change_Image();
    Attack_E();
    Change_Image();
    Judge();
    if (ItemUses == kItemUses) C("Command4").Enabled = false;
}

// From the second stone on: the second monster comes, the attack power
// doubles and two exchanges follow, unless a fight end stops them.
void Form4::Hyper_Mode() {
    MsgBox("うぉんちょ！！！！　な・なんとモコモン弐号機プニりん（赤）が現れた！！！");
    C("Image1").Visible = true;
    C("Label17").Visible = true;
    HeroPower *= 2;
    HeroHP = kRampageHP;
    Change_Image();
    MsgBox("うぉぉぉお！壱号機ぷにるんが怒って、乱打戦になった！");
    for (int exchange = 0; exchange < kRampageExchanges; ++exchange) {
        Attack_M();
        Judge();
        if (BattleOver == 1) return;
        Attack_E();
        Judge();
        if (BattleOver == 1) return;
    }
    MsgBox("ぷにるんは冷静になった");
    HeroPower = HalveEven(HeroPower);
    HeroHP = kCalmHP;
    Change_Image();
    StoneCount = 0;
}

void OpenRouletteQuest(App& app, Form& leaving) { app.Screen<Form4>().OpenFrom(leaving); }

}  // namespace pomrin
