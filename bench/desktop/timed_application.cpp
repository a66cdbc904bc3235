#include "timed_application.h"

#include <time.h>

#include <QKeyEvent>
#include <QThread>
#include <cstdio>

#include "platform/system_clock.h"
#include "rules/game_state.h"
#include "rules/rules.h"
#include "rules/seam.h"

namespace {

int64_t Now(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The benchmark's F12: a free-marble token on the first empty field cell that has none, so
// that the idle cost of a sparkling token is measured in every run, not only in the runs whose
// play happened to leave one.
bool PlaceBenchToken() {
    GameState& g = gGameState;
    for (int row = 0; row < FieldRows; ++row) {
        for (int column = 0; column < FieldColumns; ++column) {
            if (g.field[column][row] == Empty && !HasToken(column, row)) {
                if (g.tokenCount < 0 || g.tokenCount >= TokenSlots) return false;
                g.tokenColumn[g.tokenCount] = column;
                g.tokenRow[g.tokenCount] = row;
                ++g.tokenCount;
                return seam::DrawTokenSparkle(column, row) != 0;
            }
        }
    }
    return false;
}

// A chain shorter than this is a plain repaint or timer tick, not an animation.
constexpr int64_t BusyChainNs = 150 * 1000000LL;

}  // namespace

bool TimedApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::KeyPress && depth_ == 0 &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12) {
        PlaceBenchToken();
        return true;
    }
    const int loopLevel = QThread::currentThread()->loopLevel();
    if (depth_ == 0) {
        nested_ = false;
        loopLevel_ = loopLevel;
        wallStartNs_ = Now(CLOCK_MONOTONIC);
        cpuStartNs_ = Now(CLOCK_THREAD_CPUTIME_ID);
    } else if (loopLevel > loopLevel_) {
        // An event loop inside the chain: a modal dialog is waiting for the player, so this
        // chain is not pure work. (Repaints sent from inside the chain are part of it.)
        nested_ = true;
    }
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    if (depth_ == 0 && !nested_) {
        const int64_t wall = Now(CLOCK_MONOTONIC) - wallStartNs_;
        if (wall >= BusyChainNs) {
            ++busyChains_;
            busyWallNs_ += wall;
            busyCpuNs_ += Now(CLOCK_THREAD_CPUTIME_ID) - cpuStartNs_;
        }
    }
    return handled;
}

void TimedApplication::WriteAccount(const char* path) const {
    FILE* f = std::fopen(path, "w");
    if (f == nullptr) return;
    const platform::WaitStatistics waits = platform::RealWaitStatistics();
    std::fprintf(f, "busy_chains=%llu\n", static_cast<unsigned long long>(busyChains_));
    std::fprintf(f, "busy_wall_ms=%.3f\n", busyWallNs_ / 1e6);
    std::fprintf(f, "busy_cpu_ms=%.3f\n", busyCpuNs_ / 1e6);
    std::fprintf(f, "waits=%llu\n", static_cast<unsigned long long>(waits.waits));
    std::fprintf(f, "late_waits=%llu\n", static_cast<unsigned long long>(waits.lateWaits));
    std::fprintf(f, "worst_late_us=%llu\n", static_cast<unsigned long long>(waits.worstLateUs));
    std::fclose(f);
}
