// Typing benchmark: keys pressed one at a time, each followed by the
// window's own update, into Form3's one-line speaker box and a date
// screen's multi-line story box, through the real windows (offscreen).
// Prints the time of 2,000 and 16,000 keystrokes in each box: typing stays
// linear when eight times the keys take about eight times as long.
// Usage: build-bench/typing   (preset bench; QT_QPA_PLATFORM=offscreen)
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cstdio>

#include "game/screens.h"
#include "qt/form_window.h"
#include "qt/look.h"

namespace {

using namespace pomrin;

// Milliseconds for typing this many keys into the box, as a player would.
double Type(QWidget* box, int keys) {
    box->setFocus();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < keys; ++i) {
        const QString text(QChar(u'a' + i % 26));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + i % 26, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A + i % 26, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
        QApplication::processEvents();
    }
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// A fresh window of the screen, its box empty; the time of typing keys into it.
double TypeInto(const char* screen, const char* box, int keys) {
    App app;
    RegisterScreens(app);
    app.Start();
    Form& form = app.Screen(screen);
    form.C(box).Text.clear();
    form.Show();
    qt::PicturePainter pictures;
    qt::FormWindow window(form, pictures, [](Form&, std::size_t) {}, [](Form&) {});
    window.SyncFromModel();
    window.show();
    QApplication::processEvents();
    return Type(window.WidgetFor(form.C(box)), keys);
}

}  // namespace

// The pictures live in the game's static library; the windows show them.
static void LoadPictures() { Q_INIT_RESOURCE(assets); }

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    LoadPictures();
    qt::UseGameLook();
    struct Box {
        const char* screen;
        const char* box;
        const char* name;
    } boxes[] = {{"Form3", "Text2", "one-line box"}, {"Form5", "Text1", "story box"}};
    for (const Box& b : boxes) {
        const double few = TypeInto(b.screen, b.box, 2000);
        const double many = TypeInto(b.screen, b.box, 16000);
        std::printf("%-12s  2,000 keys %8.0f ms   16,000 keys %8.0f ms   ratio %.1f (8 when linear)\n", b.name,
                    few, many, many / few);
    }
    return 0;
}
