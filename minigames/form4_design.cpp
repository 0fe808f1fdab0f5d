// The roulette quest's layout: every control at its design value. The
// creation steps then set the values, hide the items won in play and empty
// the quiz area.
#include "minigames/form4.h"
#include "minigames/form4_quiz.h"
#include "shell/fonts.h"

namespace pomrin {

using namespace fonts;

namespace {

// Named colours shared by the helper builders below and by the inline control entries in
// Form4Design.
constexpr Colour kLightGrey = 0x00E0E0E0;
constexpr Colour kLightGreen = 0x0080FF80;
constexpr Colour kWhite = 0x00FFFFFF;
constexpr Colour kPurple = 0x00800080;
constexpr Colour kPaleYellow = 0x00C0FFFF;
// Used as the disabled picture of the three spin buttons and the attack button; Command1_Click
// disables a wheel's button right after it spins, so that button shows this picture until
// something enables it again.
constexpr const char* kMosaic = ":/mosaic.svg";

// A value with its heading below it.
ControlDesign Value(const char* name, const char* caption, int left, int top) {
    // Builds a bordered value box 495 high; its Heading is placed 480 lower. For example, Label1
    // sits at top 120 and Heading(1) at 600, then Label2 at 1080 and Heading(2) at 1560.
    return {.kind = Kind::Label, .name = name, .caption = caption, .left = left, .top = top, .width = 735,
            .height = 495, .font = kMincho18Bold, .back = kWhite, .align = Align::Center, .border = true};
}
// Every heading is named Label8, and only the index tells them apart. Indices 1 to 4 follow the
// order of the four value boxes: the enemy's two, then the hero's two.
ControlDesign Heading(int index, const char* caption, int left, int top) {
    return {.kind = Kind::Label, .name = "Label8", .index = index, .caption = caption, .left = left, .top = top,
            .width = 735, .height = 375, .font = kMincho9, .back = kLightGrey, .align = Align::Center};
}
// Wheel index 1 to 3 is the number that Command1_Click and TitleCheck pass to C("Label7", wheel).
// The left edges step by 1200 (3840, 5040, 6240). The caption is the digit that Number() reads
// back, so it must stay a plain numeral. The design digits 1, 3, 5 match no triple and no lucky
// number.
ControlDesign Wheel(int index, const char* caption, int left) {
    return {.kind = Kind::Label, .name = "Label7", .index = index, .caption = caption, .left = left, .top = 4080,
            .width = 855, .height = 975, .font = kMincho48, .back = kWhite, .align = Align::Center, .border = true};
}
// The button's index equals its wheel's index, because Command1_Click uses one index for both the
// button it disables and the label it rewrites. Each left edge is its wheel's left minus 120,
// which puts the buttons in the same 1200 steps under the wheels.
ControlDesign Spin(int index, const char* caption, int left) {
    return {.kind = Kind::CommandButton, .name = "Command1", .index = index, .caption = caption, .left = left,
            .top = 5160, .width = 1095, .height = 615, .font = kMincho12Bold, .graphical = true,
            .disabledPicture = kMosaic};
}
// A zero width or zero height makes a horizontal or vertical segment. The six segments, indices 0
// to 5, draw the frame around the roulette.
ControlDesign Line(int index, int left, int top, int width, int height) {
    return {.kind = Kind::Line, .name = "Line1", .index = index, .left = left, .top = top, .width = width,
            .height = height, .fore = kPurple, .lineWidth = 10};
}
// Label12 indices 1 to 4 are all hidden by LabelDisapper, which loops up to kAnswerPairs. Their
// captions come from the three kQuiz boards and kUnposedQuestion, in that order.
ControlDesign QuizText(int index, const char* caption, int left, int top, int width, int height) {
    return {.kind = Kind::Label, .name = "Label12", .index = index, .caption = caption, .left = left, .top = top,
            .width = width, .height = height, .font = kMincho12, .back = kWhite};
}
// All four Command11 buttons share one position. TitleCheck makes visible only the buttons whose
// index matches the question that was posed. Index 4 is never posed, and Answer scores nothing for
// it: 4 is above kQuiz.size(), so only LabelDisapper runs.
ControlDesign RightButton(int index) {
    return {.kind = Kind::CommandButton, .name = "Command11", .index = index, .caption = "正解！", .left = 8040,
            .top = 6360, .width = 1215, .height = 375, .font = kMincho12Bold, .graphical = true};
}
// Same layout as RightButton, 1440 further right. The index passed to Command12_Click selects the
// question the same way.
ControlDesign WrongButton(int index) {
    return {.kind = Kind::CommandButton, .name = "Command12", .index = index, .caption = "間違い！", .left = 9480,
            .top = 6360, .width = 1215, .height = 375, .font = kMincho12Bold, .graphical = true};
}
// A title of the title box, and the hint under it.
ControlDesign Title(int index, const char* caption, int left, int width) {
    // The index is the title number itself, because Won and TitleCheck read and set C("Label11",
    // title).Mark. The indices 1 to 4 and 6 to 8 match kTitles, and no label uses index 5.
    return {.kind = Kind::Label, .name = "Label11", .index = index, .caption = caption, .left = left, .top = 360,
            .width = width, .height = 375, .in = {"Frame5"}, .font = kMincho12, .back = kWhite,
            .align = Align::Center, .border = true};
}
// Hint indices run 0 to 3 under titles 1 to 4, then 6 to 8 under titles 6 to 8. The index of a
// hint is therefore not always its title's number. The known triples read 111 to 444; the later
// hints show only one digit of a lucky number.
ControlDesign TitleHint(int index, const char* caption, int left, int width) {
    return {.kind = Kind::Label, .name = "Label16", .index = index, .caption = caption, .left = left, .top = 840,
            .width = width, .height = 375, .in = {"Frame5"}, .back = kLightGreen, .align = Align::Center};
}

}  // namespace

// Built once, on the first call, as a function-local static; every later call returns the same
// object. The controls keep the order in which they are listed, so Label9(1) comes before
// Label9(0).
const FormDesign& Form4Design() {
    // The quiz boards are taken straight from quest::kQuiz, so editing a question's board there
    // also changes its design caption here.
    static const FormDesign design{
        .name = Form4::kName,
        .caption = "モコウクエスト2(痛ぅ）　称号をゲットだにょ！ ルーレットで番号をそろえて、「攻撃」だにょ！！！",
        .width = 11340,
        .height = 8445,
        .back = kLightGrey,
        .picture = ":/quest_bg.svg",
        .font = kMincho9,
        .controls = {
            // The enemy ぷにるん and its values.
            {.kind = Kind::Image, .name = "Image2",
             .left = 5160, .top = 120, .width = 1785, .height = 1680, .picture = ":/delinquent.svg",
             .accessibleName = "ぷにるん"},
            {.kind = Kind::Label, .name = "Label9", .index = 1, .caption = "僕、ぷにるん！！！",
             .left = 5280, .top = 1800, .width = 1935, .height = 375, .font = kMincho12Bold},
            Value("Label1", "L1", 4440, 120),
            Heading(1, "体力", 4440, 600),
            Value("Label2", "L2", 4440, 1080),
            Heading(2, "攻撃力", 4440, 1560),
            // The ticket and the harp.
            {.kind = Kind::Label, .name = "Label14", .caption = "茂古の券",
             .left = 2400, .top = 360, .width = 1695, .height = 495, .font = kMincho18, .back = kPaleYellow,
             .align = Align::Center, .border = true},
            {.kind = Kind::Label, .name = "Label18", .caption = "茂古の竪",
             .left = 2400, .top = 1080, .width = 1695, .height = 495, .font = kMincho18Bold, .back = kPaleYellow,
             .align = Align::Center, .border = true},
            // The two sides' lines.
            {.kind = Kind::Label, .name = "Label5", .caption = "なにぬねにょ！！！！",
             .left = 2640, .top = 2040, .width = 4335, .height = 495, .font = kMincho12Bold, .back = kWhite,
             .border = true},
            {.kind = Kind::Label, .name = "Label6", .caption = "うきょきょきょきょ！！",
             .left = 2160, .top = 2640, .width = 4335, .height = 495, .font = kMincho12Bold, .back = kWhite,
             .border = true},
            // The hero 勇者ピヨダン and his values.
            {.kind = Kind::Image, .name = "Image3",
             .left = 1560, .top = 3120, .width = 1740, .height = 1620, .picture = ":/quest_hero.svg",
             .labelledBy = {"Label9", 0}},
            {.kind = Kind::Label, .name = "Label9", .index = 0, .caption = "勇者ピヨダン",
             .left = 1680, .top = 4800, .width = 1455, .height = 375, .font = kMincho12Bold},
            Value("Label3", "L3", 840, 3000),
            Heading(3, "体力", 840, 3480),
            Value("Label4", "L4", 840, 3960),
            Heading(4, "攻撃力", 840, 4440),
            // The second monster プニりん.
            {.kind = Kind::Image, .name = "Image1",
             .left = 120, .top = 5040, .width = 1020, .height = 900, .picture = ":/ghost.svg",
             .accessibleName = "プニりん"},
            {.kind = Kind::Label, .name = "Label17", .caption = "でぃぢゅんちょ！",
             .left = 120, .top = 5880, .width = 1095, .height = 975, .font = kMincho12Bold},
            // Items and the attack.
            {.kind = Kind::CommandButton, .name = "Command4", .caption = "道具（5回まで）",
             .left = 1560, .top = 5280, .width = 1815, .height = 375, .graphical = true},
            {.kind = Kind::ListBox, .name = "List1",
             .left = 1560, .top = 5640, .width = 1815, .height = 960, .labelledBy = {"Command4"}},
            {.kind = Kind::CommandButton, .name = "Command2", .caption = "攻撃",
             .left = 3720, .top = 5880, .width = 3495, .height = 615, .font = kMincho18Bold, .graphical = true,
             .disabledPicture = kMosaic},
            // The roulette's outline.
            Line(0, 3600, 3480, 3840, 0),
            Line(1, 7440, 3480, 0, 3240),
            Line(2, 1320, 6720, 6120, 0),
            Line(3, 1320, 5160, 0, 1560),
            Line(4, 1320, 5160, 2280, 0),
            Line(5, 3600, 3480, 0, 1680),
            // The roulette.
            {.kind = Kind::Label, .name = "Label15", .caption = "数字を揃えよう！（222、555等）",
             .left = 3840, .top = 3600, .width = 3255, .height = 375, .font = kMincho12},
            Wheel(1, "1", 3840),
            Wheel(2, "3", 5040),
            Wheel(3, "5", 6240),
            Spin(1, "ルーレット左", 3720),
            Spin(2, "ルーレット中", 4920),
            Spin(3, "ルーレット右", 6120),
            // The quiz.
            {.kind = Kind::Label, .name = "Label13", .caption = "称号ゲットだにょ！",
             .left = 7560, .top = 120, .width = 3615, .height = 615,
             .font = kMincho18BoldItalic},
            QuizText(1, quest::kQuiz[0].board, 7440, 840, 3735, 1815),
            QuizText(2, quest::kQuiz[1].board, 7320, 840, 3975, 1815),
            QuizText(3, quest::kQuiz[2].board, 7320, 720, 3975, 1935),
            QuizText(4, quest::kUnposedQuestion, 7440, 840, 3735, 1815),
            {.kind = Kind::Label, .name = "Label10", .caption = "Label10",
             .left = 7560, .top = 2760, .width = 3615, .height = 4215, .font = kMincho24,
             .back = kLightGreen},
            RightButton(1), RightButton(2), RightButton(3), RightButton(4),
            WrongButton(1), WrongButton(2), WrongButton(3), WrongButton(4),
            // The title box.
            {.kind = Kind::Frame, .name = "Frame5", .caption = "称号",
             .left = 120, .top = 6960, .width = 11175, .height = 1335, .font = kMincho9Bold},
            Title(1, "芥河賞", 360, 855),
            TitleHint(0, "１１１", 480, 615),
            Title(2, "モココン", 1680, 975),
            TitleHint(1, "２２２", 1920, 615),
            Title(3, "モコ校生クイズ", 3000, 1695),
            TitleHint(2, "３３３", 3480, 615),
            Title(4, "甲モコ園", 5040, 975),
            TitleHint(3, "４４４", 5160, 615),
            Title(6, "マニア大帝", 6600, 1215),
            TitleHint(6, "１？？", 6840, 735),
            Title(7, "N-Ⅰ", 8280, 735),
            TitleHint(7, "？？３", 8280, 735),
            Title(8, "モコ6", 9600, 855),
            TitleHint(8, "？？４", 9600, 735),
        },
    };
    // Callers get a reference to the single static design, which lasts for the whole run and must
    // not be changed.
    return design;
}

}  // namespace pomrin
