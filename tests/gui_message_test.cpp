// Every message the replays show, and the longest message of the game, laid
// out in the real message box at 100 % and 200 %: shown whole, in lines that
// stay inside the box and open and close where Japanese allows, in a box
// that fits a 1280 x 1024 screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <set>

#include "qt/caption_layout.h"
#include "qt/look.h"
#include "qt/message_box.h"
#include "tests/script_harness.h"

namespace pomrin::testing {
namespace {

// Every distinct message of the replays' transcripts, and the game's longest.
std::set<QString> Messages() {
    std::set<QString> messages{QStringLiteral(
        "茂古仙人：ダメージを受けるのに、再び飲むとは勇気のある奴め！ご褒美だにょ！カントウンが現れた！")};
    for (const std::string& name : ScriptNames()) {
        std::istringstream transcript(ReadFile(ScriptPath(name, ".expected")));
        for (std::string line; std::getline(transcript, line);)
            if (line.starts_with("msg: ")) messages.insert(QString::fromStdString(line.substr(5)));
    }
    return messages;
}

QString Blankless(QString text) { return text.remove(u' ').remove(QChar(0x3000)); }

// Whether any ink of the lines, drawn as the box draws them but without its
// edges, falls outside the box.
bool InkOutside(const QWidget& area, const QStringList& lines, qreal scale) {
    const QSize room = area.size() + QSize(60, 60);
    QImage picture(room * scale, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(area.font());
        qt::DrawLines(painter, QRectF(QPointF(0, 0), room), lines, Qt::AlignLeft);
    }
    const QRect inside(QPoint(0, 0), area.size() * scale);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!inside.contains(x, y) && picture.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

TEST(MessageBoxes, ShowEveryMessageWholeAt100And200Percent) {
    const std::set<QString> messages = Messages();
    ASSERT_GT(messages.size(), 200u);
    const QString noOpening = QStringLiteral("。、」！？ー");
    for (const qreal scale : {1.0, 2.0}) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
        int argc = 1;
        char name[] = "pomrin";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        qt::UseGameLook();
        ASSERT_EQ(application.devicePixelRatio(), scale);
        for (const QString& message : messages) {
            qt::MessageDialog box(nullptr, message);
            box.show();
            const QWidget& area = *box.TextArea();
            const QStringList& lines = box.Lines();
            const QFontMetricsF metrics(area.font());
            const std::string shown = message.toStdString() + " at " + std::to_string(scale);
            EXPECT_EQ(Blankless(lines.join(QString())), Blankless(message)) << shown;
            for (const QString& line : lines) {
                EXPECT_LE(metrics.horizontalAdvance(line), area.width()) << shown;
                EXPECT_FALSE(line.isEmpty() || noOpening.contains(line.front())) << shown;
                EXPECT_FALSE(line.endsWith(u'「')) << shown;
            }
            EXPECT_GE(area.height(), metrics.lineSpacing() * (lines.size() - 1) + metrics.height()) << shown;
            EXPECT_TRUE(box.rect().contains(area.geometry())) << shown;
            EXPECT_FALSE(InkOutside(area, lines, scale)) << shown;
            EXPECT_LE(box.frameGeometry().width() * scale, 1280) << shown;
            EXPECT_LE(box.frameGeometry().height() * scale, 1024) << shown;
        }
    }
    qunsetenv("QT_SCALE_FACTOR");
}

}  // namespace
}  // namespace pomrin::testing
