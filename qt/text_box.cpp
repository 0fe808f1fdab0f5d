#include "qt/text_box.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextBoundaryFinder>
#include <algorithm>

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

// A wrapping box whose pastes and drops are cut to the room left before
// they reach the layout.
class StoryBox : public QPlainTextEdit {
public:
    explicit StoryBox(QWidget* parent) : QPlainTextEdit(parent) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QPlainTextEdit::WidgetWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        connect(this, &QPlainTextEdit::textChanged, this, &StoryBox::Keep);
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
    // Brings the text under the box's rules and its wrap mode in step.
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
};

// The one-line edit, whose own limit may cut a pair of surrogates in two,
// and which would keep line breaks.
void Keep(QLineEdit* line) {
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

void OnEdited(QWidget* box, std::function<void(const std::string& text)> edited) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        QObject::connect(line, &QLineEdit::textChanged, box, [box, edited] { edited(TextOf(box)); });
    if (auto* story = qobject_cast<QPlainTextEdit*>(box))
        QObject::connect(story, &QPlainTextEdit::textChanged, box, [box, edited] { edited(TextOf(box)); });
}

}  // namespace pomrin::qt
