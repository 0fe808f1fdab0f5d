// The windows' text boxes: lines laid out edit by edit come out as a fresh
// layout of the same text would, and keys, the input method and undo change
// the text as a player expects, under the boxes' rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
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

}  // namespace
}  // namespace pomrin
