#include "presentation/caption_lines.h"

#include <cmath>

namespace pomrin::presentation {
namespace {

constexpr char16_t kIdeographicSpace = 0x3000;

bool IsBlank(char16_t c) { return c == u' ' || c == kIdeographicSpace; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// The classes of the line-breaking rules that the game's texts meet.
enum class Class { Space, Ideographic, Letter, Digit, Open, Close, NonStarter, Exclamation, Infix, Quote, Hyphen,
                   Prefix, Postfix, BreakAfter, Inseparable, Slash, WideOpen, Parenthesis };

bool In(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

Class ClassOf(char32_t c) {
    if (c == U' ') return Class::Space;
    if (c >= U'0' && c <= U'9') return Class::Digit;
    if (In(c, U"([{")) return Class::Open;
    if (In(c, U"「『（【〔［｛〈《｢〘〖")) return Class::WideOpen;
    if (In(c, U")]")) return Class::Parenthesis;
    if (In(c, U"}」』）】〕］｝〉》｣〙〗、。，．､｡")) return Class::Close;
    if (In(c, U"!?！？")) return Class::Exclamation;
    if (In(c, U",.:;")) return Class::Infix;
    if (In(c, U"\"'”’“‘")) return Class::Quote;
    if (c == U'-') return Class::Hyphen;
    if (c == U'/') return Class::Slash;
    if (In(c, U"$¥£€+\\№")) return Class::Prefix;
    if (In(c, U"%％°℃¢‰′″")) return Class::Postfix;
    if (In(c, U"…‥")) return Class::Inseparable;
    if (In(c, U"\u3000|")) return Class::BreakAfter;
    // Small kana, marks of repetition and length, the middle dot, and
    // full-width colons: never at the start of a line.
    if (In(c, U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿーゝゞヽヾ々〻・：；゛゜ｧｨｩｪｫｬｭｮｯｰﾞﾟ･")) return Class::NonStarter;
    if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF9F) ||
        (c >= 0x20000 && c <= 0x3FFFD) || (c >= 0xAC00 && c <= 0xD7A3))
        return Class::Ideographic;
    return Class::Letter;
}

// Whether a line may break between two characters that are not blanks
// (`spaced`: with blanks between them; `number`: the first one is a
// separator inside a number, as in 12/3 or は1.5, where the number goes on;
// a one-digit number opening the text breaks after its separator, as the
// desktop's text engine breaks it).
bool MayBreak(Class before, Class after, bool spaced, bool number) {
    const auto closing = [](Class c) { return c == Class::Close || c == Class::Parenthesis; };
    const auto opening = [](Class c) { return c == Class::Open || c == Class::WideOpen; };
    const auto word = [](Class c) { return c == Class::Letter || c == Class::Digit; };
    // Never before a closing mark, !?, a separator or a slash; never after an opening one.
    if (closing(after) || after == Class::Exclamation || after == Class::Infix || after == Class::Slash) return false;
    if (opening(before)) return false;
    if (closing(before) && after == Class::NonStarter) return false;
    if (spaced) return true;
    if (before == Class::Quote || after == Class::Quote) return false;
    if (after == Class::NonStarter || after == Class::Hyphen || after == Class::BreakAfter ||
        after == Class::Inseparable)
        return false;
    if (word(before) && word(after)) return false;
    if (before == Class::Prefix && (after == Class::Ideographic || word(after))) return false;
    if (after == Class::Postfix && (before == Class::Ideographic || word(before))) return false;
    if (before == Class::Postfix && word(after)) return false;
    if (after == Class::Prefix && word(before)) return false;
    if (after == Class::Digit && (before == Class::Hyphen || number))
        return false;
    if (before == Class::Infix && after == Class::Letter) return false;
    if (word(before) && after == Class::Open) return false;
    if (before == Class::Parenthesis && word(after)) return false;
    return true;
}

}  // namespace

std::vector<std::size_t> LineBreaks(std::u16string_view text) {
    std::vector<std::size_t> breaks;
    // The last character that is not a blank, and whether blanks followed it.
    bool seen = false;
    Class last = Class::Letter;
    bool spaced = false;
    // The number the text is in: its length so far (0: none), and the
    // length before its last separator.
    int number = 0;
    bool longNumber = false;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = text[at];
        std::size_t next = at + 1;
        if (IsHighSurrogate(text[at]) && next < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[next] - 0xDC00);
            ++next;
        }
        const Class now = ClassOf(c);
        if (now == Class::Space) {
            spaced = true;
        } else {
            // Blanks opening the text stay with it; after them a line may break.
            const bool separator = now == Class::Infix || now == Class::Slash;
            if (seen ? MayBreak(last, now, spaced, longNumber) : spaced && MayBreak(Class::Letter, now, true, false))
                breaks.push_back(at);
            longNumber = separator && !spaced && number >= 2;
            // A number counts the character before it, unless it opens the text.
            if (now == Class::Digit)
                number = number > 0 && !spaced ? number + 1 : (at > 0 ? 2 : 1);
            else
                number = separator && !spaced && number > 0 ? number + 1 : 0;
            seen = true;
            last = now;
            spaced = false;
        }
        at = next;
    }
    if (!text.empty()) breaks.push_back(text.size());
    return breaks;
}

namespace {

std::u16string_view WithoutTrailingBlanks(std::u16string_view line) {
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line;
}

void WrapParagraph(std::u16string_view text, const Measure& measure, double width, std::vector<std::u16string>& lines) {
    if (measure(WithoutTrailingBlanks(text)) <= width + 0.5) {
        lines.emplace_back(WithoutTrailingBlanks(text));
        return;
    }
    // The pieces between break opportunities, each measured once.
    const std::vector<std::size_t> breaks = LineBreaks(text);
    std::vector<double> piece(breaks.size());  // the piece's whole width
    std::vector<double> inked(breaks.size());  // without its trailing blanks
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        const std::size_t from = i == 0 ? 0 : breaks[i - 1];
        const std::u16string_view part = text.substr(from, breaks[i] - from);
        piece[i] = measure(part);
        inked[i] = measure(WithoutTrailingBlanks(part));
    }
    const auto fits = [&](std::size_t from, std::size_t to) {
        return measure(WithoutTrailingBlanks(text.substr(from, to - from))) <= width + 0.5;
    };
    const std::size_t none = breaks.size();
    std::size_t first = 0;  // the first piece of the line
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t any = none;
        std::size_t afterBlank = none;
        double before = 0;  // the line's pieces before piece i
        for (std::size_t i = first; i < breaks.size(); ++i) {
            if (before + inked[i] > width + 0.5) break;
            any = i;
            if (IsBlank(text[breaks[i] - 1])) afterBlank = i;
            before += piece[i];
        }
        const std::size_t last = any + 1 == breaks.size() ? any : (afterBlank != none ? afterBlank : any);
        std::size_t end = 0;
        if (last == none) {
            // Not even the first piece fits: cut it where the box ends.
            end = start + (IsHighSurrogate(text[start]) ? 2 : 1);
            while (end < text.size()) {
                const std::size_t next = end + (IsHighSurrogate(text[end]) ? 2 : 1);
                if (!fits(start, next)) break;
                end = next;
            }
            if (end < breaks[first]) {
                // The rest of the cut piece begins the next line.
                const std::u16string_view rest = text.substr(end, breaks[first] - end);
                piece[first] = measure(rest);
                inked[first] = measure(WithoutTrailingBlanks(rest));
            } else {
                ++first;
            }
        } else {
            end = breaks[last];
            first = last + 1;
        }
        lines.emplace_back(WithoutTrailingBlanks(text.substr(start, end - start)));
        start = end;
    }
}

}  // namespace

std::vector<std::u16string> WrapCaption(std::u16string_view caption, const Measure& measure, double width) {
    std::u16string text;
    for (const char16_t c : caption)
        if (c != u'\r') text += c;
    std::vector<std::u16string> lines;
    std::u16string_view rest = text;
    while (true) {
        const std::size_t end = rest.find(u'\n');
        const std::u16string_view paragraph = rest.substr(0, end);
        if (paragraph.empty()) lines.emplace_back();
        else WrapParagraph(paragraph, measure, width, lines);
        if (end == std::u16string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

int Stretch(double wide, double room) {
    if (wide > room && wide * 0.85 <= room) return static_cast<int>(std::floor(100 * room / wide));
    return 100;
}

}  // namespace pomrin::presentation
