#pragma once
#include <QString>
#include <vector>

#include "shell/design.h"

class QWidget;

namespace pomrin::qt {

// What a screen reader finds in the windows (over AT-SPI on Linux): each
// window a window named by its title, holding its controls in the design's
// order; frames named by their caption; text boxes as editable text with
// their name, text and caret; portraits as named pictures; lines, shapes
// and pictures that only decorate left out; a message box as an alert
// whose text is its message. Installed by every window and text box.
void InstallAccessibility();

// Gives a screen's widgets (in design order) the names their design gives
// and keeps those that only decorate out of the tree.
void DescribeControls(const FormDesign& design, const std::vector<QWidget*>& widgets);

// Announces a message box that has just opened.
void AnnounceAlert(QWidget* box);

// Tells a screen reader what happens in a text box: the text typed, pasted
// or deleted, and where the caret and the selection stand.
class TextAnnouncer {
public:
    explicit TextAnnouncer(QWidget* box);

    // `removed` gave way to `added` at `at`.
    void Edited(int at, const QString& removed, const QString& added);
    // Where the caret and the selection's other end stand now; said only
    // when they moved.
    void Moved(int caret, int anchor);

private:
    QWidget* box_;
    int caret_ = 0, anchor_ = 0;
};

}  // namespace pomrin::qt
