#pragma once
#include <QWidget>
#include <functional>
#include <vector>

#include "qt/pictures.h"
#include "shell/form.h"

namespace pomrin::qt {

// The window of one screen: a widget per control of its design, named as
// the control is (Command1(3)), kept in step with the screen's values.
// Labels, images, lines and shapes lie beneath the container's other
// controls and let clicks through to them, as the old forms drew them.
class FormWindow : public QWidget {
public:
    using ClickHandler = std::function<void(Form&, std::size_t control)>;
    using CloseHandler = std::function<void(Form&)>;

    FormWindow(Form& form, PictureCache& pictures, ClickHandler onClick, CloseHandler onClose);

    // Makes every widget and the window itself show the screen's values.
    void SyncFromModel();
    QWidget* WidgetFor(const Control& control) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* Build(const ControlDesign& design, std::size_t position);
    void Connect(QWidget* widget, std::size_t position);
    void Stack();
    void ReleaseWhileHidden();
    Control* Model(std::size_t position);

    Form& form_;
    PictureCache& pictures_;
    ClickHandler onClick_;
    CloseHandler onClose_;
    std::vector<QWidget*> widgets_;  // in design order
    bool syncing_ = false;
};

}  // namespace pomrin::qt
