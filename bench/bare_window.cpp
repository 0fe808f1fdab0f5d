// The yardstick for start-up time: a bare Qt Widgets program that builds
// one window with one label and one button, paints it and saves the picture
// (as `snap` does), then quits.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/dev/null");
    QWidget window;
    window.resize(431, 347);
    QLabel label(QStringLiteral("ポムリン学園"), &window);
    label.setGeometry(104, 16, 265, 57);
    QPushButton button(QStringLiteral("スタート"), &window);
    button.setGeometry(160, 208, 97, 57);
    window.show();
    return window.grab().save(file, "PNG", 80) ? 0 : 1;  // as snap saves
}
