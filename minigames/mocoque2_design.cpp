// The ghost test's layout: the walker at the foot of the path, the six
// path buttons on both sides, the steps up to the goal and the rules below.
#include "minigames/mocoque2.h"
#include "shell/fonts.h"

namespace pomrin {
namespace {

using namespace fonts;

// Background of the whole form.
constexpr Colour kGrey = 0x00808080;
// Fills the step blocks.
constexpr Colour kPink = 0x00FFC0FF;
// Text colour of the prize banner Label4, which Judge shows.
constexpr Colour kMagenta = 0x00FF00FF;

// Creates Command1 indices 1 to 6. Indices 4 to 6 sit on the left side (left 360 or 120) and 1 to
// 3 on the right (5040 or 5280). kGhostButton maps each roll onto one of these indices.
ControlDesign PathButton(int index, int left, int top, int width) {
    return {.kind = Kind::CommandButton, .name = "Command1", .index = index, .caption = "お化け？",
            .left = left, .top = top, .width = width, .height = 735, .font = kPGothic12Bold, .graphical = true};
}

// Steps are Label3 indices 1 to 5 at left 6840, climbing 840 per step from top 5040 to 1680.
// Success shows step reached + 1, so after two safe presses steps 1 and 2 are lit.
ControlDesign Step(int index, int top) {
    return {.kind = Kind::Label, .name = "Label3", .index = index,
            .left = 6840, .top = top, .width = 855, .height = 615, .back = kPink};
}

// The rule lines are 255 high, placed 240 apart from top 5520.
ControlDesign Rule(int index, const char* text, int top) {
    return {.kind = Kind::Label, .name = "Label2", .index = index, .caption = text,
            .left = 960, .top = top, .width = 4815, .height = 255, .font = kPGothic8_25,
            .fore = 0x00FFFFFF};
}

}  // namespace

// Builds the form's description once, as a function-local static. Image2 index 0 and index 1 use
// the same fright picture at two heights; Obake hides index 0 and shows index 1. Image1 index 1 is
// the ghost, which Obake shows. The start and goal labels are Label3 indices 6 and 0, outside the
// 1 to 5 range that the step loops touch.
const FormDesign& Mocoque2Design() {
    static const FormDesign design{
        .name = Mocoque2::kName,
        .caption = "怖いよ～　お化けが出ませんように！",
        .width = 8580,
        .height = 6615,
        .back = kGrey,
        .font = kPGothic9,
        .controls = {
            {.kind = Kind::Image, .name = "Image1", .index = 0,
             .left = 1920, .top = 1800, .width = 2700, .height = 3510, .picture = ":/walker.svg",
             .accessibleName = "自分"},
            {.kind = Kind::Image, .name = "Image2", .index = 0,
             .left = 1800, .top = 1680, .width = 2820, .height = 1335, .picture = ":/fright.svg"},
            {.kind = Kind::Image, .name = "Image2", .index = 1,
             .left = 1800, .top = 240, .width = 2820, .height = 1335, .picture = ":/fright.svg"},
            {.kind = Kind::Image, .name = "Image1", .index = 1,
             .left = 4440, .top = 3120, .width = 2100, .height = 1740, .picture = ":/ghost.svg",
             .accessibleName = "お化け"},
            {.kind = Kind::Label, .name = "Label1", .caption = "セーフ？",
             .left = 120, .top = 1200, .width = 1455, .height = 615, .font = kPGothic18Bold},
            PathButton(4, 360, 2280, 1215),
            PathButton(5, 120, 3360, 1215),
            PathButton(6, 360, 4320, 1215),
            PathButton(1, 5040, 2280, 1095),
            PathButton(2, 5280, 3360, 1095),
            PathButton(3, 5040, 4320, 1095),
            {.kind = Kind::CommandButton, .name = "Command2", .caption = "ポムリンへ戻る",
             .left = 4920, .top = 960, .width = 1455, .height = 855, .graphical = true},
            {.kind = Kind::Label, .name = "Label3", .index = 6, .caption = "スタート！",
             .left = 6480, .top = 5760, .width = 1575, .height = 495, .font = kPGothic12Bold, .fore = 0x00FFFFFF},
            Step(1, 5040),
            Step(2, 4200),
            Step(3, 3360),
            Step(4, 2520),
            Step(5, 1680),
            {.kind = Kind::Label, .name = "Label3", .index = 0, .caption = "ゴール！",
             .left = 6480, .top = 960, .width = 1575, .height = 495, .font = kPGothic12Bold, .fore = 0x00FFFFFF},
            {.kind = Kind::Label, .name = "Label4", .caption = "モコーポイント、ゲット！",
             .left = 4800, .top = 240, .width = 3615, .height = 495, .font = kPGothic12Bold, .fore = kMagenta},
            Rule(0, "＜ルール＞", 5520),
            Rule(1, "「お化け」ボタンを一つずつ押していこう！", 5760),
            Rule(2, "5回押してお化けが出なかったら、ボーナスポイントゲット！", 6000),
        },
    };
    // Returns a reference to the static, which stays valid for the rest of the program.
    return design;
}

}  // namespace pomrin
