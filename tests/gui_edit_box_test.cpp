// The windows' text boxes: lines laid out edit by edit come out as a fresh
// layout of the same text would, and keys, the mouse, the input method and
// undo change the text as a player expects, under the boxes' rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "qt/edit_box.h"
#include "qt/look.h"
#include "qt/text_lines.h"
#include "shell/typed_text.h"

namespace pomrin {
namespace {

class EditBoxTest : public ::testing::Test {
protected:
    EditBoxTest() { qt::UseGameLook(); }
    int argc = 1;
    char name[7] = "pomrin";
    char* argv[2] = {name, nullptr};
    QApplication application{argc, argv};
};

using Shape = std::vector<std::tuple<int, int, bool>>;

Shape ShapeOf(const qt::TextLines& lines) {
    Shape shape;
    for (const auto& line : lines.Lines()) shape.emplace_back(line.start, line.length, line.broken);
    return shape;
}

// Random edits anywhere in a text of words, ideographs and line breaks;
// after each one, the wrapped lines are those of the whole text laid out
// afresh, and a one-line box's pieces still hold the text end to end.
TEST_F(EditBoxTest, LinesKeptEditByEditMatchAFreshLayout) {
    const QStringList bits = {QStringLiteral("word "), QStringLiteral("鯛子と海へ行った。"), QStringLiteral("\n"),
                              QStringLiteral("　"), QStringLiteral("a"), QStringLiteral("ポムリン学園"),
                              QStringLiteral("longwordwithoutanyplacetobreakatall")};
    for (const qreal width : {120.0, 0.0}) {  // a wrapping box, then a one-line box
        SCOPED_TRACE(width > 0 ? "wrapping" : "one line");
        const QFont font = QApplication::font();
        std::mt19937 random(7);
        QString text;
        qt::TextLines lines(font, width);
        for (int step = 0; step < 400; ++step) {
            const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
            const int at = pick(static_cast<int>(text.size()) + 1);
            const int removed = pick(4) == 0 ? std::min(pick(40), static_cast<int>(text.size()) - at) : 0;
            QString added;
            for (int n = pick(4); n > 0; --n) added += bits[pick(static_cast<int>(bits.size()))];
            if (width == 0) added.replace(u'\n', u' ');
            text.replace(at, removed, added);
            lines.Edit(text, at, removed, static_cast<int>(added.size()));
            if (width > 0) {
                qt::TextLines fresh(font, width);
                fresh.Reset(text);
                ASSERT_EQ(ShapeOf(lines), ShapeOf(fresh)) << "step " << step << ": " << removed << " removed at " << at;
                continue;
            }
            // A one-line box's pieces cover the text end to end, none long,
            // none empty unless the text is.
            int end = 0;
            for (const auto& piece : lines.Lines()) {
                ASSERT_EQ(piece.start, end) << "step " << step;
                ASSERT_TRUE(piece.length > 0 || text.isEmpty()) << "step " << step;
                ASSERT_LE(piece.length, 256) << "step " << step;
                end += piece.length;
            }
            ASSERT_EQ(end, text.size()) << "step " << step;
        }
    }
}

// What keys do, one case per line: the text, then the box's text after.
TEST_F(EditBoxTest, KeysEditAsAPlayerExpects) {
    qt::EditBox line(false, nullptr), story(true, nullptr);
    int edits = 0;
    line.OnEdited([&] { ++edits; });
    line.resize(200, 24);
    story.resize(200, 120);
    QTest::keyClicks(&line, "abc");
    EXPECT_EQ(line.Text().toStdString(), "abc");
    EXPECT_EQ(edits, 3);
    const struct {
        QKeySequence key;
        const char* after;
    } steps[] = {
        {QKeySequence::MoveToPreviousChar, "abc"}, {Qt::Key_Backspace, "ac"},    {QKeySequence::Delete, "a"},
        {QKeySequence::Undo, "ac"},                {QKeySequence::Undo, "abc"}, {QKeySequence::Undo, ""},
        {QKeySequence::Redo, "abc"},               {QKeySequence::SelectAll, "abc"},
    };
    for (const auto& step : steps) {
        QTest::keySequence(&line, step.key);
        EXPECT_EQ(line.Text().toStdString(), step.after) << step.key.toString().toStdString();
    }
    QTest::keyClicks(&line, "x");
    EXPECT_EQ(line.Text().toStdString(), "x") << "typing replaces the selection";
    QTest::keyClick(&line, Qt::Key_Return);
    EXPECT_EQ(line.Text().toStdString(), "x") << "one line holds no line break";
    QTest::keyClicks(&story, "a");
    QTest::keyClick(&story, Qt::Key_Return);
    QTest::keyClicks(&story, "b");
    EXPECT_EQ(story.Text().toStdString(), "a\nb");
    QTest::keySequence(&story, QKeySequence::MoveToPreviousLine);
    QTest::keyClicks(&story, "c");
    EXPECT_EQ(story.Text().toStdString(), "ac\nb") << "up keeps the caret's place in the line";
}

// An input method's text and a keystroke go in only as far as the box has
// room, a character never cut in two.
TEST_F(EditBoxTest, TypingStopsAtTheBoxLimit) {
    qt::EditBox line(false, nullptr);
    const QString full(static_cast<qsizetype>(kLineBoxLimit) - 1, u'a');
    line.SetText(full, static_cast<int>(full.size()));
    QInputMethodEvent astral(QString(), {});
    astral.setCommitString(QString::fromUtf8("\xF0\x9F\x98\x80"));
    QApplication::sendEvent(&line, &astral);
    EXPECT_EQ(line.Text(), full);
    QInputMethodEvent japanese(QString(), {});
    japanese.setCommitString(QStringLiteral("鯛子"));
    QApplication::sendEvent(&line, &japanese);
    EXPECT_EQ(line.Text(), full + QStringLiteral("鯛"));
    QTest::keyClicks(&line, "b");
    EXPECT_EQ(line.Text().size(), static_cast<qsizetype>(kLineBoxLimit));
}

// A new edit after an undo, of any kind, leaves nothing to redo.
TEST_F(EditBoxTest, ANewEditClearsRedo) {
    const auto commit = [](qt::EditBox& box, const QString& text) {
        QInputMethodEvent event(QString(), {});
        event.setCommitString(text);
        QApplication::sendEvent(&box, &event);
    };
    const struct {
        const char* name;
        std::function<void(qt::EditBox&)> edit;
        const char* after;
    } edits[] = {
        {"a key", [](qt::EditBox& box) { QTest::keyClicks(&box, "!"); }, "hello!"},
        {"backspace", [](qt::EditBox& box) { QTest::keyClick(&box, Qt::Key_Backspace); }, "hell"},
        {"a cut", [](qt::EditBox& box) { QTest::keySequence(&box, QKeySequence::SelectAll);
                                         QTest::keySequence(&box, QKeySequence::Cut); }, ""},
        {"a paste", [](qt::EditBox& box) { QGuiApplication::clipboard()->setText(QStringLiteral("X"));
                                           box.Paste(); }, "helloX"},
        {"an input method", [&](qt::EditBox& box) { commit(box, QStringLiteral("鯛")); }, "hello鯛"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        qt::EditBox line(false, nullptr);
        line.resize(200, 24);
        line.SetText(QStringLiteral("hello"), 5);
        QTest::keyClicks(&line, " world");
        QTest::keySequence(&line, QKeySequence::Undo);
        ASSERT_EQ(line.Text().toStdString(), "hello");
        e.edit(line);
        EXPECT_EQ(line.Text().toStdString(), e.after);
        QTest::keySequence(&line, QKeySequence::Redo);
        EXPECT_EQ(line.Text().toStdString(), e.after) << "redo after a new edit";
    }
}

// What the box tells an input method (through the widget, as Qt asks it).
QVariant Query(const QWidget& box, Qt::InputMethodQuery query) { return box.inputMethodQuery(query); }

// Where the box draws its caret standing at the position: the middle of
// the caret's line, in the box's own coordinates.
QPoint PointOf(qt::EditBox& box, int position) {
    const QString text = box.Text();
    box.SetText(text, position);
    const QRect caret = Query(box, Qt::ImCursorRectangle).toRect();
    box.SetText(text, 0);
    return caret.center();
}

int CaretOf(const qt::EditBox& box) { return Query(box, Qt::ImAbsolutePosition).toInt(); }
std::string SelectionOf(const qt::EditBox& box) {
    return Query(box, Qt::ImCurrentSelection).toString().toStdString();
}

// A click puts the caret where it lands, Shift+click selects up to there,
// a double-click selects the word, in a one-line box and on a wrapped line.
TEST_F(EditBoxTest, TheMousePlacesTheCaretAndSelectsWords) {
    qt::EditBox line(false, nullptr), story(true, nullptr);
    line.resize(300, 24);
    story.resize(120, 120);
    line.SetText(QStringLiteral("hello brave world"), 0);
    story.SetText(QStringLiteral("first line\nsecond words here"), 0);
    for (qt::EditBox* box : {&line, &story}) {
        const int length = static_cast<int>(box->Text().size());
        for (int position : {0, 3, 8, length}) {
            const QPoint at = PointOf(*box, position);
            QTest::mouseClick(box, Qt::LeftButton, {}, at);
            EXPECT_EQ(CaretOf(*box), position) << box->Text().toStdString() << " clicked at " << position;
            EXPECT_EQ(SelectionOf(*box), "");
        }
        const QPoint from = PointOf(*box, 2), to = PointOf(*box, 5);
        QTest::mouseClick(box, Qt::LeftButton, {}, from);
        QTest::mouseClick(box, Qt::LeftButton, Qt::ShiftModifier, to);
        EXPECT_EQ(SelectionOf(*box), box->Text().mid(2, 3).toStdString()) << "shift+click";
    }
    const QPoint brave = PointOf(line, 8), words = PointOf(story, 20);
    QTest::mouseDClick(&line, Qt::LeftButton, {}, brave);
    EXPECT_EQ(SelectionOf(line), "brave");
    QTest::mouseDClick(&story, Qt::LeftButton, {}, words);
    EXPECT_EQ(SelectionOf(story), "words");
}

// The middle button pastes the desktop's selection where it presses. The
// offscreen platform has no selection: the suite runs this on X as well
// (EditBoxMiddleButtonOnX).
TEST_F(EditBoxTest, TheMiddleButtonPastesTheSelectionWhereItPresses) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) GTEST_SKIP() << "no selection offscreen";
    ASSERT_TRUE(clipboard->supportsSelection());
    qt::EditBox line(false, nullptr);
    line.resize(300, 24);
    line.SetText(QStringLiteral("hello world"), 0);
    const QPoint at = PointOf(line, 6);
    clipboard->setText(QStringLiteral("brave "), QClipboard::Selection);
    QTest::mouseClick(&line, Qt::MiddleButton, {}, at);
    EXPECT_EQ(line.Text().toStdString(), "hello brave world");
    EXPECT_EQ(CaretOf(line), 12);
}

// An input method is told the text around the caret, never half of a
// character outside the two planes' basic one.
TEST_F(EditBoxTest, AnInputMethodNeverGetsHalfACharacter) {
    const QString astral = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (int shift : {0, 1}) {
        SCOPED_TRACE(shift);
        QString text = QString(shift, u'a');
        while (text.size() < 1000) text += astral;
        qt::EditBox story(true, nullptr);
        story.SetText(text, 500 + shift);
        const QString around = Query(story, Qt::ImSurroundingText).toString();
        ASSERT_FALSE(around.isEmpty());
        EXPECT_FALSE(around.front().isLowSurrogate());
        EXPECT_FALSE(around.back().isHighSurrogate());
        const int caret = Query(story, Qt::ImCursorPosition).toInt();
        EXPECT_EQ(around.mid(caret, 2), text.mid(500 + shift, 2));
    }
}

}  // namespace
}  // namespace pomrin
