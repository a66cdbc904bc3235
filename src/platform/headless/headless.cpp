#include "platform/headless/headless.h"

#include <QBuffer>
#include <QByteArray>

#include "platform/files.h"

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
    // Encoded in memory and written in one piece, so that a full disk is a failure, never an
    // empty or cut-off picture under the name: the encoder does not notice a short write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture_.save(&buffer, "PNG")) return false;
    return WriteWholeFile(path.c_str(), bytes.constData(),
                          static_cast<std::size_t>(bytes.size())) != 0;
}

}  // namespace platform
