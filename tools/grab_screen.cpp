// Saves a picture of the whole X screen, for tests that drive the installed
// program's real window under a virtual X server and for looking at it:
//   velkjava_grab_screen OUT.png
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velkjava_grab_screen OUT.png\n";
        return 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(0).save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "cannot grab the screen into " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
