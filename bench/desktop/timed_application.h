// The timed build of the game: Qt's application object keeping an account of every chain of
// work that one event started (a click that moves a marble and lets the computer answer, a
// menu command), and of how the real waits kept their deadlines. At exit the account is
// written to timing.txt in the working directory for bench/desktop/desktop_bench.py.
#pragma once

#include <QApplication>
#include <cstdint>

class TimedApplication : public QApplication {
  public:
    TimedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
    void WriteAccount(const char* path) const;

  private:
    int depth_ = 0;
    bool nested_ = false;
    int loopLevel_ = 0;
    int64_t wallStartNs_ = 0;
    int64_t cpuStartNs_ = 0;
    uint64_t busyChains_ = 0;
    int64_t busyWallNs_ = 0;
    int64_t busyCpuNs_ = 0;
};
