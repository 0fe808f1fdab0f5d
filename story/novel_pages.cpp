/*
 * Builds the three pages of the prize novel. Each page's design is a static FormDesign made on
 * first call, with a paper-coloured multiline Text1 and a graphical Command1. Each page class
 * hands its design and the next page's name to StoryScreen. Loading a page passes its passage's
 * pieces to Tell, which rewrites Text1. The button unloads the page and shows the next one; the
 * third page, given no name, shows the hub. OpenNovel is the way in: it hides the caller, then
 * shows the first page.
 */
#include "story/novel_pages.h"

#include "links/openers.h"
#include "shell/app.h"
#include "shell/fonts.h"
#include "story/novel_text.h"

namespace pomrin {

using namespace fonts;

namespace {
// One caption shared by all three pages, so each window reads the same title.
constexpr const char* kNovelCaption = "懸賞に当たった賞品ーライトノベル";
// The title screen's pink around a page of warm paper; the buttons are the
// game's light yellow ones, all three at 18 pt.
constexpr Colour kPink = 0x00FFC0FF;
constexpr Colour kPaper = 0x00EEF8FF;
}  // namespace

const FormDesign& Form20Design() {
    // Built once on first call; the returned reference stays valid for the rest of the run.
    static const FormDesign design{
        .name = Form20::kName,
        .caption = kNovelCaption,
        .width = 7170,
        .height = 6345,
        .back = kPink,
        .font = kPGothic9,
        .controls = {
            {.kind = Kind::TextBox, .name = "Text1", .caption = "Text1",
             .left = 360, .top = 240, .width = 6495, .height = 4815, .font = kPGothic9, .back = kPaper,
             .multiline = true, .accessibleName = "ライトノベル"},
            {.kind = Kind::CommandButton, .name = "Command1", .caption = "次へ",
             .left = 5040, .top = 5160, .width = 1815, .height = 960, .font = kPGothic18, .graphical = true},
        },
    };
    return design;
}

const FormDesign& Form21Design() {
    static const FormDesign design{
        .name = Form21::kName,
        .caption = kNovelCaption,
        .width = 6495,
        .height = 5910,
        .back = kPink,
        .font = kPGothic9,
        .controls = {
            {.kind = Kind::TextBox, .name = "Text1", .caption = "Text1",
             .left = 360, .top = 120, .width = 5895, .height = 4695, .back = kPaper,
             .multiline = true, .accessibleName = "ライトノベル"},
            {.kind = Kind::CommandButton, .name = "Command1", .caption = "次へ",
             .left = 4560, .top = 4920, .width = 1695, .height = 855, .font = kPGothic18, .graphical = true},
        },
    };
    return design;
}

// The third page has a shorter text box with three Label1 lines indexed 0 to 2 beneath it, and its
// button's caption names the return rather than 次へ.
const FormDesign& Form22Design() {
    static const FormDesign design{
        .name = Form22::kName,
        .caption = kNovelCaption,
        .width = 7050,
        .height = 7470,
        .back = kPink,
        .font = kPGothic9,
        .controls = {
            {.kind = Kind::TextBox, .name = "Text1", .caption = "Text1",
             .left = 360, .top = 120, .width = 6135, .height = 4095, .back = kPaper,
             .multiline = true, .accessibleName = "ライトノベル"},
            {.kind = Kind::Label, .name = "Label1", .index = 0, .caption = "シゲミさんを取り巻く、アンビリーバブルな恋の展開！",
             .left = 360, .top = 4440, .width = 4935, .height = 375},
            {.kind = Kind::Label, .name = "Label1", .index = 1, .caption = "カギを握るのは、やはりナギサちゃんなのかもしれない！",
             .left = 360, .top = 4920, .width = 4935, .height = 375},
            {.kind = Kind::Label, .name = "Label1", .index = 2, .caption = "次回Ver.3にて、衝撃の展開に！！！",
             .left = 360, .top = 5400, .width = 4935, .height = 375},
            {.kind = Kind::CommandButton, .name = "Command1", .caption = "ポムリンへ戻る",
             .left = 4800, .top = 5760, .width = 1575, .height = 975, .font = kPGothic18, .graphical = true},
        },
    };
    return design;
}

// Each page's button leads on: 20 to 21, 21 to 22, 22 back to the chapter.
Form20::Form20(App& app) : StoryScreen(app, Form20Design(), Form21::kName) {}
Form21::Form21(App& app) : StoryScreen(app, Form21Design(), Form22::kName) {}
// Given no next name, the inherited button falls back to the app's hub name.
Form22::Form22(App& app) : StoryScreen(app, Form22Design()) {}

// Tell writes the first piece over Text1's old text, so a page loaded again shows its passage
// once, not twice.
void Form20::Load() { Tell(story::kNovelPage1); }
void Form21::Load() { Tell(story::kNovelPage2); }
void Form22::Load() { Tell(story::kNovelPage3); }

void OpenNovel(App& app, Form& leaving) {
    leaving.Hide();
    app.Screen<Form20>().Show();
}

}  // namespace pomrin
