// The ball battle's layout: every control at its design value, the ten check
// boxes enabled and the cloud hidden until the drink reveals it. Ini02 then
// disables the boxes and fills the item list; a load after the bowl keeps
// these values.
#include "minigames/form7.h"

#include "shell/fonts.h"

namespace pomrin {

using namespace fonts;

namespace {

// Fills the whole form behind the background picture.
constexpr Colour kPurple = 0x00800080;
constexpr Colour kHeroPanel = 0x00E0D0FF;     // pale pink
constexpr Colour kMonsterPanel = 0x00D0F0D0;  // pale green
constexpr Colour kBoxFace = 0x00E0FFFF;       // pale yellow behind the check boxes
// Sits behind Label17, the hint line. The magic handlers replace its caption with the condition
// for whichever piece was just found.
constexpr Colour kHintBack = 0x00FFFFFF;
// Both Line1 lines are drawn in this colour. Each starts at x 7440 and has a width of -1920, so it
// ends at 5520 and spans the marks' boxes, which run from 5880 to 7095.
constexpr Colour kLineColour = 0x00C000C0;

// The seven pieces share the name "Check1" with the three marks, so the ten boxes form one indexed
// array. A piece's index is its numeral minus one: piece Ⅳ is index 3, the same number the
// transceiver passes to Tick when it gives that piece.
ControlDesign Piece(int box, const char* caption, int left, int width) {
    return {.kind = Kind::CheckBox, .name = "Check1", .index = box, .caption = caption,
            .left = left, .top = 600, .width = width, .height = 495, .back = kBoxFace};
}

// The marks take Check1 indices 7 to 9 in one column at left 5880. The index rises as the box goes
// up: 9 is at the top (1560), 7 at the bottom (2760).
ControlDesign Mark(int box, const char* caption, int top) {
    return {.kind = Kind::CheckBox, .name = "Check1", .index = box, .caption = caption,
            .left = 5880, .top = top, .width = 1215, .height = 495, .back = kBoxFace};
}

// Buttons are 495 high. The left column at 2760 steps down by 600 each time, from 1920 to 4920,
// which leaves a 105 gap between buttons.
ControlDesign Command(const char* name, const char* caption, int left, int top, int width) {
    return {.kind = Kind::CommandButton, .name = name, .caption = caption, .left = left, .top = top,
            .width = width, .height = 495, .graphical = true};
}

// Takes the design by value and returns the changed copy. It is used only for Command9, the cloud,
// which Drink makes visible on a second drink.
ControlDesign Hidden(ControlDesign control) {
    control.visible = false;
    return control;
}

}  // namespace

// Builds the form's description once, on the first call, as a function-local static, and later
// calls share it. The value labels start at the fight's opening numbers until ShowNumber
// overwrites them: Label1 hero HP 65, Label2 hero power 3, Label4 monster HP 80, Label5 monster
// power 6. List1's item order must match UseItem's enum, since ListIndex is passed straight in: 0
// drink, 1 transceiver, 2 fake ball, 3 cotton candy. Controls placed in a frame use coordinates
// inside it; Label3's bottom at 2880 + 735 = 3615 stays within Frame1's height of 3735.
const FormDesign& Form7Design() {
    static const FormDesign design{
        .name = Form7::kName,
        .caption = "モコボゥルZZZ          「ボゥルのﾋﾟｰｽを集めろ！7つそろうと、美味しいハンバーグが作れるボゥルが手に入るよ。",
        .width = 10215,
        .height = 5895,
        .back = kPurple,
        .picture = ":/date1_bg.svg",
        .font = kPGothic9,
        .controls = {
            // The hint and the seven pieces.
            {.kind = Kind::Label, .name = "Label17", .caption = "モコボゥル出現条件：？？？",
             .left = 240, .top = 120, .width = 9615, .height = 495, .font = kPGothic10_5, .back = kHintBack,
             .border = true},
            Piece(0, "モコボウルⅠ", 240, 1575),
            Piece(1, "モコボウルⅡ", 1560, 1575),
            Piece(2, "モコボウルⅢ", 3000, 1455),
            Piece(3, "モコボウルⅣ", 4320, 1455),
            Piece(4, "モコボウルⅤ", 5640, 1455),
            Piece(5, "モコボウルⅥ", 6960, 1455),
            Piece(6, "モコボウルⅦ", 8400, 1455),
            // The defend count's marks, between the two lines.
            Mark(9, "シャンプー", 1560),
            Mark(8, "ステップ", 2160),
            Mark(7, "ホップ", 2760),
            {.kind = Kind::Line, .name = "Line1", .index = 0, .left = 7440, .top = 1320, .width = -1920,
             .fore = kLineColour, .lineWidth = 10},
            {.kind = Kind::Line, .name = "Line1", .index = 1, .left = 7440, .top = 3480, .width = -1920,
             .fore = kLineColour, .lineWidth = 10},
            {.kind = Kind::Label, .name = "Label15", .caption = "モコボゥルもついでに見つけるぞ！",
             .left = 240, .top = 1440, .width = 2775, .height = 375, .back = kHeroPanel},
            {.kind = Kind::Label, .name = "Label13", .caption = "ハンバーグ食べようよ！",
             .left = 7680, .top = 1560, .width = 2295, .height = 375, .back = kMonsterPanel},
            // The hero; each value read after its heading.
            {.kind = Kind::Frame, .name = "Frame1", .caption = "勇者ぷにるん",
             .left = 240, .top = 1920, .width = 2415, .height = 3735, .font = kPGothic10_5Bold, .back = kHeroPanel},
            {.kind = Kind::Image, .name = "Image1", .left = 240, .top = 240, .width = 1920, .height = 1560,
             .in = {"Frame1"}, .picture = ":/ball_hero.svg", .labelledBy = {"Frame1"}},
            {.kind = Kind::Label, .name = "Label8", .caption = "体力", .left = 240, .top = 1920, .width = 855,
             .height = 375, .in = {"Frame1"}, .font = kPGothic10_5Bold, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label1", .caption = "65", .left = 240, .top = 2280, .width = 855,
             .height = 495, .in = {"Frame1"}, .font = kGothic18Bold, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label10", .caption = "攻撃力", .left = 1320, .top = 1920, .width = 855,
             .height = 375, .in = {"Frame1"}, .font = kPGothic10_5Bold, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label2", .caption = "3", .left = 1320, .top = 2280, .width = 855,
             .height = 495, .in = {"Frame1"}, .font = kGothic18Bold, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label3", .caption = "5chで晒された恨み、ここで晴らしてやる！",
             .left = 240, .top = 2880, .width = 1935, .height = 735, .in = {"Frame1"}},
            // The monster.
            {.kind = Kind::Frame, .name = "Frame2", .caption = "モコモン初号機",
             .left = 7680, .top = 2040, .width = 2295, .height = 3615, .font = kPGothic10_5Bold, .back = kMonsterPanel},
            {.kind = Kind::Image, .name = "Image2", .left = 240, .top = 240, .width = 1785, .height = 1440,
             .in = {"Frame2"}, .picture = ":/ball_monster.svg", .labelledBy = {"Frame2"}},
            {.kind = Kind::Label, .name = "Label12", .caption = "攻撃力", .left = 240, .top = 1800, .width = 855,
             .height = 375, .in = {"Frame2"}, .font = kPGothic10_5Bold, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label5", .caption = "6", .left = 240, .top = 2160, .width = 855,
             .height = 495, .in = {"Frame2"}, .font = kGothic18Bold, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label11", .caption = "体力", .left = 1200, .top = 1800, .width = 855,
             .height = 375, .in = {"Frame2"}, .font = kPGothic10_5Bold, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label4", .caption = "80", .left = 1200, .top = 2160, .width = 855,
             .height = 495, .in = {"Frame2"}, .font = kGothic18Bold, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label6", .caption = "町内会選挙に負けたからって、馬鹿にすんなよ！",
             .left = 240, .top = 2760, .width = 1815, .height = 735, .in = {"Frame2"}},
            // Commands, the cloud and the items.
            Command("Command1", "攻撃", 2760, 1920, 855),
            Command("Command2", "防御", 2760, 2520, 855),
            Command("Command3", "魔法（攻撃力UP）", 2760, 3120, 2055),
            Command("Command4", "魔法（毒）", 2760, 3720, 1695),
            Command("Command5", "魔法（ランダム）", 2760, 4320, 1695),
            Hidden(Command("Command9", "カントウン", 2760, 4920, 1095)),
            Command("Command6", "道具", 4800, 3720, 1695),
            {.kind = Kind::ListBox, .name = "List1", .left = 4800, .top = 4200, .width = 1695, .height = 1230,
             .items = {"モコ龍茶", "トランシーバ", "偽モコボール", "カントウン"}, .labelledBy = {"Command6"}},
        },
    };
    // Returns a reference to the static, which stays valid for the rest of the program.
    return design;
}

}  // namespace pomrin
