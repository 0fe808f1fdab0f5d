/*
 * Builds a window from a form design, one widget per control in the design's order, so an index
 * into `widgets_` is also the control's position in the form. Button clicks go straight to
 * `onClick_`. Text box edits only queue their position in `edited_`, and TakeEdits later copies
 * those texts into the model. A list's selection is written into the model at once. SyncFromModel
 * pushes the model back into the widgets with `syncing_` set, so that the widgets' own signals do
 * not write it back again. A window that the model hides gives up its native window and backing
 * store.
 */
#include "qt/form_window.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>  // malloc_trim, glibc's own
#endif

#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>
#include <QPainter>

#include "qt/accessible_box.h"
#include "qt/look.h"
#include "qt/text_box.h"
#include "qt/widgets.h"

namespace pomrin::qt {
namespace {

// Buttons read '&' as a shortcut mark; captions are shown as written.
QString ButtonText(const std::string& caption) { return ToQString(caption).replace("&", "&&"); }

}  // namespace

// Every widget is built first, as a child of the window. Reparenting into frames needs the frame's
// widget to exist, and geometry is set after it so that coordinates are relative to the frame.
FormWindow::FormWindow(Form& form, PicturePainter& pictures, ClickHandler onClick, CloseHandler onClose)
    : form_(form), pictures_(pictures), onClick_(std::move(onClick)), onClose_(std::move(onClose)) {
    const FormDesign& design = form.Design();
    setObjectName(design.name);
    setWindowTitle(ToQString(design.caption));
    setFixedSize(Px(design.width), Px(design.height));
    // Without a design colour, the window keeps the default palette and no fill.
    if (design.back != kNoColour) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ToQColor(design.back));
        setPalette(p);
        setAutoFillBackground(true);
    }
    for (std::size_t i = 0; i < design.controls.size(); ++i) widgets_.push_back(Build(design.controls[i], i));
    // Controls sit in their frames, placed relative to the frame.
    for (std::size_t i = 0; i < design.controls.size(); ++i)
        if (const auto frame = presentation::ContainerOf(design, design.controls[i])) widgets_[i]->setParent(widgets_[*frame]);
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const auto& c = design.controls[i];
        // Line controls get no geometry here; each LineWidget is made from its design instead.
        if (c.kind != Kind::Line) widgets_[i]->setGeometry(Px(c.left), Px(c.top), Px(c.width), Px(c.height));
    }
    Stack();
    DescribeControls(design, widgets_);
}

QWidget* FormWindow::Build(const ControlDesign& c, std::size_t position) {
    const FormDesign& design = form_.Design();
    const QFont font = FontFor(c.font, design.font);
    QWidget* widget = nullptr;
    switch (c.kind) {
        case Kind::Label: widget = new CaptionLabel(c, font, presentation::Wraps(design, c), this); break;
        case Kind::CommandButton:
            // The button is given the colour of the face it sits on.
            widget = new GameButton(c, ToQColor(presentation::FaceBehind(design, position)), pictures_, this);
            break;
        case Kind::TextBox: widget = MakeTextBox(c, this); break;
        case Kind::Frame: widget = new FrameBox(this); break;
        case Kind::PictureBox: widget = new PictureWidget(pictures_, c.picture, true, this); break;
        case Kind::Image: widget = new PictureWidget(pictures_, c.picture, false, this); break;
        case Kind::CheckBox: widget = new QCheckBox(this); break;
        case Kind::ListBox: widget = new QListWidget(this); break;
        case Kind::Line: widget = new LineWidget(c, this); break;
        case Kind::Shape: widget = new ShapeWidget(c, this); break;
    }
    widget->setObjectName(ToQString(FullName(c.name, c.index)));
    widget->setFont(font);
    // Controls drawn on their container let the mouse through to what lies beneath.
    if (DrawnOnContainer(c.kind)) widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette p = widget->palette();
    // The colour is set for both the Active and Inactive groups and all three text roles, so every
    // kind of widget picks it up. The Disabled group is set below.
    if (c.fore != kNoColour && c.kind != Kind::Line)
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(group, role, ToQColor(c.fore));
    // A check box fills with the button role; its face is the design's too.
    const bool filled = c.back != kNoColour && c.kind != Kind::CommandButton && c.kind != Kind::Shape;
    if (filled)
        for (const auto role : {QPalette::Window, QPalette::Base, widget->backgroundRole()}) p.setColor(role, ToQColor(c.back));
    // Disabled text in the readable grey for the face it is written on.
    const QColor grey = ToQColor(presentation::DisabledCaptionOf(design, position));
    // This applies to every control, whether or not it has a colour of its own.
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) p.setColor(QPalette::Disabled, role, grey);
    widget->setPalette(p);
    if (filled) widget->setAutoFillBackground(true);
    Connect(widget, position);
    return widget;
}

// Within each container the lightweight controls come first, in table
// order (a later one on top), then the windowed ones, in table order too.
void FormWindow::Stack() {
    const auto& controls = form_.Design().controls;
    // Each raise puts a widget on top, so the last one raised ends topmost. Every windowed control
    // therefore lies above every drawn one.
    for (bool drawn : {true, false})
        for (std::size_t i = 0; i < widgets_.size(); ++i)
            if (DrawnOnContainer(controls[i].kind) == drawn) widgets_[i]->raise();
}

void FormWindow::Connect(QWidget* widget, std::size_t position) {
    // A check box is a QAbstractButton too, so its clicks go to `onClick_` as well.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, position] { onClick_(form_, position); });
    } else if (form_.Design().controls[position].kind == Kind::TextBox) {
        OnEdited(*static_cast<EditBox*>(widget), [this, position] {
            // Text set during a sync is ignored, and each box is queued at most once however many
            // edits it gets.
            if (syncing_ || std::find(edited_.begin(), edited_.end(), position) != edited_.end()) return;
            edited_.push_back(position);
        });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, position, list] {
            // Model is null when the position is past the form's controls.
            if (Control* c = Model(position); c && !syncing_) c->ListIndex = SelectedRow(list);
        });
    }
}

Control* FormWindow::Model(std::size_t position) {
    const auto controls = form_.Controls();
    return position < controls.size() ? &controls[position] : nullptr;
}

QWidget* FormWindow::WidgetFor(const Control& control) const {
    const auto position = form_.PositionOf(control);
    // Null when the control is not in this form or has no widget.
    return position && *position < widgets_.size() ? widgets_[*position] : nullptr;
}

void FormWindow::TakeEdits(const std::function<void(Control&)>& told) {
    // The queue is emptied before the loop, so edits made inside `told` start a fresh queue.
    for (const std::size_t position : std::exchange(edited_, {})) {
        if (Control* c = Model(position)) {
            c->Text = TextOf(*static_cast<EditBox*>(widgets_[position]));
            if (told) told(*c);
        }
    }
}

void FormWindow::SyncFromModel() {
    // Pending player edits reach the model first. Otherwise the model's older text would be
    // written over what was typed.
    TakeEdits();
    syncing_ = true;
    const auto controls = form_.Controls();
    for (std::size_t i = 0; i < controls.size() && i < widgets_.size(); ++i) {
        const Control& c = controls[i];
        QWidget* w = widgets_[i];
        switch (c.kind()) {
            case Kind::Label: {
                auto* label = static_cast<QLabel*>(w);
                // The caption is set only when it differs.
                if (label->text() != ToQString(c.Caption)) label->setText(ToQString(c.Caption));
                break;
            }
            case Kind::CommandButton: {
                auto* button = static_cast<QAbstractButton*>(w);
                if (button->text() != ButtonText(c.Caption)) button->setText(ButtonText(c.Caption));
                break;
            }
            case Kind::Frame: static_cast<QGroupBox*>(w)->setTitle(ToQString(c.Caption)); break;
            case Kind::CheckBox: {
                auto* box = static_cast<QCheckBox*>(w);
                box->setText(ButtonText(c.Caption));
                box->setChecked(c.Value != 0);
                break;
            }
            case Kind::TextBox: {
                auto& box = *static_cast<EditBox*>(w);
                // The box is rewritten only when the model's text differs from what it shows.
                if (TextOf(box) != c.Text) ShowText(box, c.Text);
                break;
            }
            case Kind::ListBox: {
                auto* list = static_cast<QListWidget*>(w);
                QStringList items;
                for (const auto& item : c.Items) items << ToQString(item);
                QStringList shown;
                for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
                // The items are rebuilt only when they differ, but the selection is always
                // reapplied. Signals raised by either are ignored while `syncing_` is set.
                if (shown != items) {
                    list->clear();
                    list->addItems(items);
                }
                SelectRow(list, c.ListIndex);
                break;
            }
            default: break;
        }
        // The widget is repainted only when its mark changes.
        if (w->property("mark").toInt() != c.Mark) {
            w->setProperty("mark", c.Mark);
            w->update();
        }
        w->setEnabled(c.Enabled);
        w->setVisible(c.Visible);
    }
    syncing_ = false;
    if (isVisible() != form_.IsVisible()) {
        setVisible(form_.IsVisible());
        // Native resources are released only on the change to hidden.
        if (!isVisible()) ReleaseWhileHidden();
    }
}

void FormWindow::ReleaseWhileHidden() {
    // A hidden screen may stay hidden for the rest of the chapter (a
    // minigame, the title): give back its window and backing store, which
    // showing it again makes anew, and (glibc can) return the freed pages to
    // the system, so that what the game holds is what its visible windows need.
    destroy();
#if defined(__GLIBC__)
    // With a pad of 0, only what is needed stays at the heap's top.
    malloc_trim(0);
#endif
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The game decides what the close box does; the window follows the model.
    event->ignore();
    onClose_(form_);
}

void FormWindow::paintEvent(QPaintEvent*) {
    // Without a picture, only the palette fill, if any, shows.
    if (!form_.Design().picture) return;
    QPainter painter(this);
    // The picture is stretched over the whole window.
    pictures_.Paint(painter, form_.Design().picture, QRectF(rect()), Fit::Fill);
}

}  // namespace pomrin::qt
