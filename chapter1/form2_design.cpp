/*
 * Builds the first-year screen's fixed layout: one FormDesign listing every control with its kind,
 * name, index, caption, place and size, and for nested controls the parent frame by name and
 * index. Controls() appends the groups in a fixed order: the calendar labels, the hints, Frame1
 * with the ability frames, their value labels and the training buttons, the two text boxes with
 * the money labels, then the events, the weekend, the titles and the partners. The names and
 * indices are the ones CampaignScreen and Form2 look up at run time, so renaming or renumbering
 * one here breaks those lookups.
 */
#include "chapter1/form2.h"

namespace pomrin {
namespace {

// Every font in the design is Mincho: kHuge for the month and weekday, the ability, money and
// affection values; kLarge for the two box tags; kMedium for the calendar line, boxes, titles and
// partner names; kWeekend for the activity buttons. All other controls take the form's own font.
constexpr FontSpec kHuge{Face::Mincho, 20.25};
constexpr FontSpec kLarge{Face::Mincho, 14.25};
constexpr FontSpec kMedium{Face::Mincho, 12};
constexpr FontSpec kWeekend{Face::Mincho, 9.75};

// Serves both the ability frames and the training buttons, so frame k and Command1(k+1) always
// read the same.
const char* const kAbilities[7] = {"文系学問", "理系学問", "雑学", "筋トレ", "スタイル", "運", "美術"};

// One frame per ability inside Frame1, its value label inside it, and the
// training button under the frame.
void AddAbilities(std::vector<ControlDesign>& controls) {
    // Parallel tables by ability: the left edge of frame k and of its training button.
    constexpr int kFrameLeft[7] = {240, 1920, 3480, 5040, 6600, 8160, 9600};
    constexpr int kButtonLeft[7] = {360, 2040, 3600, 5160, 6720, 8400, 9840};
    for (int k = 0; k < 7; ++k) {
        // Frame2 is indexed 0 to 6 while its value label Label1 and its button Command1 are
        // indexed 1 to 7, so the label's .in names Frame2 by the zero-based k.
        controls.push_back({.kind = Kind::Frame, .name = "Frame2", .index = k, .caption = kAbilities[k],
                            .left = kFrameLeft[k], .top = 240, .width = 1335, .height = 1215, .in = {"Frame1"}});
        // The caption "1" is only the design's; Form2::Initialize sets every ability to 10.
        controls.push_back({.kind = Kind::Label, .name = "Label1", .index = k + 1, .caption = "1",
                            .left = 240, .top = 360, .width = 855, .height = 495, .in = {"Frame2", k},
                            .font = kHuge, .align = Align::Center});
    }
    for (int k = 0; k < 7; ++k)
        controls.push_back({.kind = Kind::CommandButton, .name = "Command1", .index = k + 1, .caption = kAbilities[k],
                            .left = kButtonLeft[k], .top = 2880, .width = 1215, .height = 615, .graphical = true});
}

// Five bordered labels, Label13(0..4), in two columns at the top right of the form.
void AddHints(std::vector<ControlDesign>& controls) {
    struct Hint {
        const char* text;
        int left, top;
    };
    constexpr Hint kHints[5] = {
        {"私を甲子園へ連れて行って。", 6240, 120},  {"この高校、期末テストむずいよ。", 6240, 480},
        {"9/28で、ゲーム終了だよ。", 6240, 840}, {"水族館はオススメ", 8760, 480},
        {"わーたし、あまえんぼー♪", 8760, 840},
    };
    for (int k = 0; k < 5; ++k)
        controls.push_back({.kind = Kind::Label, .name = "Label13", .index = k, .caption = kHints[k].text,
                            .left = kHints[k].left, .top = kHints[k].top, .width = 2295, .height = 255,
                            .border = true});
}

// Command3 takes the event indices 0, 4, 5, 6 and 7 here, leaving 1 to 3 for the dates added in
// AddWeekend. The month table in form2.cpp enables and disables the events by these same indices,
// and 0 is the exam that Form2::Initialize disables at the start.
void AddEvents(std::vector<ControlDesign>& controls) {
    struct Event {
        int index;
        const char* caption;
        int left, width;
    };
    constexpr Event kEvents[5] = {
        {0, "定期試験", 240, 1095},  {4, "合宿", 1440, 1095}, {5, "ヤシムム作戦", 2640, 1335},
        {6, "プール", 4080, 1095}, {7, "水族館", 5280, 1095},
    };
    controls.push_back({.kind = Kind::Frame, .name = "Frame4", .caption = "イベント",
                        .left = 240, .top = 5640, .width = 6495, .height = 1095});
    for (const Event& e : kEvents)
        controls.push_back({.kind = Kind::CommandButton, .name = "Command3", .index = e.index, .caption = e.caption,
                            .left = e.left, .top = 360, .width = e.width, .height = 495, .in = {"Frame4"},
                            .graphical = true});
}

// Command2(1..7) are the weekend activities and Command3(1..3) the dates, all inside Frame3;
// Form2's weekday phase disables both sets each Monday.
void AddWeekend(std::vector<ControlDesign>& controls) {
    struct Place {
        const char* caption;
        int left, top;
    };
    constexpr Place kActivities[7] = {
        {"買い物", 240, 240},  {"犬の散歩", 240, 840}, {"プラモ", 240, 1440}, {"スケート", 240, 2040},
        {"読書", 240, 2640},   {"？", 1680, 2040},    {"バイト", 1680, 2640},
    };
    // In the same order as the partners in AddPartners, so date k belongs to the partner whose
    // affection is Label4(k).
    constexpr Place kDates[3] = {
        {"デート （プニミ）", 1680, 240}, {"デート （マリリン）", 1680, 840}, {"デート （ゴロタマン）", 1680, 1440},
    };
    controls.push_back({.kind = Kind::Frame, .name = "Frame3", .caption = "週末行動",
                        .left = 7800, .top = 3600, .width = 3495, .height = 3255});
    for (int k = 0; k < 7; ++k)
        controls.push_back({.kind = Kind::CommandButton, .name = "Command2", .index = k + 1,
                            .caption = kActivities[k].caption, .left = kActivities[k].left,
                            .top = kActivities[k].top, .width = 1215, .height = 495, .in = {"Frame3"},
                            .font = kWeekend, .graphical = true});
    for (int k = 0; k < 3; ++k)
        controls.push_back({.kind = Kind::CommandButton, .name = "Command3", .index = k + 1,
                            .caption = kDates[k].caption, .left = kDates[k].left, .top = kDates[k].top,
                            .width = 1695, .height = 495, .in = {"Frame3"}, .graphical = true});
}

// Nine bordered labels, Label11(1..9), inside Frame5.
void AddTitles(std::vector<ControlDesign>& controls) {
    struct Title {
        const char* caption;
        int left, width;
    };
    constexpr Title kTitles[9] = {
        {"芥河賞", 360, 855},          {"モココン", 1440, 975},  {"モコ校生クイズ", 2520, 1695},
        {"甲モコ園", 4320, 975},       {"ｶｬﾆｰｽﾞ･ﾃﾞﾋﾞｭｰ", 5400, 1695}, {"マニア大帝", 7200, 1335},
        {"N-Ⅰ", 8640, 615},           {"モコ6", 9360, 735},     {"夜王", 10200, 615},
    };
    controls.push_back({.kind = Kind::Frame, .name = "Frame5", .caption = "称号",
                        .left = 240, .top = 6960, .width = 11055, .height = 975});
    for (int k = 0; k < 9; ++k)
        controls.push_back({.kind = Kind::Label, .name = "Label11", .index = k + 1, .caption = kTitles[k].caption,
                            .left = kTitles[k].left, .top = 360, .width = kTitles[k].width, .height = 375,
                            .in = {"Frame5"}, .font = kMedium, .border = true});
}

// Each partner gets a picture, a name label, an affection frame Frame6(k) and inside it the value
// label Label4(k+1); frameTop places that frame beside the partner.
void AddPartners(std::vector<ControlDesign>& controls) {
    struct Partner {
        const char* picture;
        int pictureLeft, pictureTop, pictureWidth, pictureHeight;
        const char* nameLabel;
        const char* name;
        int nameLeft, nameTop, nameWidth;
        int frameTop;
    };
    // The pictures are Qt resource paths, starting ":/", so they come from the program's
    // compiled-in resources rather than from files on disk.
    constexpr Partner kPartners[3] = {
        {":/punimi.svg", 11400, 240, 1815, 1695, "Label8", "ローズぷにみ", 11640, 2040, 1455, 840},
        {":/marilyn.svg", 11400, 2760, 1815, 1815, "Label10", "丘まりりん", 11760, 4680, 1095, 3480},
        {":/gorotaman.svg", 11520, 5280, 1455, 1335, "Label12", "ゴロタマン", 11640, 6720, 1215, 5520},
    };
    constexpr const char* kPictures[3] = {"Picture1", "Picture2", "Picture3"};
    for (int k = 0; k < 3; ++k) {
        const Partner& p = kPartners[k];
        controls.push_back({.kind = Kind::PictureBox, .name = kPictures[k], .left = p.pictureLeft,
                            .top = p.pictureTop, .width = p.pictureWidth, .height = p.pictureHeight,
                            .picture = p.picture});
        controls.push_back({.kind = Kind::Label, .name = p.nameLabel, .caption = p.name, .left = p.nameLeft,
                            .top = p.nameTop, .width = p.nameWidth, .height = 375, .font = kMedium});
        controls.push_back({.kind = Kind::Frame, .name = "Frame6", .index = k, .caption = "好感度",
                            .left = 13320, .top = p.frameTop, .width = 1095, .height = 975});
        // Affection starts at 1; TimeProceed reads it as a number and opens the partner's date at
        // the weekend only once it is above the chapter's threshold of 7.
        controls.push_back({.kind = Kind::Label, .name = "Label4", .index = k + 1, .caption = "1",
                            .left = 120, .top = 360, .width = 855, .height = 495, .in = {"Frame6", k},
                            .font = kHuge, .align = Align::Center});
    }
}

std::vector<ControlDesign> Controls() {
    // The Label2 captions are placeholders: StartCalendar overwrites all three with the month, the
    // calendar line and the weekday.
    std::vector<ControlDesign> controls = {
        {.kind = Kind::Label, .name = "Label2", .index = 1, .caption = "月",
         .left = 360, .top = 240, .width = 975, .height = 735, .font = kHuge},
        {.kind = Kind::Label, .name = "Label2", .index = 2, .caption = "Label2(2)",
         .left = 1560, .top = 480, .width = 3015, .height = 495, .font = kMedium},
        {.kind = Kind::Label, .name = "Label2", .index = 3, .caption = "曜日",
         .left = 4920, .top = 240, .width = 975, .height = 735, .font = kHuge},
    };
    AddHints(controls);
    // Frame1 is pushed before AddAbilities, so every ability frame that names it as its parent
    // comes after it in the list.
    controls.push_back({.kind = Kind::Frame, .name = "Frame1", .caption = "Frame1",
                        .left = 120, .top = 1200, .width = 11175, .height = 1575});
    AddAbilities(controls);
    controls.insert(controls.end(), {
        {.kind = Kind::Label, .name = "Label5", .caption = "人",
         .left = 120, .top = 3840, .width = 495, .height = 495, .font = kLarge},
        {.kind = Kind::TextBox, .name = "Text1", .caption = "Text1",
         .left = 720, .top = 3840, .width = 5655, .height = 615, .font = kMedium},
        {.kind = Kind::Label, .name = "Label6", .caption = "噂",
         .left = 120, .top = 4800, .width = 495, .height = 495, .font = kLarge},
        {.kind = Kind::TextBox, .name = "Text2", .caption = "Text2",
         .left = 720, .top = 4800, .width = 6375, .height = 615, .font = kMedium},
        {.kind = Kind::Label, .name = "Label7", .caption = "所持金",
         .left = 6840, .top = 3720, .width = 855, .height = 375, .align = Align::Right},
        {.kind = Kind::Label, .name = "Label3", .caption = "0",
         .left = 6480, .top = 4200, .width = 1215, .height = 495, .font = kHuge, .align = Align::Right},
        {.kind = Kind::Label, .name = "Label9", .caption = "G",
         .left = 7200, .top = 4800, .width = 495, .height = 375, .align = Align::Right},
    });
    AddEvents(controls);
    AddWeekend(controls);
    AddTitles(controls);
    AddPartners(controls);
    return controls;
}

}  // namespace

// The design is built on the first call and kept for the program's life, so Controls() runs once
// and the reference each Form2 is given stays valid.
const FormDesign& Form2Design() {
    static const FormDesign design{
        .name = "Form2",
        .caption = "ポムリン学園 - 麗しの1年生",
        .width = 14445,
        .height = 7980,
        .back = 0x00FFC0FF,
        .font = {Face::Mincho, 9},
        .controls = Controls(),
    };
    return design;
}

}  // namespace pomrin
