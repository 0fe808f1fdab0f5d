#include "qt/message_box.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "qt/accessible_box.h"
#include "qt/caption_layout.h"
#include "qt/widgets.h"
#include "shell/fonts.h"

namespace pomrin::qt {
namespace {

// The widest a line of a message may be (480 px at 100 %), and the narrowest
// box, which keeps the title readable over a short message.
constexpr int kReadingWidth = 7200;
constexpr int kNarrowest = 3000;

// The message's lines, drawn from the top left, in a box exactly their size.
class MessageText : public QWidget {
public:
    MessageText(const QStringList& lines, QWidget* parent) : QWidget(parent), lines_(lines) {
        setObjectName(QStringLiteral("message"));
        setFont(FontFor(fonts::kPGothic10_5, {}));
        const QFontMetricsF metrics(font());
        qreal widest = 0;
        for (const QString& line : lines_) widest = std::max(widest, metrics.horizontalAdvance(line));
        const qreal height = metrics.lineSpacing() * static_cast<qreal>(lines_.size() - 1) + metrics.height();
        setFixedSize(static_cast<int>(std::ceil(widest)), static_cast<int>(std::ceil(height)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawLines(painter, rect(), lines_, Qt::AlignLeft);
    }

private:
    const QStringList lines_;
};

}  // namespace

MessageDialog::MessageDialog(QWidget* parent, const QString& text) : QDialog(parent), message_(text) {
    InstallAccessibility();
    setWindowTitle(QStringLiteral("ポムリン学園"));
    setWindowModality(Qt::ApplicationModal);
    setFont(FontFor(fonts::kPGothic10_5, {}));
    lines_ = WrapCaption(text, QFontMetricsF(font()), Px(kReadingWidth));
    text_ = new MessageText(lines_, this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(270), Px(270), Px(270), Px(180));
    layout->setSpacing(Px(270));
    layout->addWidget(text_, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->addStrut(Px(kNarrowest));
    // Sized once, before the window exists: a message box is not resized.
    setFixedSize(sizeHint());
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    AnnounceAlert(this);
}

void ShowMessage(QWidget* parent, const QString& text, bool autoAnswer,
                 const std::function<void(QWidget& box)>& beforeAnswer) {
    MessageDialog box(parent, text);
    if (autoAnswer) {
        QTimer::singleShot(0, &box, [&box, &beforeAnswer] {
            if (beforeAnswer) beforeAnswer(box);
            box.accept();
        });
    }
    box.exec();
}

}  // namespace pomrin::qt
