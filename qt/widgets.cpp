#include "qt/widgets.h"

#include <QHash>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <cmath>
#include <memory>

namespace pomrin::qt {

int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

QColor ToQColor(Colour bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

QFont FontFor(const FontSpec& wanted, const FontSpec& screenDefault) {
    const Face face = wanted.face != Face::Default ? wanted.face : screenDefault.face;
    const double points = wanted.points > 0 ? wanted.points : (screenDefault.points > 0 ? screenDefault.points : 9);
    QFont font;
    switch (face) {
        case Face::Mincho: font.setFamilies({"IPAPMincho", "IPAMincho", "Noto Serif CJK JP", "serif"}); break;
        case Face::Gothic: font.setFamilies({"IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "sans-serif"}); break;
        case Face::PGothic:
        case Face::Default: font.setFamilies({"IPAPGothic", "IPAexGothic", "Noto Sans CJK JP", "sans-serif"}); break;
    }
    font.setPointSizeF(points);
    font.setBold(wanted.bold || screenDefault.bold);
    return font;
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const int shift = isDown() ? 1 : 0;
    painter.drawText(rect().adjusted(3 + shift, 2 + shift, -3 + shift, -2 + shift),
                     Qt::AlignCenter | Qt::TextWordWrap, text());
}

int SelectedRow(const QListWidget* list) {
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void SelectRow(QListWidget* list, int row) {
    if (row < 0) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
    } else if (SelectedRow(list) != row) {
        list->setCurrentRow(row);
    }
}

void PaintPicture(QPainter& painter, const QString& resource, const QRectF& target) {
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    auto& renderer = renderers[resource];
    if (!renderer) renderer = std::make_shared<QSvgRenderer>(resource);
    if (renderer->isValid()) renderer->render(&painter, target);
}

PictureWidget::PictureWidget(const char* resource, bool framed, QWidget* parent)
    : QWidget(parent), resource_(resource ? resource : ""), framed_(framed) {}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!resource_.isEmpty()) PaintPicture(painter, resource_, QRectF(rect()));
    if (framed_) {
        painter.setPen(QPen(QColor(96, 96, 96), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

LineWidget::LineWidget(const ControlDesign& design, QWidget* parent) : QWidget(parent), design_(design) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int pad = (design_.lineWidth + 1) / 2;
    const QPoint from(pad + (design_.width < 0 ? Px(-design_.width) : 0), pad + (design_.height < 0 ? Px(-design_.height) : 0));
    const QPoint to(from.x() + Px(design_.width), from.y() + Px(design_.height));
    painter.setPen(QPen(design_.fore == kNoColour ? QColor(Qt::black) : ToQColor(design_.fore), design_.lineWidth,
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

}  // namespace pomrin::qt
