// The yardstick for start-up time: a bare Qt Widgets program that opens one
// window, lets it draw, and quits.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window("ポムリン学園");
    window.resize(431, 347);
    window.show();
    QApplication::processEvents();
    return 0;
}
