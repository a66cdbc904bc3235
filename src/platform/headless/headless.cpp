#include "platform/headless/headless.h"

namespace platform {

HeadlessMachine::HeadlessMachine() : picture_(WindowWidth, WindowHeight, QImage::Format_RGB32) {
    picture_.fill(WindowBackground);
}

void HeadlessMachine::Present(int, int, int, int) {
    ++presentCount_;
}

void HeadlessMachine::SetSnapshotHook(SnapshotHook hook) {
    if (!hook) {
        onWait = nullptr;
        return;
    }
    onWait = [this, hook = std::move(hook)](uint32_t ms) { hook(ms, picture_); };
}

bool HeadlessMachine::SavePicture(const std::string& path) const {
    return picture_.save(QString::fromStdString(path), "PNG");
}

}  // namespace platform
