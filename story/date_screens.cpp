/*
 * Holds the two date windows' designs and opens one of them with chosen portraits and a story.
 * Form5 and Form6 share DateScreen, which is told how many Picture1 entries its design has.
 * OpenDate picks the window, and Open sets each portrait's visibility, tells the story through
 * Tell and shows the screen.
 */
#include "story/date_screens.h"

#include <algorithm>

#include "links/openers.h"
#include "shell/app.h"

namespace pomrin {

const FormDesign& Form5Design() {
    // Built on the first call and kept for the run, so every use refers to the same design.
    // Portrait 4 ends at 7440 + 1815 = 9255, past the form width of 9195.
    static const FormDesign design{
        .name = Form5::kName,
        .caption = "ポムリン デート1",
        .width = 9195,
        .height = 6045,
        .picture = ":/date1_bg.svg",
        .controls = {
            {.kind = Kind::PictureBox, .name = "Picture1", .index = 1,
             .left = 1080, .top = 360, .width = 2055, .height = 1935, .picture = ":/taiko.svg",
             .accessibleName = "周防士 鯛子"},
            {.kind = Kind::PictureBox, .name = "Picture1", .index = 2,
             .left = 3480, .top = 360, .width = 2055, .height = 1935, .picture = ":/ratsumi.svg",
             .accessibleName = "古抄 ラツミ"},
            {.kind = Kind::PictureBox, .name = "Picture1", .index = 3,
             .left = 5880, .top = 360, .width = 2055, .height = 1935, .picture = ":/waka.svg",
             .accessibleName = "五月雨 和歌"},
            {.kind = Kind::PictureBox, .name = "Picture1", .index = 4,
             .left = 7440, .top = 2400, .width = 1815, .height = 1695, .picture = ":/punimi.svg",
             .overhangs = true,  // past the window's right edge, as designed
             .accessibleName = "ローズぷにみ"},
            {.kind = Kind::TextBox, .name = "Text1", .caption = "Text1",
             .left = 1320, .top = 2400, .width = 6135, .height = 2775, .multiline = true, .accessibleName = "デートの物語"},
            {.kind = Kind::CommandButton, .name = "Command1", .caption = "デート終了",
             .left = 720, .top = 5280, .width = 1335, .height = 615, .back = kLightYellow, .graphical = true},
        },
    };
    return design;
}

const FormDesign& Form6Design() {
    static const FormDesign design{
        .name = Form6::kName,
        .caption = "ポムリン -デート2",
        .width = 8355,
        .height = 6090,
        .picture = ":/date2_bg.svg",
        .controls = {
            {.kind = Kind::PictureBox, .name = "Picture1", .index = 1,
             .left = 720, .top = 240, .width = 2055, .height = 1935, .picture = ":/taiko.svg",
             .accessibleName = "周防士 鯛子"},
            {.kind = Kind::PictureBox, .name = "Picture1", .index = 2,
             .left = 3120, .top = 240, .width = 2055, .height = 1935, .picture = ":/ratsumi.svg",
             .accessibleName = "古抄 ラツミ"},
            {.kind = Kind::PictureBox, .name = "Picture1", .index = 3,
             .left = 5520, .top = 240, .width = 2055, .height = 1935, .picture = ":/waka.svg",
             .accessibleName = "五月雨 和歌"},
            {.kind = Kind::TextBox, .name = "Text1", .caption = "Text1",
             .left = 1080, .top = 2400, .width = 6135, .height = 2775, .multiline = true, .accessibleName = "デートの物語"},
            {.kind = Kind::CommandButton, .name = "Command1", .caption = "デート終了",
             .left = 6600, .top = 5280, .width = 1335, .height = 615, .back = kLightYellow, .graphical = true},
        },
    };
    return design;
}

DateScreen::DateScreen(App& app, const FormDesign& design, int portraits)
    : StoryScreen(app, design), portraits_(portraits) {}

// Numbers in the list outside 1 to portraits_ are ignored, and a repeated number changes nothing.
void DateScreen::Open(std::initializer_list<int> portraits, std::span<const std::string_view> story) {
    // C loads an unloaded screen first, which puts every control back to its design value.
    // Visibility is therefore set after that load and before Tell and Show. Opening Form6 with {1,
    // 3} shows Picture1(1) and Picture1(3) and hides Picture1(2).
    for (int p = 1; p <= portraits_; ++p)
        C("Picture1", p).Visible = std::find(portraits.begin(), portraits.end(), p) != portraits.end();
    Tell(story);
    Show();
}

// "デート終了" closes the date and brings the hub forward.
Form5::Form5(App& app) : DateScreen(app, Form5Design(), 4) {}
// The counts 4 and 3 must match the number of Picture1 entries in each design, since Open asks for
// Picture1(1) through Picture1(portraits_).
Form6::Form6(App& app) : DateScreen(app, Form6Design(), 3) {}

void OpenDate(App& app, DateWindow window, std::initializer_list<int> portraits,
              std::span<const std::string_view> story) {
    // The cast gives both branches the common type DateScreen&, which a conditional between Form5&
    // and Form6& would not find on its own. Any window other than First opens Form6.
    DateScreen& date = window == DateWindow::First ? static_cast<DateScreen&>(app.Screen<Form5>())
                                                   : app.Screen<Form6>();
    date.Open(portraits, story);
}

}  // namespace pomrin
