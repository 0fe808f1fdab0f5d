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

    FormWindow(Form& form, PicturePainter& pictures, ClickHandler onClick, CloseHandler onClose);

    // Makes every widget and the window itself show the screen's values,
    // after taking what the player typed since the last time.
    void SyncFromModel();
    QWidget* WidgetFor(const Control& control) const;
    // Writes what the player typed into text boxes since the last time into
    // the screen's controls, each box once, telling each; typing itself
    // only notes which boxes changed.
    void TakeEdits(const std::function<void(Control&)>& told = {});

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
    PicturePainter& pictures_;
    ClickHandler onClick_;
    CloseHandler onClose_;
    std::vector<QWidget*> widgets_;  // in design order
    std::vector<std::size_t> edited_;  // text boxes typed into since TakeEdits
    bool syncing_ = false;
};

}  // namespace pomrin::qt
