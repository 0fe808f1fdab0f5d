#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

namespace pomrin::qt {

// The game's message box: modal, centred on its parent, one OK button, in
// the game's proportional Japanese face. The box is as wide as its text up
// to a reading width; a longer text wraps as captions do (at an ideographic
// space first, never a line that opens with 。 or closes with 「), and the
// box grows a line at a time. Enter, Space and Escape close it.
class MessageDialog : public QDialog {
public:
    MessageDialog(QWidget* parent, const QString& text);

    // The message, the lines the box shows it in, and the widget they are drawn in.
    const QString& Message() const { return message_; }
    const QStringList& Lines() const { return lines_; }
    QWidget* TextArea() const { return text_; }

protected:
    // A screen reader announces the box as it opens.
    void showEvent(QShowEvent* event) override;

private:
    QString message_;
    QStringList lines_;
    QWidget* text_;
};

// Shows the box and returns once it is closed. With autoAnswer it closes
// itself as soon as it is shown (replays), after beforeAnswer has seen it
// as it is drawn.
void ShowMessage(QWidget* parent, const QString& text, bool autoAnswer,
                 const std::function<void(QWidget& box)>& beforeAnswer = {});

}  // namespace pomrin::qt
