#include "qt/message_box.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "qt/widgets.h"
#include "shell/fonts.h"

namespace pomrin::qt {

void ShowMessage(QWidget* parent, const QString& text, bool autoAnswer) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ポムリン学園"), text, QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.setFont(FontFor(fonts::kPGothic10_5, {}));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());  // as plain as on every desktop
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setMinimumWidth(Px(4200));
    if (autoAnswer) QTimer::singleShot(0, &box, [&box] { box.button(QMessageBox::Ok)->click(); });
    box.exec();
}

}  // namespace pomrin::qt
