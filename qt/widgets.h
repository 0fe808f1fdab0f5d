#pragma once
#include <QColor>
#include <QFont>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "shell/design.h"

namespace pomrin::qt {

// Design units: twips, 15 to a pixel at 96 dpi. Qt scales the pixels with
// the screen, so 150 % and 200 % displays stay crisp.
int Px(int twips);
QColor ToQColor(Colour bgr);
QFont FontFor(const FontSpec& wanted, const FontSpec& screenDefault);
QString ToQString(const std::string& text);

// A command button whose caption wraps inside the button, as the game's
// long captions ("デート （ゴロタマン）") need.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A compiled-in picture, drawn to fill the control at any scale.
class PictureWidget : public QWidget {
public:
    PictureWidget(const char* resource, bool framed, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    bool framed_;
};

// A straight line control.
class LineWidget : public QWidget {
public:
    LineWidget(const ControlDesign& design, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ControlDesign& design_;
};

// A list box's selected row (-1: none). Its current row alone is no
// selection: Qt moves that to the first row when the list takes the focus.
int SelectedRow(const QListWidget* list);
void SelectRow(QListWidget* list, int row);

// Paints a compiled-in picture into a rectangle.
void PaintPicture(QPainter& painter, const QString& resource, const QRectF& target);

}  // namespace pomrin::qt
