#include "qt/form_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>

#include "qt/text_box.h"
#include "qt/widgets.h"

namespace pomrin::qt {
namespace {

Qt::Alignment ToQt(Align align) {
    switch (align) {
        case Align::Center: return Qt::AlignHCenter | Qt::AlignTop;
        case Align::Right: return Qt::AlignRight | Qt::AlignTop;
        case Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// Buttons read '&' as a shortcut mark; captions are shown as written.
QString ButtonText(const std::string& caption) { return ToQString(caption).replace("&", "&&"); }

void SetIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

}  // namespace

FormWindow::FormWindow(Form& form, ClickHandler onClick, CloseHandler onClose)
    : form_(form), onClick_(std::move(onClick)), onClose_(std::move(onClose)) {
    const FormDesign& design = form.Design();
    setObjectName(design.name);
    setWindowTitle(ToQString(design.caption));
    setFixedSize(Px(design.width), Px(design.height));
    if (design.back != kNoColour) {
        QPalette p = palette();
        p.setColor(QPalette::Window, ToQColor(design.back));
        setPalette(p);
        setAutoFillBackground(true);
    }
    for (std::size_t i = 0; i < design.controls.size(); ++i) widgets_.push_back(Build(design.controls[i], i));
    // Controls sit in their frames, placed relative to the frame.
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const ControlRef& in = design.controls[i].in;
        if (!in.name) continue;
        for (std::size_t j = 0; j < design.controls.size(); ++j) {
            const auto& frame = design.controls[j];
            if (std::string_view(frame.name) == in.name && frame.index == in.index) {
                widgets_[i]->setParent(widgets_[j]);
                break;
            }
        }
    }
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        const auto& c = design.controls[i];
        if (c.kind != Kind::Line) widgets_[i]->setGeometry(Px(c.left), Px(c.top), Px(c.width), Px(c.height));
    }
}

QWidget* FormWindow::Build(const ControlDesign& c, std::size_t position) {
    const FontSpec& screenFont = form_.Design().font;
    QWidget* widget = nullptr;
    switch (c.kind) {
        case Kind::Label: {
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            // Captions wrap where the label has room for more than one line.
            label->setWordWrap(QFontMetrics(FontFor(c.font, screenFont)).lineSpacing() * 2 <= Px(c.height));
            label->setAlignment(ToQt(c.align));
            if (c.border) label->setFrameShape(QFrame::Box);
            widget = label;
            break;
        }
        case Kind::CommandButton: {
            auto* button = new WrappingButton(this);
            button->setFocusPolicy(Qt::StrongFocus);
            if (c.graphical) {
                QPalette p = button->palette();
                p.setColor(QPalette::Button, ToQColor(c.back != kNoColour ? c.back : kLightYellow));
                button->setPalette(p);
            }
            widget = button;
            break;
        }
        case Kind::TextBox: widget = MakeTextBox(c, this); break;
        case Kind::Frame: widget = new QGroupBox(this); break;
        case Kind::PictureBox: widget = new PictureWidget(c.picture, true, this); break;
        case Kind::Image: widget = new PictureWidget(c.picture, false, this); break;
        case Kind::CheckBox: widget = new QCheckBox(this); break;
        case Kind::ListBox: widget = new QListWidget(this); break;
        case Kind::Line: {
            widget = new LineWidget(c, this);
            const int pad = (c.lineWidth + 1) / 2;
            const int x = Px(std::min(c.left, c.left + c.width)) - pad;
            const int y = Px(std::min(c.top, c.top + c.height)) - pad;
            widget->setGeometry(x, y, Px(std::abs(c.width)) + 2 * pad + 1, Px(std::abs(c.height)) + 2 * pad + 1);
            break;
        }
    }
    widget->setObjectName(ToQString(FullName(c.name, c.index)));
    widget->setFont(FontFor(c.font, screenFont));
    if (c.fore != kNoColour && c.kind != Kind::Line) {
        QPalette p = widget->palette();
        p.setColor(QPalette::WindowText, ToQColor(c.fore));
        p.setColor(QPalette::Text, ToQColor(c.fore));
        p.setColor(QPalette::ButtonText, ToQColor(c.fore));
        widget->setPalette(p);
    }
    if (c.back != kNoColour && c.kind != Kind::CommandButton) {
        QPalette p = widget->palette();
        p.setColor(QPalette::Window, ToQColor(c.back));
        p.setColor(QPalette::Base, ToQColor(c.back));
        widget->setPalette(p);
        widget->setAutoFillBackground(true);
    }
    Connect(widget, position);
    return widget;
}

void FormWindow::Connect(QWidget* widget, std::size_t position) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, position] { onClick_(form_, position); });
    } else if (form_.Design().controls[position].kind == Kind::TextBox) {
        OnEdited(widget, [this, position](const std::string& text) {
            if (Control* c = Model(position); c && !syncing_) c->Text = text;
        });
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::itemSelectionChanged, this, [this, position, list] {
            if (Control* c = Model(position); c && !syncing_) c->ListIndex = SelectedRow(list);
        });
    }
}

Control* FormWindow::Model(std::size_t position) {
    auto& controls = form_.Controls();
    return position < controls.size() ? &controls[position] : nullptr;
}

QWidget* FormWindow::WidgetFor(const Control& control) const {
    const auto position = static_cast<std::size_t>(&control.design() - form_.Design().controls.data());
    return position < widgets_.size() ? widgets_[position] : nullptr;
}

void FormWindow::SyncFromModel() {
    syncing_ = true;
    const auto& controls = form_.Controls();
    for (std::size_t i = 0; i < controls.size() && i < widgets_.size(); ++i) {
        const Control& c = controls[i];
        QWidget* w = widgets_[i];
        switch (c.kind()) {
            case Kind::Label: SetIfChanged(static_cast<QLabel*>(w), ToQString(c.Caption)); break;
            case Kind::CommandButton: static_cast<QAbstractButton*>(w)->setText(ButtonText(c.Caption)); break;
            case Kind::Frame: static_cast<QGroupBox*>(w)->setTitle(ToQString(c.Caption)); break;
            case Kind::CheckBox: {
                auto* box = static_cast<QCheckBox*>(w);
                box->setText(ButtonText(c.Caption));
                box->setChecked(c.Value != 0);
                break;
            }
            case Kind::TextBox:
                if (TextOf(w) != c.Text) ShowText(w, c.Text);
                break;
            case Kind::ListBox: {
                auto* list = static_cast<QListWidget*>(w);
                QStringList items;
                for (const auto& item : c.Items) items << ToQString(item);
                QStringList shown;
                for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
                if (shown != items) {
                    list->clear();
                    list->addItems(items);
                }
                SelectRow(list, c.ListIndex);
                break;
            }
            default: break;
        }
        w->setEnabled(c.Enabled);
        w->setVisible(c.Visible);
    }
    syncing_ = false;
    if (isVisible() != form_.IsVisible()) setVisible(form_.IsVisible());
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The game decides what the close box does; the window follows the model.
    event->ignore();
    onClose_(form_);
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!form_.Design().picture) return;
    QPainter painter(this);
    PaintPicture(painter, form_.Design().picture, QRectF(rect()));
}

}  // namespace pomrin::qt
