// The game's own windows as a player sees them under the offscreen
// platform, sampled where it matters: a graphical button's face, a disabled
// caption, a focused button, a frame's caption band, a long text box, a
// wrapped caption and the message box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <memory>
#include <span>
#include <string_view>

#include "game/screens.h"
#include "qt/caption_layout.h"
#include "qt/edit_box.h"
#include "qt/form_window.h"
#include "qt/look.h"
#include "qt/message_box.h"
#include "qt/widgets.h"
#include "story/novel_text.h"

inline void PrintTo(const QColor& colour, std::ostream* out) { *out << colour.name().toStdString(); }

namespace pomrin::testing {
namespace {

int argc = 1;
char programName[] = "pomrin";
char* argv[] = {programName, nullptr};

// The darkest pixel inside a widget's picture, a few pixels off its edges.
QColor Darkest(const QImage& image) {
    QColor darkest = Qt::white;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            if (qGray(image.pixel(x, y)) < qGray(darkest.rgb())) darkest = image.pixelColor(x, y);
    return darkest;
}

// The title and the second-year screen, started as a player starts them,
// each in a window of its own.
class GameWindows : public ::testing::Test {
protected:
    GameWindows() : application(argc, argv) {
        qt::UseGameLook();
        RegisterScreens(app);
        app.Start();
    }

    qt::FormWindow& Open(const char* name) {
        auto& window = windows.emplace_back(std::make_unique<qt::FormWindow>(
            *app.Find(name), pictures, [](Form&, std::size_t) {}, [](Form&) {}));
        window->SyncFromModel();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    void StartSecondYear() {
        Form& title = *app.Find("Form1");
        app.Click(title, title.C("Command2"));
    }

    static QImage Look(QWidget* widget) { return widget->grab().toImage(); }

    QApplication application;
    App app;
    qt::PicturePainter pictures;
    std::vector<std::unique_ptr<qt::FormWindow>> windows;
};

TEST_F(GameWindows, GraphicalButtonIsFlatInExactlyItsColour) {
    const QImage button = Look(Open("Form1").findChild<QWidget*>("Command1"));
    for (int y = 4; y < button.height() - 4; ++y)
        ASSERT_EQ(button.pixelColor(5, y), QColor(0xFF, 0xFF, 0x80)) << "row " << y;
}

TEST_F(GameWindows, DisabledCaptionsReadAtLeastFourAndAHalfToOne) {
    // A training button on the second year's face, and a ball piece not yet
    // found on the pale yellow of the ball battle's row of pieces; each is
    // read against its own face, where the caption starts (past a check
    // box's mark).
    StartSecondYear();
    app.Screen("Form7").Show();
    struct Case {
        const char* screen;
        const char* enabled;
        const char* disabled;
    } cases[] = {{"Form3", "Command1(1)", "Command2(1)"}, {"Form7", nullptr, "Check1(0)"}};
    for (const Case& c : cases) {
        qt::FormWindow& window = Open(c.screen);
        auto* disabled = window.findChild<QWidget*>(c.disabled);
        ASSERT_FALSE(disabled->isEnabled()) << c.disabled;
        const int mark = qobject_cast<QCheckBox*>(disabled)
                             ? disabled->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                   disabled->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing)
                             : 0;
        const QImage look = Look(disabled).copy(mark, 0, disabled->width() - mark, disabled->height());
        const QColor face = look.pixelColor(look.width() - 2, look.height() / 2);
        const double contrast = qt::Contrast(Darkest(look), face);
        EXPECT_GE(contrast, 4.5) << c.disabled << " on " << face.name().toStdString();
        if (c.enabled) {
            // Still plainly paler than an enabled caption.
            EXPECT_LT(contrast, qt::Contrast(Darkest(Look(window.findChild<QWidget*>(c.enabled))), face) / 2);
        }
    }
}

TEST_F(GameWindows, FocusedButtonShowsAMark) {
    QWidget* button = Open("Form1").findChild<QWidget*>("Command2");
    button->clearFocus();
    const QImage before = Look(button);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_NE(Look(button), before);
}

TEST_F(GameWindows, FrameCaptionSitsOnTheBorderWithTheChildrenInside) {
    StartSecondYear();
    auto* frame = Open("Form3").findChild<QGroupBox*>("Frame3");
    const QImage look = Look(frame);
    const QFontMetrics metrics(frame->font());
    const int borderY = metrics.height() / 2;
    const QColor border(128, 128, 128);
    const int captionEnd = 8 + metrics.horizontalAdvance(frame->title());
    // The top border runs left of the caption and on after it, not through it.
    EXPECT_EQ(look.pixelColor(2, borderY), border);
    EXPECT_EQ(look.pixelColor(captionEnd + 10, borderY), border);
    int borderUnderCaption = 0;
    for (int x = 8; x < captionEnd - 2; ++x) borderUnderCaption += look.pixelColor(x, borderY) == border;
    EXPECT_LT(borderUnderCaption, (captionEnd - 10) / 2);
    // The caption's ink is in the band, and the first child stands below the line.
    EXPECT_LT(qGray(Darkest(look.copy(0, 0, captionEnd, metrics.height())).rgb()), 100);
    EXPECT_GT(frame->findChild<QWidget*>("Command2(1)")->y(), borderY + 2);
}

TEST_F(GameWindows, LongTextInASingleLineBoxShowsItsBeginning) {
    StartSecondYear();
    qt::FormWindow& window = Open("Form3");
    const std::string line = "鯛子：「最近、骨格良くなったんじゃない？ワタシの空手の相手をして欲しいわ。」";
    auto* box = window.findChild<QWidget*>("Text2");
    app.Find("Form3")->C("Text2").Text = "鯛子：「最近";
    window.SyncFromModel();
    const QImage opening = Look(box).copy(0, 0, 60, box->height());
    app.Find("Form3")->C("Text2").Text = line + line;
    window.SyncFromModel();
    EXPECT_EQ(Look(box).copy(0, 0, 60, box->height()), opening);
}

// The light novel as the reader sees it: each all-blank piece fills the
// rest of its line, so the paragraph after it starts a line of its own.
TEST_F(GameWindows, NovelParagraphsStartLinesOfTheirOwn) {
    const std::pair<const char*, std::span<const std::string_view>> pages[] = {
        {"Form20", story::kNovelPage1}, {"Form21", story::kNovelPage2}, {"Form22", story::kNovelPage3}};
    for (const auto& [page, pieces] : pages) {
        app.Screen(page).Show();
        auto* box = Open(page).findChild<qt::EditBox*>("Text1");
        ASSERT_TRUE(box) << page;
        ASSERT_FALSE(box->Text().contains(u'\n')) << page << " holds no line break";
        int offset = 0;
        int paragraphs = 0;
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            offset += static_cast<int>(QString::fromUtf8(pieces[i].data(), static_cast<qsizetype>(pieces[i].size())).size());
            if (pieces[i].find_first_not_of(' ') != std::string_view::npos) continue;
            ++paragraphs;
            EXPECT_EQ(box->LineStart(offset), offset) << page << ": the paragraph after piece " << i + 1 << " starts within a line";
        }
        EXPECT_GE(paragraphs, 2) << page;
    }
}

TEST(CaptionWrapping, BreaksAtIdeographicSpacesFirst) {
    QApplication application(argc, argv);
    const QFontMetricsF mincho(qt::FontFor({Face::Mincho, 9}, {}));
    struct Case {
        const char* caption;
        const char* room;  // as wide as this text
        QStringList lines;
    } cases[] = {
        {"モコー　ポイント", "モコー　ポ", {"モコー", "ポイント"}},
        {"デート （鯛子）", "デート （鯛", {"デート", "（鯛子）"}},
        {"モコーポイントを注入せよ！", "モコーポイントを注入せよ", {"モコーポイントを注入せ", "よ！"}},
        {"一行目\n二行目", "一行目二行目", {"一行目", "二行目"}},
        // Never a line that opens with 。、」！？ or ー, nor one that closes with 「.
        {"連絡があった。今月", "連絡があった", {"連絡があっ", "た。今月"}},
        {"さんからゲーム", "さんからゲ", {"さんから", "ゲーム"}},
        {"彼は「はい」と", "彼は「", {"彼は", "「は", "い」と"}},
        {"本当？本当！", "本当", {"本", "当？", "本", "当！"}},
        {"ABCDEABCDE", "ABCDE", {"ABCDE", "ABCDE"}},  // one word wider than the box
    };
    for (const Case& c : cases)
        EXPECT_EQ(qt::WrapCaption(c.caption, mincho, mincho.horizontalAdvance(c.room)), c.lines) << c.caption;
}

TEST(MessageBox, ClosesWithEnterSpaceOrEscapeInTheGamesFace) {
    QApplication application(argc, argv);
    qt::UseGameLook();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape}) {
        bool closedByKey = true;
        QString family;
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = dynamic_cast<qt::MessageDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            family = QFontInfo(box->TextArea()->font()).family();
            width = box->width();
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QTest::keyClick(focus, key);
            if (box->isVisible()) {
                closedByKey = false;
                box->close();
            }
        });
        qt::ShowMessage(nullptr, "GameOver!", false);
        EXPECT_TRUE(closedByKey) << key;
        EXPECT_EQ(family, "IPAPGothic");
        EXPECT_LT(width, qt::Px(4200));  // a short message, a small box
    }
}

}  // namespace
}  // namespace pomrin::testing
