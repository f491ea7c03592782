// tintlet_read_screen OUT.png [X Y W H]: reads a rectangle of the screen
// (the whole X screen when none is given) through the reader the program
// chooses, as a full-screen capture would, and writes it to OUT.png, so
// that a test can compare it with another program's picture. Status 1 and
// the reader's message when the read fails.

#include "platform/screen/ScreenReader.h"
#include "platform/screen/ScreenReaderFactory.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: %s OUT.png [X Y W H]\n", argv[0]);
        return 2;
    }
    QRect rect;
    if (argc == 6) {
        rect = QRect(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect all = screen->virtualGeometry();
        rect = QRect(QPoint(0, 0), (QSizeF(all.x() + all.width(), all.y() + all.height()) * screen->devicePixelRatio()).toSize());
    }
    try {
        const QImage picture = platform::makeScreenReader()->read(rect);
        if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const platform::ScreenReadError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
