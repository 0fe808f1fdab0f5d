#pragma once
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "presentation/layout.h"
#include "qt/pictures.h"
#include "shell/design.h"

namespace pomrin::qt {

// Design units: twips, 15 to a pixel at 96 dpi. Qt scales the pixels with
// the screen, so 150 % and 200 % displays stay crisp.
using presentation::Px;
QColor ToQColor(Colour bgr);
QFont FontFor(const FontSpec& wanted, const FontSpec& screenDefault);
QString ToQString(const std::string& text);

// A command button whose caption wraps inside it (at ideographic spaces
// first), grey while disabled as its palette's disabled button text. A
// graphical button is flat in exactly the face given (the presentation's
// FaceBehind) and shows its picture in place of the caption, and its
// disabled picture (when it has one) while disabled; its focus mark is a
// dotted frame around the caption.
class GameButton : public QPushButton {
public:
    GameButton(const ControlDesign& design, const QColor& face, PicturePainter& pictures, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFlatFace(QPainter& painter, const QColor& face);
    void PaintContent(QPainter& painter, const QRect& box);

    const ControlDesign& design_;
    PicturePainter& pictures_;
};

// A label's caption from the top of its box, wrapped where the design's
// presentation says it wraps, grey while disabled as its palette's disabled
// window text. A label with a mark (the widget property "mark" not 0, a won
// title) is drawn in bold on a gold face with a small star; its caption
// stays as it is.
class CaptionLabel : public QLabel {
public:
    CaptionLabel(const ControlDesign& design, const QFont& font, bool wraps, QWidget* parent);
    bool Wraps() const { return wraps_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ControlDesign& design_;
    bool wraps_;
};

// A frame as the old forms drew it: an etched border whose top line runs
// through the middle of the caption, so that children placed 240 twips in
// stand inside the border; its caption grey while disabled as its
// palette's disabled window text.
class FrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A compiled-in picture: a picture box fills its framed box with it, an
// image shows it whole; both keep its proportions.
class PictureWidget : public QWidget {
public:
    PictureWidget(PicturePainter& pictures, const char* resource, bool framed, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PicturePainter& pictures_;
    QString resource_;
    bool framed_;
};

// A straight line control, placed by its design.
class LineWidget : public QWidget {
public:
    LineWidget(const ControlDesign& design, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ControlDesign& design_;
};

// A rectangle shape: its border in the fore colour, filled with the back
// colour when the design gives one.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(const ControlDesign& design, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ControlDesign& design_;
};

// A list box's selected row (-1: none). Its current row alone is no
// selection: Qt moves that to the first row when the list takes the focus.
int SelectedRow(const QListWidget* list);
void SelectRow(QListWidget* list, int row);

}  // namespace pomrin::qt
