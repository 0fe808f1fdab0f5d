// The delinquent battle's layout: the delinquent with eight attack buttons
// over him, the points and the amount box below, his values on the right
// and the attack log beside them.
#include "minigames/form9.h"
#include "shell/fonts.h"

namespace pomrin {
namespace {

using namespace fonts;

// Text colour of the win cry Label4 and of Label2, the delinquent's hit points.
constexpr Colour kRed = 0x000000FF;

// Creates Command1 indices 1 to 8, scattered over the delinquent picture. Handlers binds exactly
// this range to Command1_Click, and kCounterButton maps each roll onto one of these indices. A
// pressed button is hidden, so each one can hit only once.
ControlDesign AttackButton(int index, int left, int top) {
    return {.kind = Kind::CommandButton, .name = "Command1", .index = index, .caption = "あたっ！",
            .left = left, .top = top, .width = 975, .height = 855, .font = kPGothic9Bold, .graphical = true};
}

// The log's rows, the first hit at the bottom.
constexpr int kLogTop[] = {5160, 4560, 3960, 3360, 2760, 2160, 1560, 960};

// Creates Label3 indices 1 to 8; index 0 is the title and index 9 the school line. The loops run
// over 1 to 8 to keep those two out. Row 1 uses kLogTop[0] = 5160, the bottom, and row 8 sits at
// 960. Success shows row k, where k is one more than the number already visible, and replaces its
// "0" with the typed amount.
ControlDesign LogValue(int hit) {
    return {.kind = Kind::Label, .name = "Label3", .index = hit, .caption = "0",
            .left = 7800, .top = kLogTop[hit - 1], .width = 855, .height = 495, .font = kPGothic12Bold,
            .align = Align::Right};
}

// Creates Label6 indices hit + 4 (5 to 12), because indices 0 to 4 hold the fixed captions. Ini3
// and Success use the same +4, so any change to the offset must be made in all three places. Hit
// 3, for example, is Label6 index 7 at top 3960.
ControlDesign LogCaption(int hit, const char* caption) {
    return {.kind = Kind::Label, .name = "Label6", .index = hit + 4, .caption = caption,
            .left = 8760, .top = kLogTop[hit - 1], .width = 735, .height = 495};
}

}  // namespace

// Builds the form's description once, as a function-local static. Label2's 500 is the delinquent's
// starting hit points, which each hit subtracts from. Label1's 100 is the counterattack damage
// that Obake reads and subtracts from Label5. Label5's 700 is not final: Ini3 adds MocoPoint to
// it, and OpenFrom then overwrites it with the points passed in. Image2 index 1 is hidden on a win
// and Image1 shown in its place.
const FormDesign& Form9Design() {
    static const FormDesign design{
        .name = Form9::kName,
        .caption = "不良とバトルだっ！！！　モコーポイントを注入せよ！！！",
        .width = 9870,
        .height = 6795,
        .font = kPGothic9,
        .controls = {
            {.kind = Kind::Image, .name = "Image2", .index = 1,
             .left = 1320, .top = 960, .width = 4980, .height = 3660, .picture = ":/delinquent.svg",
             .accessibleName = "不良"},
            {.kind = Kind::Image, .name = "Image1",
             .left = 3000, .top = 2160, .width = 1380, .height = 1380, .picture = ":/ghost.svg",
             .accessibleName = "やっつけた不良"},
            {.kind = Kind::Label, .name = "Label4", .caption = "ぐふぅっ！！！！もきゅーきゃきょーん！",
             .left = 2280, .top = 960, .width = 3375, .height = 1215, .font = kPGothic18Bold,
             .fore = kRed},
            AttackButton(1, 4680, 960),
            AttackButton(2, 5160, 2160),
            AttackButton(3, 4440, 3240),
            AttackButton(4, 2880, 960),
            AttackButton(5, 1560, 3360),
            AttackButton(6, 1800, 2400),
            AttackButton(7, 1440, 1200),
            AttackButton(8, 3240, 3840),
            {.kind = Kind::CommandButton, .name = "Command3", .caption = "デート（鯛子）",
             .left = 3000, .top = 120, .width = 1335, .height = 735, .font = kPGothic9Bold, .graphical = true},
            {.kind = Kind::CommandButton, .name = "Command2", .caption = "「ポムリン」へ戻る",
             .left = 4680, .top = 120, .width = 1455, .height = 735, .font = kPGothic9Bold, .graphical = true},
            {.kind = Kind::Label, .name = "Label6", .index = 3, .caption = "モコーポイントを注入せよ！",
             .left = 1920, .top = 4800, .width = 3255, .height = 375, .font = kPGothic12Bold},
            {.kind = Kind::Label, .name = "Label6", .index = 4, .caption = "モコーポイントが「攻撃力」兼「自分の体力」",
             .left = 1920, .top = 5160, .width = 4335, .height = 375},
            {.kind = Kind::Label, .name = "Label5", .caption = "700",
             .left = 1920, .top = 5520, .width = 1215, .height = 735, .font = kPGothic20Bold, .align = Align::Right},
            {.kind = Kind::Label, .name = "Label6", .index = 2, .caption = "⇒",
             .left = 3240, .top = 5640, .width = 615, .height = 495, .font = kPGothic18},
            {.kind = Kind::TextBox, .name = "Text1", .caption = "0",
             .left = 3960, .top = 5520, .width = 1335, .height = 735, .font = kPGothic20Bold, .labelledBy = {"Label6", 3}},
            {.kind = Kind::Label, .name = "Label7", .index = 1, .caption = "モコー",
             .left = 2520, .top = 6240, .width = 615, .height = 375},
            {.kind = Kind::Label, .name = "Label7", .index = 2, .caption = "モコー",
             .left = 4680, .top = 6240, .width = 615, .height = 375},
            {.kind = Kind::Label, .name = "Label7", .index = 0, .caption = "1回に投入できるは、100モコーまでだよ",
             .left = 5400, .top = 5640, .width = 1575, .height = 495, .font = kPGothic8_25},
            {.kind = Kind::Label, .name = "Label6", .index = 0, .caption = "不良の体力",
             .left = 6480, .top = 1440, .width = 975, .height = 375},
            {.kind = Kind::Label, .name = "Label2", .caption = "500",
             .left = 6480, .top = 1800, .width = 975, .height = 495, .font = kPGothic24Bold, .fore = kRed},
            {.kind = Kind::Label, .name = "Label6", .index = 1, .caption = "不良の攻撃力",
             .left = 6480, .top = 2760, .width = 975, .height = 495},
            {.kind = Kind::Label, .name = "Label1", .caption = "100",
             .left = 6480, .top = 3240, .width = 975, .height = 615, .font = kPGothic18Bold},
            {.kind = Kind::Label, .name = "Label3", .index = 0, .caption = "不良（モコモン初号機）",
             .left = 7200, .top = 480, .width = 2415, .height = 375, .font = kGothic11_25},
            LogValue(1), LogValue(2), LogValue(3), LogValue(4),
            LogValue(5), LogValue(6), LogValue(7), LogValue(8),
            LogCaption(1, "1回目の攻撃力"), LogCaption(2, "2回目の攻撃力"),
            LogCaption(3, "3回目の攻撃力"), LogCaption(4, "4回目の攻撃力"),
            LogCaption(5, "5回目の攻撃力"), LogCaption(6, "6回目の攻撃力"),
            LogCaption(7, "7回目の攻撃力"), LogCaption(8, "8回目の攻撃力"),
            {.kind = Kind::Label, .name = "Label3", .index = 9, .caption = "ポムリン学園2年生",
             .left = 7440, .top = 5760, .width = 1935, .height = 375},
        },
    };
    // Returns a reference to the static, which stays valid for the rest of the program.
    return design;
}

}  // namespace pomrin
