/*
 * Gives the game's widgets the shape a screen reader expects, through a Qt accessibility factory
 * that wraps edit boxes, form windows, frames, pictures, message boxes and their message text.
 * DescribeControls tags each widget with its design row and whether it is left out; the container
 * interfaces read these tags back through ReadControls to list children in reading order.
 * TextAnnouncer keeps one box's last caret and anchor and sends text, caret and selection events
 * only for what changed. Both install the factory first.
 */
#include "qt/accessible_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <algorithm>
#include <climits>
#include <utility>

#include "qt/edit_box.h"
#include "qt/form_window.h"
#include "qt/message_box.h"
#include "qt/widgets.h"
#include "shell/accessible_name.h"

namespace pomrin::qt {
namespace {

// Widget properties: a control kept out of the tree, and a control's place
// in its window's reading order (its row in the design).
constexpr char kLeftOut[] = "pomrin.leftOut";
constexpr char kReadingOrder[] = "pomrin.readingOrder";

// A container's controls as a screen reader meets them: in the design's
// order, without those that only decorate.
std::vector<QWidget*> ReadControls(const QWidget* container) {
    std::vector<QWidget*> controls;
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Separate windows parented here, such as dialogs, are not counted among the controls.
        if (widget && !widget->isWindow() && !widget->property(kLeftOut).toBool()) controls.push_back(widget);
    }
    const auto order = [](const QWidget* w) {
        bool known = false;
        const int row = w->property(kReadingOrder).toInt(&known);
        // Widgets without a row sort last; the stable sort keeps them, and ties, in Qt's child
        // order.
        return known ? row : INT_MAX;
    };
    std::stable_sort(controls.begin(), controls.end(),
                     [&](const QWidget* a, const QWidget* b) { return order(a) < order(b); });
    return controls;
}

// A window or a frame: its controls in reading order.
class AccessibleContainer : public QAccessibleWidget {
public:
    AccessibleContainer(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // childCount, child and indexOfChild each rebuild the same list, so their indices agree while
    // the children stay unchanged.
    int childCount() const override { return static_cast<int>(ReadControls(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        const auto controls = ReadControls(widget());
        if (index < 0 || index >= static_cast<int>(controls.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(controls[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        const auto controls = ReadControls(widget());
        const auto found = std::find(controls.begin(), controls.end(), child->object());
        return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
    }

    // A name set by DescribeControls wins; otherwise a frame takes its title.
    QString text(QAccessible::Text t) const override {
        // A frame is named by its caption as it stands.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (const auto* frame = qobject_cast<const QGroupBox*>(widget())) return frame->title();
        return QAccessibleWidget::text(t);
    }
};

// A portrait or another picture that shows someone, named by whom.
class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
    // No children, so a reader does not walk into the picture's parts.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

// Read-only text for a screen reader to read by character, word or line:
// the message of a message box.
class AccessibleMessageText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleMessageText(QWidget* widget, QString message)
        : QAccessibleWidget(widget, QAccessible::StaticText), message_(std::move(message)) {}

    // Without this cast a reader asking for the text interface would find none.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name || t == QAccessible::Value ? message_ : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // No selection and a caret fixed at 0: the text is read, not edited.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A reversed range gives an empty string rather than a negative length.
    QString text(int start, int end) const override { return message_.mid(start, std::max(0, end - start)); }
    int characterCount() const override { return static_cast<int>(message_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    const QString message_;
};

// A message box: an alert named by its title, its message as description.
class AccessibleMessageBox : public QAccessibleWidget {
public:
    explicit AccessibleMessageBox(MessageDialog* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return static_cast<MessageDialog*>(widget())->Message();
        return QAccessibleWidget::text(t);
    }
};

void Tell(QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }

}  // namespace

// A text box as a screen reader knows an editable text: its name, text,
// caret and selection, read and changed through the box as the player's
// own edits; read-only while disabled.
class AccessibleEditBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit AccessibleEditBox(EditBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The text's own view inside the frame is no control of its own.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Box()->Text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // Replacing the whole value goes through replaceText, so a disabled box ignores it too.
        if (t == QAccessible::Value) return replaceText(0, characterCount(), text);
        QAccessibleWidget::setText(t, text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = Box()->isEnabled();
        state.readOnly = !Box()->isEnabled();
        state.multiLine = Box()->Multiline();
        state.selectableText = true;
        return state;
    }

    void selection(int index, int* start, int* end) const override {
        const EditText& edit = Box()->edit_;
        // Only selection 0 exists; without a selection both ends are 0.
        const bool chosen = index == 0 && edit.HasSelection();
        *start = chosen ? edit.SelectionStart() : 0;
        *end = chosen ? edit.SelectionEnd() : 0;
    }
    int selectionCount() const override { return Box()->edit_.HasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    // Clears the selection by putting the caret back where it stands.
    void removeSelection(int index) override {
        if (index == 0) setCursorPosition(cursorPosition());
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        Box()->edit_.Select(start, end);
        Box()->Moved();
    }
    int cursorPosition() const override { return Box()->edit_.Caret(); }
    void setCursorPosition(int position) override {
        Box()->edit_.MoveTo(position, false);
        Box()->Moved();
    }
    QString text(int start, int end) const override {
        // Start -3 and end 100 on 10 characters give all 10; a start past the end gives an empty
        // string.
        const int from = std::clamp(start, 0, characterCount());
        const int to = std::clamp(end, from, characterCount());
        return Box()->Text().mid(from, to - from);
    }
    int characterCount() const override { return Box()->edit_.Size(); }
    // Lays out the line holding the offset and takes x at the offset and at the next character,
    // cut at the line's end; abs covers a run where the second x is smaller. The cell is moved by
    // the line's place and mapped to screen coordinates; an offset outside the text gives an empty
    // rect.
    QRect characterRect(int offset) const override {
        const EditBox* box = Box();
        if (offset < 0 || offset >= characterCount()) return {};
        const TextLines::Line& line = box->lines_.Lines()[box->lines_.LineAt(offset)];
        const QTextLine drawn = box->lines_.LayoutOf(box->Text(), line).lineAt(0);
        const int next = std::min(box->edit_.NextCharacter(offset), line.start + line.length);
        const QPointF place = box->PlaceOf(box->lines_.LineAt(offset));
        const qreal from = drawn.cursorToX(offset - line.start);
        const qreal to = drawn.cursorToX(next - line.start);
        const QRectF cell(place.x() + std::min(from, to), place.y(), std::abs(to - from), box->LineHeight());
        return QRect(box->mapToGlobal(cell.topLeft().toPoint()), cell.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = Box()->mapFromGlobal(point);
        return Box()->rect().contains(inside) ? Box()->PositionAt(inside) : -1;
    }
    // Visits end, then start, leaving the caret at start with no selection.
    void scrollToSubstring(int start, int end) override {
        setCursorPosition(end);
        setCursorPosition(start);
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // insertText(3, "a") selects 3 to 3 and inserts there.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        EditBox* box = Box();
        if (!box->isEnabled()) return;
        box->edit_.Select(start, end);
        // Empty text deletes the selected range; other text is inserted over it; either result
        // goes to the box's Changed.
        box->Changed(text.isEmpty() ? box->edit_.Delete(box->edit_.Caret()) : box->edit_.Insert(text));
    }

private:
    EditBox* Box() const { return static_cast<EditBox*>(widget()); }
};

namespace {

// A message box's text area is recognised only as the TextArea of its parent message box; null
// leaves the object to Qt's own interfaces.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* box = dynamic_cast<EditBox*>(object)) return new AccessibleEditBox(box);
    if (auto* window = dynamic_cast<FormWindow*>(object)) return new AccessibleContainer(window, QAccessible::Window);
    if (auto* frame = dynamic_cast<FrameBox*>(object)) return new AccessibleContainer(frame, QAccessible::Grouping);
    if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new AccessiblePicture(picture);
    if (auto* box = dynamic_cast<MessageDialog*>(object)) return new AccessibleMessageBox(box);
    if (auto* widget = qobject_cast<QWidget*>(object))
        if (auto* box = dynamic_cast<MessageDialog*>(widget->parentWidget()); box && box->TextArea() == widget)
            return new AccessibleMessageText(widget, box->Message());
    return nullptr;
}

}  // namespace

// Qt forgets the factories with its application object; installing one
// already installed does nothing.
void InstallAccessibility() { QAccessible::installFactory(Factory); }

TextAnnouncer::TextAnnouncer(QWidget* box) : box_(box) { InstallAccessibility(); }

void DescribeControls(const FormDesign& design, const std::vector<QWidget*>& widgets) {
    InstallAccessibility();
    // Design rows and widgets pair by position; the shorter list ends the loop.
    for (std::size_t i = 0; i < design.controls.size() && i < widgets.size(); ++i) {
        const AccessibleRole role = AccessibleRoleOf(design, design.controls[i]);
        QWidget* widget = widgets[i];
        // Every widget gets its row, so ReadControls can order it.
        widget->setProperty(kReadingOrder, static_cast<int>(i));
        // A control named by its caption keeps the name its widget gives; others get the name the
        // design computes.
        if (role.hidden) widget->setProperty(kLeftOut, true);
        else if (!role.namedByCaption) widget->setAccessibleName(QString::fromStdString(role.name));
    }
}

void AnnounceAlert(QWidget* box) {
    QAccessibleEvent event(box, QAccessible::Alert);
    Tell(event);
}

void TextAnnouncer::Edited(int at, const QString& removed, const QString& added) {
    // A replacement sends its removal before its insertion, at one offset: replacing "ab" at 2
    // with "c" removes "ab" at 2, then inserts "c" at 2.
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent event(box_, at, removed);
        Tell(event);
    }
    if (!added.isEmpty()) {
        QAccessibleTextInsertEvent event(box_, at, added);
        Tell(event);
    }
}

void TextAnnouncer::Moved(int caret, int anchor) {
    const int caretBefore = std::exchange(caret_, caret);
    const int anchorBefore = std::exchange(anchor_, anchor);
    if (caret != caretBefore) {
        QAccessibleTextCursorEvent event(box_, caret);
        Tell(event);
    }
    // Caret and anchor both 5 before, now caret 5 and anchor 2: a selection appears, so 2 to 5 is
    // sent. A later caret 2, anchor 5 keeps that span, so only the cursor event goes out.
    const bool chosen = caret != anchor, wasChosen = caretBefore != anchorBefore;
    if (chosen == wasChosen && (!chosen || (std::min(caret, anchor) == std::min(caretBefore, anchorBefore) &&
                                            std::max(caret, anchor) == std::max(caretBefore, anchorBefore))))
        return;
    // A cleared selection is sent as -1 to -1.
    QAccessibleTextSelectionEvent event(box_, chosen ? std::min(caret, anchor) : -1, chosen ? std::max(caret, anchor) : -1);
    Tell(event);
}

}  // namespace pomrin::qt
