// What waking up costs on this machine, whatever the program: the floor under the game's idle
// figures, for bench/desktop/desktop_bench.py. One of four modes, until killed:
//   sleep PERIOD_MS   a thread that only sleeps and wakes (poll on a pipe with a timeout), as
//                     the audio thread does for each buffer;
//   timer             a Qt Widgets window of the game's size with a 75 ms timer doing nothing;
//   flush             the same timer writing a 9 x 11 rectangle into the window's backing
//                     store and flushing it: the least a Qt Widgets program can do to show a
//                     token's sparkle, thirteen small pictures a second.
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "sleep") == 0) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return 1;
        pollfd wait{pipeEnds[0], POLLIN, 0};
        const int period = atoi(argv[2]);
        for (;;) poll(&wait, 1, period);
    }
    const bool flush = argc >= 2 && std::strcmp(argv[1], "flush") == 0;
    setenv("QT_XCB_NO_MITSHM", "1", 0);  // as the game does
    QApplication application(argc, argv);
    QWidget window;
    window.resize(489, 254);
    window.show();
    QTimer timer;
    int phase = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!flush) return;
        QBackingStore* store = window.backingStore();
        QWindow* handle = window.windowHandle();
        if (store == nullptr || handle == nullptr || !handle->isExposed()) return;
        const QRect letter(100, 100, 9, 11);
        store->beginPaint(letter);
        if (auto* image = dynamic_cast<QImage*>(store->paintDevice())) {
            for (int y = letter.top(); y <= letter.bottom(); ++y)
                for (int x = letter.left(); x <= letter.right(); ++x)
                    reinterpret_cast<QRgb*>(image->scanLine(y))[x] = qRgb(20 * phase, 0, 0);
        }
        store->endPaint();
        store->flush(letter, handle);
        phase = (phase + 1) % 13;
    });
    timer.start(75);
    return application.exec();
}
