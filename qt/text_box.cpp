#include "qt/text_box.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

#include "shell/typed_text.h"

namespace pomrin::qt {
namespace {

// Word wrapping costs the square of the longest stretch that has no place
// to break; past this length the box wraps anywhere instead.
constexpr qsizetype kLongestWord = 256;

// Line breaks written as CR LF take one unit in a box, so this much of a
// typed text always covers what a multi-line box keeps of it.
constexpr qsizetype kTypedReach = 2 * static_cast<qsizetype>(kMultiLineBoxLimit);

QTextOption::WrapMode WrapFor(const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
        if (at - last > kLongestWord) return QTextOption::WrapAnywhere;
        last = at;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

void Wrap(QPlainTextEdit* box, const QString& text) {
    const auto mode = WrapFor(text);
    if (box->wordWrapMode() != mode) box->setWordWrapMode(mode);
}

// The box's own text from UTF-8, an opening byte-order mark kept (typing
// drops it; a text the box already holds keeps it).
QString Exact(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// UTF-8 of a box's text, an unpaired surrogate written as U+FFFD.
std::string Utf8(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (text[i].isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text.toStdString();
}

// Whether text typed into a box is held just as it was typed: no line
// break but a multi-line box's own, no no-break space, no surrogate (the
// whole rule sees to those).
bool HeldAsTyped(const QString& typed, bool multiline) {
    for (const QChar c : typed) {
        const char16_t u = c.unicode();
        if (u == u'\r' || c.isSurrogate() || u == 0x00A0 || u == 0x2028 || u == 0xFDD0 || u == 0xFDD1) return false;
        if (!multiline && (u == u'\n' || u == QChar::ParagraphSeparator)) return false;
    }
    return true;
}

// A wrapping box whose pastes and drops are cut to the room left before
// they reach the layout. Typing is checked where it happened: a keystroke
// costs the same at the end of a long story as at its start.
class StoryBox : public QPlainTextEdit {
public:
    explicit StoryBox(QWidget* parent) : QPlainTextEdit(parent) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        connect(document(), &QTextDocument::contentsChange, this, [this](int position, int removed, int added) {
            change_ = {position, removed, added};
        });
        connect(this, &QPlainTextEdit::textChanged, this, &StoryBox::Changed);
    }

    void Fill(const QString& text) {
        const QString reach = text.left(kTypedReach);
        Wrap(this, reach);
        setPlainText(reach);
    }

protected:
    void insertFromMimeData(const QMimeData* source) override {
        const qsizetype held = document()->characterCount() - 1 - textCursor().selectedText().size();
        const QString text = source->text().left(std::max<qsizetype>(0, 2 * (kMultiLineBoxLimit - held)));
        if (WrapFor(text) == QTextOption::WrapAnywhere) setWordWrapMode(QTextOption::WrapAnywhere);
        QMimeData cut;
        cut.setText(text);
        QPlainTextEdit::insertFromMimeData(&cut);
    }

private:
    struct Change {
        int position = 0, removed = 0, added = 0;
    };

    // Only what was added is looked at, and the words around it, unless the
    // box has reached its limit or already wraps anywhere.
    void Changed() {
        const Change change = std::exchange(change_, {});
        const bool local = wordWrapMode() != QTextOption::WrapAnywhere &&
                           document()->characterCount() - 1 <= static_cast<int>(kMultiLineBoxLimit) &&
                           HeldAsTyped(Text(change.position, change.position + change.added), true);
        if (!local) return Keep();
        const QString around = Text(change.position - static_cast<int>(kLongestWord) - 1,
                                    change.position + change.added + static_cast<int>(kLongestWord) + 1);
        if (WrapFor(around) == QTextOption::WrapAnywhere) setWordWrapMode(QTextOption::WrapAnywhere);
    }

    // The text from one place to another, within the box.
    QString Text(int from, int to) const {
        QTextCursor range(document());
        range.setPosition(std::clamp(from, 0, document()->characterCount() - 1));
        range.setPosition(std::clamp(to, 0, document()->characterCount() - 1), QTextCursor::KeepAnchor);
        return range.selectedText();
    }

    // Brings the whole text under the box's rules and its wrap mode in step.
    void Keep() {
        const QString shown = toPlainText();
        const QString held = Exact(BoxText(Utf8(shown), true));
        Wrap(this, held);
        if (held == shown) return;
        const QSignalBlocker quiet(this);
        const int cursor = textCursor().position();
        setPlainText(held);
        QTextCursor at = textCursor();
        at.setPosition(std::min<int>(cursor, static_cast<int>(held.size())));
        setTextCursor(at);
    }

    Change change_;
};

// The one-line edit, whose own limit may cut a pair of surrogates in two,
// and which would keep line breaks.
void Keep(QLineEdit* line) {
    if (line->text().size() < line->maxLength() && HeldAsTyped(line->text(), false)) return;
    QString shown = line->text();
    if (shown.size() == line->maxLength() && shown.back().isHighSurrogate()) shown.chop(1);
    const QString held = Exact(BoxText(Utf8(shown), false));
    if (held == line->text()) return;
    const QSignalBlocker quiet(line);
    const int cursor = line->cursorPosition();
    line->setText(held);
    line->setCursorPosition(std::min<int>(cursor, static_cast<int>(held.size())));
}

void Put(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(text);
    if (auto* story = dynamic_cast<StoryBox*>(box)) story->Fill(text);
}

}  // namespace

QWidget* MakeTextBox(const ControlDesign& design, QWidget* parent) {
    if (design.multiline) return new StoryBox(parent);
    auto* line = new QLineEdit(parent);
    line->setMaxLength(static_cast<int>(kLineBoxLimit));
    QObject::connect(line, &QLineEdit::textChanged, line, [line] { Keep(line); });
    return line;
}

void TypeInto(QWidget* box, const std::string& typed) { Put(box, QString::fromStdString(typed)); }

void ShowText(QWidget* box, const std::string& text) { Put(box, Exact(text)); }

std::string TextOf(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return Utf8(line->text());
    if (auto* story = qobject_cast<QPlainTextEdit*>(box)) return Utf8(story->toPlainText());
    return {};
}

void OnEdited(QWidget* box, std::function<void()> edited) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) QObject::connect(line, &QLineEdit::textChanged, box, edited);
    if (auto* story = qobject_cast<QPlainTextEdit*>(box))
        QObject::connect(story, &QPlainTextEdit::textChanged, box, edited);
}

}  // namespace pomrin::qt
