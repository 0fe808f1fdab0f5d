/*
 * Builds the title screen: a fixed design table of labels, three vertical lines, a portrait and
 * two graphical start buttons, plus the click handlers bound to those buttons by name. The
 * constructor hands Form the shared static design and the handler table; Initialize zeroes the
 * shared MocoPoint, and each button unloads the title before opening its chapter through the app.
 */
#include "title/title_screen.h"

#include "links/openers.h"
#include "shell/fonts.h"
#include "shell/module1.h"

namespace pomrin {

using namespace fonts;

// Built on the first call as a function-local static, so every caller gets the same design by
// reference; places and sizes are in twips, which the page divides by 15 for pixels.
const FormDesign& Form1Design() {
    // Entries sharing a name with distinct indexes, such as Label2 0 to 2 and Line2 0 to 2, form
    // one control array; a width of 0 makes each Line2 a vertical stroke.
    static const FormDesign design{
        .name = Form1::kName,
        .caption = "ポムリン学園 ver.2  (ver.1も同梱）",
        .width = 6465,
        .height = 5205,
        .back = 0x00FFC0FF,
        .font = kMincho9,
        .controls = {
            {.kind = Kind::Label, .name = "Label1", .caption = "ポムリン学園",
             .left = 1560, .top = 240, .width = 3975, .height = 855, .font = kMincho36Bold},
            {.kind = Kind::Label, .name = "Label2", .index = 0, .caption = "パッション　フォー　エクストリーム・ラブ",
             .left = 2280, .top = 1320, .width = 3255, .height = 375},
            {.kind = Kind::Label, .name = "Label2", .index = 1, .caption = "パッション　フォー　プリンス　ウィズ　ホワイトホース。",
             .left = 1080, .top = 1920, .width = 4455, .height = 375},
            {.kind = Kind::Label, .name = "Label2", .index = 2, .caption = "パッション　フォー　シークレット・ラブ。",
             .left = 2160, .top = 2520, .width = 3375, .height = 375},
            {.kind = Kind::Line, .name = "Line2", .index = 0, .left = 5760, .top = 240, .width = 0, .height = 3720,
             .fore = 0x00FF80FF, .lineWidth = 5},
            {.kind = Kind::Line, .name = "Line2", .index = 1, .left = 6000, .top = 1200, .width = 0, .height = 2760,
             .fore = 0x00FF80FF, .lineWidth = 5},
            {.kind = Kind::Line, .name = "Line2", .index = 2, .left = 6240, .top = 2160, .width = 0, .height = 1800,
             .fore = 0x00FF80FF, .lineWidth = 5},
            {.kind = Kind::PictureBox, .name = "Picture1",
             .left = 240, .top = 2760, .width = 1815, .height = 1695, .picture = ":/punimi.svg",
             .accessibleName = "ローズぷにみ"},
            {.kind = Kind::CommandButton, .name = "Command1", .caption = "Ver.1　スタート",
             .left = 2400, .top = 3120, .width = 1455, .height = 855, .graphical = true},
            {.kind = Kind::CommandButton, .name = "Command2", .caption = "Ver.2 スタート",
             .left = 4200, .top = 3120, .width = 1335, .height = 855, .graphical = true},
            {.kind = Kind::Label, .name = "Label3", .index = 0, .caption = "麗しの1年生",
             .left = 2400, .top = 4080, .width = 1455, .height = 375, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label3", .index = 1, .caption = "混沌の2年生",
             .left = 4200, .top = 4080, .width = 1335, .height = 375, .align = Align::Center},
            {.kind = Kind::Label, .name = "Label4", .index = 1, .caption = "presented by ぷにるん工房",
             .left = 3480, .top = 4560, .width = 2775, .height = 375, .font = kGothic11_25},
        },
    };
    return design;
}

// Binds each button to its handler by the control's name, which must match an entry of the design
// table.
std::vector<Binding> Form1::Handlers() {
    return {
        On("Command1", &Form1::Command1_Click),
        On("Command2", &Form1::Command2_Click),
    };
}

Form1::Form1(App& app) : Form(app, Form1Design(), Handlers()) {}

void Form1::Initialize() { Shared().MocoPoint = 0; }

// The title unloads itself first, then OpenFirstYear is called with the app.
void Form1::Command1_Click() {
    Unload();
    OpenFirstYear(app_);
}

// Same order, handing over to OpenSecondYear.
void Form1::Command2_Click() {
    Unload();
    OpenSecondYear(app_);
}

}  // namespace pomrin
