// What a screen reader gets from the windows, read through Qt's
// accessibility interfaces: every control of every screen with its role and
// name, text boxes with their text and caret, the events a typed edit
// raises, and a message box announced with its message.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/screens.h"
#include "qt/edit_box.h"
#include "qt/form_window.h"
#include "qt/look.h"
#include "qt/message_box.h"
#include "shell/accessible_name.h"

namespace pomrin {
namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    AccessibilityTest() { qt::UseGameLook(); }
    int argc = 1;
    char name[7] = "pomrin";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
};

// Every object a screen reader reaches from an interface, depth first.
void Walk(QAccessibleInterface* node, std::map<QObject*, QAccessibleInterface*>& reached) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(node->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), node->object());
        reached[child->object()] = child;
        Walk(child, reached);
    }
}

QAccessible::Role RoleFor(Kind kind) {
    switch (kind) {
        case Kind::Label: return QAccessible::StaticText;
        case Kind::CommandButton: return QAccessible::Button;
        case Kind::TextBox: return QAccessible::EditableText;
        case Kind::Frame: return QAccessible::Grouping;
        case Kind::PictureBox:
        case Kind::Image: return QAccessible::Graphic;
        case Kind::CheckBox: return QAccessible::CheckBox;
        case Kind::ListBox: return QAccessible::List;
        case Kind::Line:
        case Kind::Shape: break;
    }
    return QAccessible::NoRole;
}

// The names a sighted player reads beside the boxes, lists and pictures
// ("" : left out of the tree).
const std::map<std::string, std::string> kNames = {
    {"Form1.Picture1", "ローズぷにみ"},
    {"Form2.Text1", "人"},
    {"Form2.Text2", "噂"},
    {"Form2.Picture1", "ローズぷにみ"},
    {"Form2.Picture2", "丘まりりん"},
    {"Form2.Picture3", "ゴロタマン"},
    {"Form3.Text1", "人"},
    {"Form3.Text2", "台詞"},
    {"Form3.Picture1", "周防士 鯛子"},
    {"Form3.Picture2", "古抄 ラツミ"},
    {"Form3.Picture3", "五月雨 和歌"},
    {"Form4.List1", "道具（5回まで）"},
    {"Form4.Image1", "プニりん"},
    {"Form4.Image2", "ぷにるん"},
    {"Form4.Image3", "勇者ピヨダン"},
    {"Form5.Picture1(1)", "周防士 鯛子"},
    {"Form5.Picture1(2)", "古抄 ラツミ"},
    {"Form5.Picture1(3)", "五月雨 和歌"},
    {"Form5.Picture1(4)", "ローズぷにみ"},
    {"Form5.Text1", "デートの物語"},
    {"Form6.Picture1(1)", "周防士 鯛子"},
    {"Form6.Picture1(2)", "古抄 ラツミ"},
    {"Form6.Picture1(3)", "五月雨 和歌"},
    {"Form6.Text1", "デートの物語"},
    {"Form7.List1", "道具"},
    {"Form7.Image1", "勇者ぷにるん"},
    {"Form7.Image2", "モコモン初号機"},
    {"Form9.Text1", "モコーポイントを注入せよ！"},
    {"Form9.Image1", "やっつけた不良"},
    {"Form9.Image2(1)", "不良"},
    {"Form20.Text1", "ライトノベル"},
    {"Form21.Text1", "ライトノベル"},
    {"Form22.Text1", "ライトノベル"},
    {"Mocoque2.Image1(0)", "自分"},
    {"Mocoque2.Image1(1)", "お化け"},
    {"Mocoque2.Image2(0)", ""},
    {"Mocoque2.Image2(1)", ""},
};

// Every screen's window: the window named by its title; every control the
// design names reachable with its role and name (a caption as shown, a box,
// list or picture by what stands beside it), every line and shape and
// every picture that only decorates out of reach; text boxes with their
// text and the caret at its start.
TEST_F(AccessibilityTest, EveryControlOfEveryScreenReadsAsDesigned) {
    std::set<std::string> checked;
    App app;
    RegisterScreens(app);
    qt::PicturePainter pictures;
    for (const std::string& screen : app.ScreenNames()) {
        Form& form = app.Screen(screen);
        const FormDesign& design = form.Design();
        form.C(design.controls.front().name, design.controls.front().index);  // loads it
        qt::FormWindow window(form, pictures, [](Form&, std::size_t) {}, [](Form&) {});
        window.SyncFromModel();
        QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->role(), QAccessible::Window) << screen;
        EXPECT_EQ(top->text(QAccessible::Name).toStdString(), design.caption) << screen;
        std::map<QObject*, QAccessibleInterface*> reached;
        Walk(top, reached);

        const auto controls = form.Controls();
        for (std::size_t i = 0; i < design.controls.size(); ++i) {
            const ControlDesign& c = design.controls[i];
            const std::string where = screen + "." + FullName(c.name, c.index);
            QWidget* widget = window.WidgetFor(controls[i]);
            const auto found = reached.find(widget);
            const auto named = kNames.find(where);
            if (named != kNames.end()) checked.insert(where);
            const bool leftOut = c.kind == Kind::Line || c.kind == Kind::Shape ||
                                 (named != kNames.end() && named->second.empty());
            if (leftOut || AccessibleRoleOf(design, c).hidden) {
                EXPECT_TRUE(leftOut) << where << " is left out of the tree";
                EXPECT_EQ(found, reached.end()) << where << " clutters the tree";
                continue;
            }
            ASSERT_NE(found, reached.end()) << where << " cannot be reached";
            QAccessibleInterface* node = found->second;
            EXPECT_EQ(node->role(), RoleFor(c.kind)) << where;
            const std::string heard = node->text(QAccessible::Name).toStdString();
            const bool captionless = c.kind == Kind::TextBox || c.kind == Kind::ListBox ||
                                     c.kind == Kind::PictureBox || c.kind == Kind::Image;
            if (named != kNames.end()) {
                EXPECT_EQ(heard, named->second) << where;
            } else if (captionless) {
                ADD_FAILURE() << where << " has no name in this table (it reads \"" << heard << "\")";
            } else {
                EXPECT_EQ(heard, controls[i].Caption) << where;
            }
            if (c.kind == Kind::TextBox) {
                QAccessibleTextInterface* text = node->textInterface();
                ASSERT_NE(text, nullptr) << where;
                ASSERT_NE(node->editableTextInterface(), nullptr) << where;
                EXPECT_EQ(node->text(QAccessible::Value).toStdString(), controls[i].Text) << where;
                EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), controls[i].Text) << where;
                EXPECT_EQ(text->cursorPosition(), 0) << where;
                EXPECT_EQ(node->state().multiLine, c.multiline) << where;
                EXPECT_TRUE(node->state().editable) << where;
            }
        }
    }
    for (const auto& [where, name] : kNames) EXPECT_EQ(checked.count(where), 1u) << where << " is no control";
}

// The pixels that a control's focus mark changes by 3:1 or more against
// what they showed without it, the focus come by the keyboard (but with a
// one-line box's text not selected, which would change pixels too).
int MarkedPixels(QWidget* widget, QWidget* elsewhere) {
    widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    elsewhere->setFocus(Qt::OtherFocusReason);
    const QImage before = widget->grab().toImage();
    widget->setFocus(Qt::OtherFocusReason);
    if (!widget->hasFocus()) return -1;
    const QImage after = widget->grab().toImage();
    int marked = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (qt::Contrast(after.pixelColor(x, y), before.pixelColor(x, y)) >= 3) ++marked;
    return marked;
}

// Wherever the focus rests, on every kind of control of every screen and on
// a message box's OK, its mark stands out 3:1 or more from what it covers,
// over at least half a round of the control.
TEST_F(AccessibilityTest, FocusMarksStandOutThreeToOne) {
    App app;
    RegisterScreens(app);
    qt::PicturePainter pictures;
    std::set<std::string> kinds;
    for (const std::string& screen : app.ScreenNames()) {
        Form& form = app.Screen(screen);
        form.C(form.Design().controls.front().name, form.Design().controls.front().index);  // loads it
        qt::FormWindow window(form, pictures, [](Form&, std::size_t) {}, [](Form&) {});
        window.SyncFromModel();
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << screen;
        std::vector<QWidget*> focusable;
        for (QWidget* widget : window.findChildren<QWidget*>())
            if (widget->focusPolicy() & Qt::TabFocus && !widget->isHidden() && widget->parentWidget()->isVisible())
                focusable.push_back(widget);
        if (focusable.size() < 2) continue;
        for (std::size_t i = 0; i < focusable.size(); ++i) {
            QWidget* widget = focusable[i];
            widget->setEnabled(true);
            const int marked = MarkedPixels(widget, focusable[(i + 1) % focusable.size()]);
            EXPECT_GE(marked, (widget->width() + widget->height()) / 2)
                << screen << "." << widget->objectName().toStdString() << " (" << widget->metaObject()->className()
                << ")";
            kinds.insert(widget->metaObject()->className());
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"QCheckBox", "QListWidget", "QPushButton", "QWidget"}));

    qt::MessageDialog box(nullptr, QStringLiteral("能力値1アップ"));
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    auto* ok = box.findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_GE(MarkedPixels(ok, box.TextArea()), (ok->width() + ok->height()) / 2);
}

struct Heard {
    QAccessible::Event type;
    int position;
    QString text;
    bool operator==(const Heard&) const = default;
};

void PrintTo(const Heard& h, std::ostream* out) {
    *out << "{" << static_cast<int>(h.type) << ", " << h.position << ", \"" << h.text.toStdString() << "\"}";
}

std::vector<Heard>* heard = nullptr;

void Listen(QAccessibleEvent* event) {
    if (!heard) return;
    switch (event->type()) {
        case QAccessible::TextInserted: {
            auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            heard->push_back({event->type(), inserted->changePosition(), inserted->textInserted()});
            break;
        }
        case QAccessible::TextRemoved: {
            auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            heard->push_back({event->type(), removed->changePosition(), removed->textRemoved()});
            break;
        }
        case QAccessible::TextSelectionChanged: {
            auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
            heard->push_back({event->type(), selection->selectionStart(),
                              QString::number(selection->selectionEnd())});
            break;
        }
        case QAccessible::TextCaretMoved:
            heard->push_back({event->type(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), {}});
            break;
        case QAccessible::Alert: heard->push_back({event->type(), 0, {}}); break;
        default: break;
    }
}

// Sees what the windows tell a screen reader while it lives. Qt tells
// nothing while no screen reader listens: the offscreen platform has no
// accessibility bus, and AccessibilityEventsOnXvfb runs these tests on an
// X server whose bus Qt speaks to (POMRIN_ACCESSIBILITY_BUS set).
class Listening {
public:
    Listening() : before_(QAccessible::installUpdateHandler(Listen)) { heard = &events; }
    ~Listening() {
        heard = nullptr;
        QAccessible::installUpdateHandler(before_);
    }
    // Whether a screen reader could listen, the bus given time to answer.
    static bool Possible() {
        if (!qEnvironmentVariableIsSet("POMRIN_ACCESSIBILITY_BUS")) return QAccessible::isActive();
        return QTest::qWaitFor([] { return QAccessible::isActive(); }, 30000);
    }
    std::vector<Heard> Take() { return std::exchange(events, {}); }
    std::vector<Heard> events;

private:
    QAccessible::UpdateHandler before_;
};

#define NEEDS_A_LISTENER()                                                                          \
    if (!Listening::Possible()) {                                                                   \
        if (qEnvironmentVariableIsSet("POMRIN_ACCESSIBILITY_BUS")) FAIL() << "Qt does not speak to the bus"; \
        GTEST_SKIP() << "no accessibility bus here (AccessibilityEventsOnXvfb runs this)";            \
    }

// Typing, moving the caret, selecting and deleting each tell what changed
// and where the caret stands; the game's own text tells the old text gone
// and the new one in; a screen reader's own edit goes in as typing does,
// and not while the box is disabled.
TEST_F(AccessibilityTest, EditsAndCaretMovesAreTold) {
    NEEDS_A_LISTENER();
    qt::EditBox box(false, nullptr);
    box.resize(200, 30);
    box.show();
    box.setFocus();
    Listening listening;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(node, nullptr);
    QAccessibleTextInterface* text = node->textInterface();
    QAccessibleEditableTextInterface* editable = node->editableTextInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(editable, nullptr);
    const auto Ins = QAccessible::TextInserted, Rem = QAccessible::TextRemoved, Car = QAccessible::TextCaretMoved,
               Sel = QAccessible::TextSelectionChanged;

    QTest::keyClicks(&box, "abc");
    EXPECT_EQ(listening.Take(), (std::vector<Heard>{{Ins, 0, "a"}, {Car, 1, {}}, {Ins, 1, "b"}, {Car, 2, {}},
                                                   {Ins, 2, "c"}, {Car, 3, {}}}));
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(listening.Take(), (std::vector<Heard>{{Car, 2, {}}, {Rem, 1, "b"}, {Car, 1, {}}}));
    EXPECT_EQ(node->text(QAccessible::Value), "ac");
    EXPECT_EQ(text->cursorPosition(), 1);

    QTest::keyClick(&box, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(listening.Take(), (std::vector<Heard>{{Car, 2, {}}, {Sel, 1, "2"}}));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 2));
    QTest::keyClicks(&box, "x");
    EXPECT_EQ(listening.Take(), (std::vector<Heard>{{Rem, 1, "c"}, {Ins, 1, "x"}, {Sel, -1, "-1"}}));

    editable->insertText(0, "z");
    EXPECT_EQ(box.Text(), "zax");
    EXPECT_EQ(listening.Take(), (std::vector<Heard>{{Ins, 0, "z"}, {Car, 1, {}}}));

    box.SetText("new", 0);
    EXPECT_EQ(listening.Take(), (std::vector<Heard>{{Rem, 0, "zax"}, {Ins, 0, "new"}, {Car, 0, {}}}));

    box.setEnabled(false);
    EXPECT_TRUE(node->state().readOnly);
    EXPECT_FALSE(node->state().editable);
    editable->deleteText(0, 3);
    EXPECT_EQ(box.Text(), "new");
}

// A message box is an alert named by its window's title, told as it opens,
// whose text is its message.
TEST_F(AccessibilityTest, MessageBoxIsAnnouncedWithItsText) {
    NEEDS_A_LISTENER();
    Listening listening;
    const QString message = QStringLiteral("能力値1アップ");
    qt::MessageDialog box(nullptr, message);
    box.show();
    EXPECT_EQ(listening.Take(), (std::vector<Heard>{{QAccessible::Alert, 0, {}}}));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::AlertMessage);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("ポムリン学園"));
    EXPECT_EQ(node->text(QAccessible::Description), message);
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(box.TextArea());
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(node->indexOfChild(said), 0);
    EXPECT_EQ(said->role(), QAccessible::StaticText);
    ASSERT_NE(said->textInterface(), nullptr);
    EXPECT_EQ(said->textInterface()->text(0, said->textInterface()->characterCount()), message);
    EXPECT_EQ(said->text(QAccessible::Name), message);
}

}  // namespace
}  // namespace pomrin
