/*
 * Builds the probe screen that the window tests drive. Its fixed design stacks buttons, an image,
 * labels, a line and a shape for the stacking and drawing checks, and adds a list, a check box and
 * a text box that the handlers edit, report and toggle. Each handler either shows a message box,
 * changes a control, or unloads the screen and then shows either itself again or Probe2.
 * RegisterProbeScreens makes Probe the entry screen and gives the app a factory for each screen.
 */
#include "tests/probe/probe_screen.h"

#include <memory>
#include <string>

#include "shell/numtext.h"

namespace pomrin::testing {
namespace {

constexpr Colour kRed = 0x000000FF;
constexpr Colour kGreen = 0x0000FF00;

// Buttons come first where lightweight controls lie over them, so that
// stacking by kind, not by table order, is what the tests see.
const FormDesign& ProbeDesign() {
    // Built once on the first call, so every Probe shares one design and the returned reference
    // stays valid. Command1, Image1 and Label1 share one rectangle, as do both elements of
    // Command2, of which only index 1 is graphical. Line1 crosses that rectangle at top 1380.
    static const FormDesign design{
        .name = "Probe",
        .caption = "試験画面",
        .width = 6000,
        .height = 5400,
        .back = 0x00C0C0C0,
        .font = {Face::Mincho, 9},
        .controls = {
            {.kind = Kind::CommandButton, .name = "Command1", .caption = "下の釦",
             .left = 240, .top = 240, .width = 1500, .height = 600},
            {.kind = Kind::Image, .name = "Image1", .left = 240, .top = 240, .width = 1500, .height = 600,
             .picture = ":/probe/red.svg"},
            {.kind = Kind::Label, .name = "Label1", .caption = "上の文字",
             .left = 240, .top = 240, .width = 1500, .height = 600, .back = kGreen},
            {.kind = Kind::CommandButton, .name = "Command2", .index = 0, .caption = "下",
             .left = 2040, .top = 1080, .width = 1500, .height = 600},
            {.kind = Kind::CommandButton, .name = "Command2", .index = 1, .caption = "上",
             .left = 2040, .top = 1080, .width = 1500, .height = 600, .graphical = true},
            {.kind = Kind::Line, .name = "Line1", .left = 1920, .top = 1380, .width = 1740, .height = 0,
             .fore = kRed, .lineWidth = 3},
            {.kind = Kind::Shape, .name = "Shape1", .left = 2040, .top = 240, .width = 1500, .height = 600,
             .fore = kRed, .back = kGreen, .lineWidth = 3},
            {.kind = Kind::CommandButton, .name = "Command3", .left = 240, .top = 1080, .width = 1500,
             .height = 600, .graphical = true, .picture = ":/probe/red.svg",
             .disabledPicture = ":/probe/blue.svg"},
            {.kind = Kind::CommandButton, .name = "Command13", .caption = "回転", .left = 3840, .top = 1080,
             .width = 1500, .height = 600, .enabled = false, .graphical = true,
             .disabledPicture = ":/probe/blue.svg"},
            {.kind = Kind::Label, .name = "Label2", .caption = "称号", .left = 240, .top = 1920, .width = 1200,
             .height = 375, .font = {Face::Mincho, 12}, .back = 0x00FFFFFF, .border = true},
            {.kind = Kind::Label, .name = "Label3", .caption = "太字斜体", .left = 1680, .top = 1920,
             .width = 2400, .height = 450, .font = {Face::Mincho, 14, true, true}},
            {.kind = Kind::ListBox, .name = "List1", .left = 240, .top = 2520, .width = 1800, .height = 1200},
            {.kind = Kind::CommandButton, .name = "Command4", .caption = "追加",
             .left = 2280, .top = 2520, .width = 900, .height = 375},
            {.kind = Kind::CommandButton, .name = "Command5", .caption = "削除",
             .left = 2280, .top = 2940, .width = 900, .height = 375},
            {.kind = Kind::CommandButton, .name = "Command6", .caption = "全消去",
             .left = 2280, .top = 3360, .width = 900, .height = 375},
            {.kind = Kind::CommandButton, .name = "Command7", .caption = "報告",
             .left = 3360, .top = 2520, .width = 900, .height = 375},
            {.kind = Kind::CheckBox, .name = "Check1", .caption = "チェック",
             .left = 3360, .top = 2940, .width = 1500, .height = 375},
            {.kind = Kind::CommandButton, .name = "Command8", .caption = "切替",
             .left = 3360, .top = 3360, .width = 900, .height = 375},
            {.kind = Kind::TextBox, .name = "Text1", .left = 240, .top = 3840, .width = 3000, .height = 375},
            {.kind = Kind::CommandButton, .name = "Command9", .caption = "読む",
             .left = 3360, .top = 3840, .width = 900, .height = 375},
            {.kind = Kind::CommandButton, .name = "Command10", .caption = "称号",
             .left = 4380, .top = 3840, .width = 900, .height = 375},
            {.kind = Kind::CommandButton, .name = "Command11", .caption = "再読込",
             .left = 240, .top = 4440, .width = 1200, .height = 495},
            {.kind = Kind::CommandButton, .name = "Command12", .caption = "次へ",
             .left = 1560, .top = 4440, .width = 1200, .height = 495},
        },
    };
    return design;
}

// A single label is enough for the screen that Next switches to, and it binds no handlers.
const FormDesign& Probe2Design() {
    static const FormDesign design{
        .name = "Probe2",
        .caption = "次の試験画面",
        .width = 3000,
        .height = 2000,
        .controls = {
            {.kind = Kind::Label, .name = "Label1", .caption = "次", .left = 240, .top = 240, .width = 1200,
             .height = 375},
        },
    };
    return design;
}

class Probe : public Form {
public:
    static constexpr const char* kName = "Probe";
    // Each Probe is built from the shared design and the binding table below.
    explicit Probe(App& app) : Form(app, ProbeDesign(), Handlers()) {}

private:
    // Command2's handler receives the clicked element's index, so its message tells which of the
    // two stacked buttons got the click.
    static std::vector<Binding> Handlers() {
        return {
            On("Command1", &Probe::Command1_Click),   On("Command2", 0, 1, &Probe::Command2_Click),
            On("Command3", &Probe::Command3_Click),   On("Command4", &Probe::AddItem),
            On("Command5", &Probe::RemoveItem),       On("Command6", &Probe::ClearItems),
            On("Command7", &Probe::Report),           On("Command8", &Probe::SwitchEnabled),
            On("Command9", &Probe::ReadText),         On("Command10", &Probe::MarkTitle),
            On("Command11", &Probe::Reload),          On("Command12", &Probe::Next),
        };
    }

    void Command1_Click() { MsgBox("Command1"); }
    void Command2_Click(int index) { MsgBox("Command2(" + FormatInt(index) + ")"); }
    void Command3_Click() { MsgBox("Command3"); }
    void AddItem() {
        Control& list = C("List1");
        // added_ lives in the Form object, not in a control, so the numbering continues after
        // Reload empties the list. Three adds, a reload and one more add give 項目4.
        list.Items.push_back("項目" + FormatInt(++added_));
    }
    void RemoveItem() {
        Control& list = C("List1");
        // A negative ListIndex means nothing is selected, so there is nothing to erase.
        if (list.ListIndex < 0) return;
        list.Items.erase(list.Items.begin() + list.ListIndex);
        // The selection is cleared after erasing, since the old index would now point at the next
        // item or past the end.
        list.ListIndex = -1;
    }
    void ClearItems() {
        Control& list = C("List1");
        list.Items.clear();
        list.ListIndex = -1;
    }
    void Report() {
        const Control& list = C("List1");
        // The count goes in full-width brackets: two items with none selected give 選択なし（2件）.
        const std::string count = "（" + FormatInt(static_cast<long long>(list.Items.size())) + "件）";
        MsgBox(list.ListIndex < 0 ? "選択なし" + count : "選択：" + list.Items[list.ListIndex] + count);
    }
    void SwitchEnabled() {
        // Each click inverts both controls, so two clicks bring back the design's enabled states.
        C("Check1").Enabled = !C("Check1").Enabled;
        C("Command3").Enabled = !C("Command3").Enabled;
    }
    void ReadText() { MsgBox(C("Text1").Text); }
    void MarkTitle() { C("Label2").Mark = 1; }
    void Reload() {
        // Unloading first discards every control change; Show then loads the design afresh and
        // shows it.
        Unload();
        Show();
    }
    void Next() {
        // Probe is unloaded before Probe2 is looked up and shown, so Probe2 replaces it.
        Unload();
        Screen("Probe2").Show();
    }

    // Counts the items ever added, and it survives Reload because it is a member rather than
    // control state.
    int added_ = 0;
};

class Probe2 : public Form {
public:
    static constexpr const char* kName = "Probe2";
    explicit Probe2(App& app) : Form(app, Probe2Design(), {}) {}
};

}  // namespace

void RegisterProbeScreens(App& app) {
    // Probe is the entry screen. The factories run only when a screen is first asked for, each
    // making one screen bound to the app it is given.
    app.SetEntry(Probe::kName);
    app.Register(Probe::kName, [](App& a) { return std::make_unique<Probe>(a); });
    app.Register(Probe2::kName, [](App& a) { return std::make_unique<Probe2>(a); });
}

}  // namespace pomrin::testing
