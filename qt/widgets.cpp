/*
 * Qt widgets that draw a form's controls from their designs, plus helpers turning design colours
 * and fonts into Qt ones. The button, label, line and shape widgets keep a reference to their
 * ControlDesign and read it on every paint, so the design must outlive the widget. Buttons and
 * labels paint their own captions, wrapped by WrapCaption and drawn by DrawLines rather than by
 * the style. Button, label and frame text takes the palette's Disabled group while disabled.
 * Pictures go through a shared PicturePainter passed in by reference. The list helpers read a
 * selection from the selected items, not from the current row.
 */
#include "qt/widgets.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "presentation/caption_lines.h"
#include "presentation/colours.h"
#include "qt/caption_layout.h"
#include "qt/look.h"

namespace pomrin::qt {
namespace {

// The first installed family for a face, looked up once: naming one family
// that exists spares the font matching a search through missing ones.
QString FamilyFor(Face face) {
    // Up to four families per face; shorter lists leave null slots, which the search below skips.
    struct Choice {
        std::array<const char*, 4> families;  // in order of preference
        const char* generic;                  // when none is installed
    };
    // Indexed by the face cast to a number, so the rows must stay in the order of Face's values.
    static constexpr Choice kChoices[] = {
        {{"IPAPGothic", "IPAexGothic", "Noto Sans CJK JP"}, "sans-serif"},  // Default
        {{"IPAPMincho", "IPAMincho", "IPAexMincho", "Noto Serif CJK JP"}, "serif"},
        {{"IPAGothic", "IPAexGothic", "Noto Sans CJK JP"}, "sans-serif"},
        {{"IPAPGothic", "IPAexGothic", "Noto Sans CJK JP"}, "sans-serif"},
    };
    // The chosen name per face, null until that face is first asked for, so the installed families
    // are listed at most once per face.
    static const char* resolved[std::size(kChoices)] = {};
    const auto which = static_cast<std::size_t>(face);
    if (!resolved[which]) {
        const QStringList installed = QFontDatabase::families();
        // The generic family stands unless a preferred one is installed; the first match in list
        // order wins.
        resolved[which] = kChoices[which].generic;
        for (const char* family : kChoices[which].families) {
            if (family && installed.contains(QLatin1String(family))) {
                resolved[which] = family;
                break;
            }
        }
    }
    return QString::fromLatin1(resolved[which]);
}

// Qt treats '&' in a button's text as a mnemonic marker and '&&' as a literal ampersand; the
// caption is painted by hand here, so each '&&' becomes one '&' ("A && B" gives "A & B"), while a
// single '&' is kept as written.
QString CaptionOf(const QAbstractButton& button) { return button.text().replace(QLatin1String("&&"), QLatin1String("&")); }

// Left, and any value the switch does not name, end at AlignLeft.
Qt::Alignment Horizontal(Align align) {
    switch (align) {
        case Align::Center: return Qt::AlignHCenter;
        case Align::Right: return Qt::AlignRight;
        case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// A five-pointed star of ten vertices alternating the outer radius and 0.42 of it, each pi/5 (36
// degrees) on from the last, starting at the top point at -pi/2.
void PaintStar(QPainter& painter, const QPointF& centre, qreal radius) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? radius : radius * 0.42;
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        if (i == 0) star.moveTo(point);
        else star.lineTo(point);
    }
    star.closeSubpath();
    // Pen, brush and antialiasing are set between save and restore, so the caller's painter state
    // is left as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(150, 90, 0), 0.8));
    painter.setBrush(QColor(255, 140, 0));
    painter.drawPath(star);
    painter.restore();
}

}  // namespace

QColor ToQColor(Colour bgr) { return ToQColor(presentation::RgbOf(bgr)); }

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// presentation::FontOf settles the wanted font against the screen default; only its face, size,
// weight and slant reach the QFont.
QFont FontFor(const FontSpec& wanted, const FontSpec& screenDefault) {
    const presentation::ShownFont shown = presentation::FontOf(wanted, screenDefault);
    QFont font(FamilyFor(shown.face));
    font.setPointSizeF(shown.points);
    font.setBold(shown.bold);
    font.setItalic(shown.italic);
    return font;
}

GameButton::GameButton(const ControlDesign& design, const QColor& face, PicturePainter& pictures, QWidget* parent)
    : QPushButton(parent), design_(design), pictures_(pictures) {
    // StrongFocus lets the button take focus by tab and by click, and PaintFlatFace draws its
    // focus frame from hasFocus.
    setFocusPolicy(Qt::StrongFocus);
    if (design.graphical) {
        // The face colour is kept in the palette's Button role; paintEvent reads it back from
        // there.
        QPalette p = palette();
        p.setColor(QPalette::Button, face);
        setPalette(p);
    }
}

void GameButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Read from the Active group, so a disabled button keeps the same face colour.
    const QColor face = palette().color(QPalette::Active, QPalette::Button);
    if (design_.graphical) {
        PaintFlatFace(painter, face);
    } else {
        // The style draws the native frame with its text cleared; PaintContent draws the caption
        // so that it wraps.
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    }
    // While pressed, the content box, 3 pixels in from each edge, moves one pixel right and down.
    const int shift = isDown() ? 1 : 0;
    PaintContent(painter, rect().adjusted(3 + shift, 3 + shift, -3 + shift, -3 + shift));
}

void GameButton::PaintFlatFace(QPainter& painter, const QColor& face) {
    const QRect r = rect();
    painter.fillRect(r, face);
    // A thin dark outline and a one-pixel bevel, raised or pressed; the face
    // inside keeps exactly its colour.
    const presentation::Bevel bevel = presentation::BevelOf(ToRgb(face));
    const QColor light = ToQColor(bevel.light);
    const QColor shadow = ToQColor(bevel.shadow);
    const QRect inner = r.adjusted(1, 1, -2, -2);
    // Raised: light along top and left, shadow along bottom and right; pressed swaps the two.
    painter.setPen(isDown() ? shadow : light);
    painter.drawLine(inner.topLeft(), inner.topRight());
    painter.drawLine(inner.topLeft(), inner.bottomLeft());
    painter.setPen(isDown() ? light : shadow);
    painter.drawLine(inner.bottomLeft(), inner.bottomRight());
    painter.drawLine(inner.topRight(), inner.bottomRight());
    // The dark outline is drawn after the bevel, so it covers the outermost pixels.
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // The focus frame is dotted in the button text colour, 3 pixels in from the edge.
    if (hasFocus()) {
        QPen dotted(palette().color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(dotted);
        painter.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

void GameButton::PaintContent(QPainter& painter, const QRect& box) {
    // True only while disabled with a disabled picture in the design; that picture then takes the
    // normal one's place.
    const bool disabledPicture = !isEnabled() && design_.disabledPicture;
    // Only a graphical button shows a picture; a plain button draws its caption.
    if (design_.graphical && (design_.picture || disabledPicture)) {
        // The picture covers the face inside the bevel, in place of the caption.
        painter.save();
        // Disabled without a disabled picture, the normal picture is shown faded to 0.45 opacity.
        if (!isEnabled() && !disabledPicture) painter.setOpacity(0.45);
        pictures_.Paint(painter, disabledPicture ? design_.disabledPicture : design_.picture, box, Fit::Fill);
        painter.restore();
        return;
    }
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    const QFontMetricsF metrics(font());
    const QStringList lines = WrapCaption(CaptionOf(*this), metrics, box.width());
    // Line spacing for every line but the last, plus one font height: 2 lines with spacing 16 and
    // height 15 give 31, and in a box 40 high the text starts 4.5 below the top, centring it.
    const qreal height = metrics.lineSpacing() * (lines.size() - 1) + metrics.height();
    QRectF text(box);
    text.setTop(box.top() + (box.height() - height) / 2);
    DrawLines(painter, text, lines, Qt::AlignHCenter);
}

CaptionLabel::CaptionLabel(const ControlDesign& design, const QFont& font, bool wraps, QWidget* parent)
    : QLabel(parent), design_(design), wraps_(wraps) {
    setFont(font);
    // PlainText keeps '&' and markup in the caption from being interpreted.
    setTextFormat(Qt::PlainText);
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect box = rect();
    // Any non-zero "mark" property marks the label: gold fill, bold text and a star.
    const bool marked = property("mark").toInt() != 0;
    if (marked) painter.fillRect(box, QColor(255, 214, 64));
    // The border takes the outer pixels; the caption box then shrinks by 2 pixels at each side and
    // 1 at top and bottom.
    if (design_.border) {
        painter.setPen(QColor(0, 0, 0));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        box.adjust(2, 1, -2, -1);
    }
    QFont face = font();
    // Bold is set before measuring, so the stretch below is worked out for the width actually
    // drawn.
    if (marked) face.setBold(true);
    if (!wraps_) {
        // A one-line caption a little wider than its box is drawn a little
        // narrower rather than cut off at its end.
        const int stretch = presentation::Stretch(QFontMetricsF(face).horizontalAdvance(text()), box.width());
        // presentation::Stretch gives 100 when no narrowing is needed, and the font then keeps its
        // own stretch.
        if (stretch != 100) face.setStretch(stretch);
    }
    painter.setFont(face);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // A non-wrapping caption goes to DrawLines as a single unwrapped entry.
    const QStringList lines = wraps_ ? WrapCaption(text(), QFontMetricsF(face), box.width()) : QStringList{text()};
    DrawLines(painter, box, lines, Horizontal(design_.align));
    if (marked) {
        // In the bottom corner, clear of the caption that starts at the top.
        const qreal radius = std::clamp(height() / 7.0, 3.0, 7.0);
        PaintStar(painter, QPointF(width() - radius - 2, height() - radius - 2), radius);
    }
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = title();
    // The border's top line runs at half the font height, level with the middle of the caption.
    const int lineY = metrics.height() / 2;
    QRect captionBox;
    // The caption box starts 6 pixels in and is 4 pixels wider than the text; with no caption it
    // stays a null rectangle, and subtracting it leaves the whole widget in the clip.
    if (!caption.isEmpty()) captionBox = QRect(6, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    // The border gives way to the caption; grey with a white line beside it.
    painter.save();
    // Clipping out the caption box is what breaks the top line where the caption stands.
    painter.setClipRegion(QRegion(rect()).subtracted(captionBox));
    const QRect border(0, lineY, width() - 1, height() - 1 - lineY);
    // White drawn one pixel right and down, then grey over it: the pair gives the etched look.
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.restore();
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The text starts 2 pixels into its box, leaving 2 of the 4 added pixels on each side.
    painter.drawText(captionBox.adjusted(2, 0, 0, 0), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine), caption);
}

PictureWidget::PictureWidget(PicturePainter& pictures, const char* resource, bool framed, QWidget* parent)
    : QWidget(parent), pictures_(pictures), resource_(resource ? resource : ""), framed_(framed) {}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A framed picture leaves one pixel on every side for the frame and fills its box; an unframed
    // one is shown whole in the widget.
    const QRectF box = framed_ ? QRectF(rect()).adjusted(1, 1, -1, -1) : QRectF(rect());
    if (!resource_.isEmpty()) pictures_.Paint(painter, resource_, box, framed_ ? Fit::Fill : Fit::Whole);
    if (framed_) {
        // Antialiasing is off for the frame so its one-pixel lines fall on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(QColor(96, 96, 96), 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

LineWidget::LineWidget(const ControlDesign& design, QWidget* parent) : QWidget(parent), design_(design) {
    // Half the line width, rounded up, on every side, so a thick line is not cut at its ends or
    // edges: width 3 gives a pad of 2.
    const int pad = (design.lineWidth + 1) / 2;
    // A negative width or height runs the line left or up from its start, so the smaller end gives
    // the widget's corner; Px turns design units into pixels.
    const int x = Px(std::min(design.left, design.left + design.width)) - pad;
    const int y = Px(std::min(design.top, design.top + design.height)) - pad;
    // The extra pixel holds the end point itself, which the line is drawn onto.
    setGeometry(x, y, Px(std::abs(design.width)) + 2 * pad + 1, Px(std::abs(design.height)) + 2 * pad + 1);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int pad = (design_.lineWidth + 1) / 2;
    // With a negative width the start lies at the right and the line runs back towards the left
    // pad; a negative height does the same upwards.
    const QPoint from(pad + (design_.width < 0 ? Px(-design_.width) : 0), pad + (design_.height < 0 ? Px(-design_.height) : 0));
    const QPoint to(from.x() + Px(design_.width), from.y() + Px(design_.height));
    // A design without a fore colour draws in black; the flat cap ends the line exactly at its end
    // points.
    painter.setPen(QPen(design_.fore == kNoColour ? QColor(Qt::black) : ToQColor(design_.fore), design_.lineWidth,
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
}

ShapeWidget::ShapeWidget(const ControlDesign& design, QWidget* parent) : QWidget(parent), design_(design) {}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A line width of 0 or less still draws a one-pixel border.
    const int pen = std::max(1, design_.lineWidth);
    // The pen is centred on the path, so insetting by half its width keeps the whole stroke inside
    // the widget: a pen of 3 insets 1.5 on each side.
    const QRectF inside = QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    painter.setPen(QPen(design_.fore == kNoColour ? QColor(Qt::black) : ToQColor(design_.fore), pen, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    // Without a back colour the shape is an outline only.
    painter.setBrush(design_.back == kNoColour ? QBrush(Qt::NoBrush) : QBrush(ToQColor(design_.back)));
    painter.drawRect(inside);
}

int SelectedRow(const QListWidget* list) {
    // Only selected items count; the first of them gives the row.
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void SelectRow(QListWidget* list, int row) {
    // Any negative row clears both the selection and the current item, so nothing stays
    // highlighted.
    if (row < 0) {
        list->clearSelection();
        list->setCurrentItem(nullptr);
    } else if (SelectedRow(list) != row) {
        list->setCurrentRow(row);
    }
}

}  // namespace pomrin::qt
