/*
 * Replaces the real clock, screen and sound with counters, an in-memory picture and optional hooks
 * that receive what the game plays.
 */
#include "platform/headless.h"

namespace platform {

HeadlessBackend::HeadlessBackend()
    : picture_(WindowWidth, WindowHeight, QImage::Format_RGB32) {
    // The window's own background before the first scene: the idle grey.
    picture_.fill(qRgb(215, 215, 215));
}

void HeadlessBackend::Wait(uint32_t ms) {
    // Time moves before the hook runs, so a hook that reads VirtualTime sees the end of the wait.
    virtualTime_ += ms;
    ++waitCount_;
    if (snapshot_) snapshot_(ms, picture_);
}

void HeadlessBackend::Present(int, int, int, int) { ++presentCount_; }

void HeadlessBackend::PlayWave(const unsigned char* data, std::size_t size) {
    if (onWave) onWave(data, size);
}

int HeadlessBackend::MusicCommand(const char* command) {
    if (onMusicCommand) return onMusicCommand(command);
    return 0;
}

bool HeadlessBackend::SavePicture(const std::string& path) const {
    return picture_.save(QString::fromStdString(path), "PNG");
}

}  // namespace platform
