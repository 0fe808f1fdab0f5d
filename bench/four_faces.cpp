// The yardstick for memory: a bare Qt Widgets window like bare_window's,
// with one label in each of the four IPA faces the game draws in, painted
// and saved as `snap` saves. Each face costs its share of memory once
// loaded, so this is what any program showing the game's text needs.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/dev/null");
    QWidget window;
    window.resize(431, 347);
    const char* const faces[] = {"IPAGothic", "IPAPGothic", "IPAMincho", "IPAPMincho"};
    int top = 16;
    for (const char* face : faces) {
        auto* label = new QLabel(QStringLiteral("ポムリン学園"), &window);
        label->setFont(QFont(QString::fromLatin1(face), 12));
        label->setGeometry(104, top, 265, 40);
        top += 44;
    }
    QPushButton button(QStringLiteral("スタート"), &window);
    button.setGeometry(160, 208, 97, 57);
    window.show();
    return window.grab().save(file, "PNG", 80) ? 0 : 1;  // as snap saves
}
