// The windows draw by the presentation's decisions, the same the page
// receives in its designs: for every control of every screen, whether a
// label wraps, the grey of its caption while disabled, and the part of it
// that its window shows; and the faces' line heights and the bevels'
// shades are the very ones the desktop's own font engine and colours give.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <filesystem>
#include <fstream>
#include <memory>

#include "game/screens.h"
#include "presentation/caption_lines.h"
#include "presentation/layout.h"
#include "qt/form_window.h"
#include "qt/look.h"
#include "qt/widgets.h"

namespace pomrin::testing {
namespace {

int argc = 1;
char programName[] = "pomrin";
char* argv[] = {programName, nullptr};

QString Rgb(const QColor& colour) { return colour.name(); }

// The part of a widget its window shows, in the window's pixels: Qt clips
// a widget to each of its parents.
QRect Shown(const QWidget& widget, const QWidget& window) {
    QRect shown(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window; parent = parent->parentWidget())
        shown &= QRect(parent->mapTo(&window, QPoint(0, 0)), parent->size());
    shown &= window.rect();
    return shown.isEmpty() ? QRect() : shown;
}

// The palette role a control's caption is painted in.
QPalette::ColorRole CaptionRole(Kind kind) {
    switch (kind) {
        case Kind::CommandButton: return QPalette::ButtonText;
        case Kind::TextBox:
        case Kind::ListBox: return QPalette::Text;
        default: return QPalette::WindowText;
    }
}

TEST(Presentation, EveryControlOfEveryScreenIsDrawnAsThePresentationDecides) {
    QApplication application(argc, argv);
    qt::UseGameLook();
    App app;
    RegisterScreens(app);
    qt::PicturePainter pictures;
    int labels = 0, wrapping = 0;
    for (const std::string& name : app.ScreenNames()) {
        Form& form = app.Screen(name);
        const FormDesign& design = form.Design();
        qt::FormWindow window(form, pictures, [](Form&, std::size_t) {}, [](Form&) {});
        for (std::size_t i = 0; i < design.controls.size(); ++i) {
            const ControlDesign& c = design.controls[i];
            const std::string where = name + "." + FullName(c.name, c.index);
            const auto* widget = window.findChild<QWidget*>(qt::ToQString(FullName(c.name, c.index)));
            ASSERT_TRUE(widget) << where;
            if (c.kind == Kind::Label) {
                ++labels;
                const auto* label = dynamic_cast<const qt::CaptionLabel*>(widget);
                ASSERT_TRUE(label) << where;
                EXPECT_EQ(label->Wraps(), presentation::Wraps(design, c)) << where;
                wrapping += label->Wraps() ? 1 : 0;
            }
            EXPECT_EQ(QFontMetrics(widget->font()).lineSpacing(), presentation::LineHeight(presentation::FontOf(design, c)))
                << where;
            if (c.kind != Kind::Line && c.kind != Kind::Shape && c.kind != Kind::Image && c.kind != Kind::PictureBox) {
                EXPECT_EQ(Rgb(widget->palette().color(QPalette::Disabled, CaptionRole(c.kind))),
                          Rgb(qt::ToQColor(presentation::DisabledCaptionOf(design, i))))
                    << where;
            }
            if (c.kind == Kind::Line) continue;  // drawn in a box padded by its pen
            const presentation::Box want = presentation::ShownPart(design, i);
            EXPECT_EQ(Shown(*widget, window), want.width ? QRect(want.left, want.top, want.width, want.height) : QRect())
                << where;
        }
    }
    // Both decisions are made somewhere.
    EXPECT_GT(wrapping, 0);
    EXPECT_LT(wrapping, labels);
}

// Where the desktop's text engine lets a line end.
std::vector<std::size_t> EngineBreaks(const QString& text) {
    std::vector<std::size_t> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        breaks.push_back(static_cast<std::size_t>(at));
    return breaks;
}

// Every caption of every design, every message and printed value of every
// replay, and numbers and brackets where the rules are finest.
TEST(Presentation, LinesMayEndWhereTheDesktopTextEngineLetsThem) {
    std::vector<std::string> texts = {"1.5", "は1.5の", "9/28で", "12/3/4", "1.2.3", "a.5", "(1)", "「あ」", "x/2",
                                      "モコー　ポイント", "  先頭", "ルーレット左", "ー！？", "100%", "$5", "A-1"};
    App app;
    RegisterScreens(app);
    for (const std::string& name : app.ScreenNames())
        for (const ControlDesign& c : app.Screen(name).Design().controls) {
            texts.emplace_back(c.caption);
            for (const char* item : c.items) texts.emplace_back(item);
        }
    for (const auto& entry : std::filesystem::directory_iterator(POMRIN_SCRIPTS_DIR)) {
        if (entry.path().extension() != ".expected") continue;
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("msg: ")) texts.push_back(line.substr(5));
            else if (const auto at = line.find(" = "); at != std::string::npos) texts.push_back(line.substr(at + 3));
        }
    }
    for (const std::string& text : texts) {
        const QString shown = QString::fromStdString(text);
        const std::u16string units(reinterpret_cast<const char16_t*>(shown.utf16()), static_cast<std::size_t>(shown.size()));
        EXPECT_EQ(presentation::LineBreaks(units), EngineBreaks(shown)) << text;
    }
    EXPECT_GT(texts.size(), 1000u);
}

// The faces at every size the designs use and more, in every style.
TEST(Presentation, LineHeightsAreTheFontEnginesOwn) {
    QApplication application(argc, argv);
    for (const Face face : {Face::Mincho, Face::Gothic, Face::PGothic})
        for (double points = 6; points <= 72; points += 0.75)
            for (const bool bold : {false, true}) {
                const FontSpec font{face, points, bold, !bold};
                EXPECT_EQ(QFontMetrics(qt::FontFor(font, {})).lineSpacing(), presentation::LineHeight(presentation::FontOf(font, {})))
                    << static_cast<int>(face) << " " << points << (bold ? " bold" : " italic");
            }
}

TEST(Presentation, BevelShadesAreTheDesktopColoursOwn) {
    int checked = 0;
    for (int red = 0; red < 256; red += 5)
        for (int green = 0; green < 256; green += 3)
            for (int blue = 0; blue < 256; blue += 7) {
                const QColor face(red, green, blue);
                const presentation::Bevel bevel = presentation::BevelOf({red, green, blue});
                ASSERT_EQ(Rgb(qt::ToQColor(bevel.light)), Rgb(face.lighter(135))) << Rgb(face).toStdString();
                ASSERT_EQ(Rgb(qt::ToQColor(bevel.shadow)), Rgb(face.darker(150))) << Rgb(face).toStdString();
                ++checked;
            }
    EXPECT_GT(checked, 100000);
}

}  // namespace
}  // namespace pomrin::testing
