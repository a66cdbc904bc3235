#include "shell/resources/resources.h"

#include "shell/resources/embedded.h"

namespace resources {
namespace {

const embedded::Entry* Find(char kind, int id) {
    for (int i = 0; i < embedded::kEntryCount; ++i) {
        const embedded::Entry& entry = embedded::kEntries[i];
        if (entry.kind == kind && entry.id == id) return &entry;
    }
    return nullptr;
}

QImage Decode(char kind, int id, QImage::Format format) {
    const embedded::Entry* entry = Find(kind, id);
    if (!entry) return QImage();
    QImage image;
    if (!image.loadFromData(entry->data, static_cast<int>(entry->size), "PNG")) return QImage();
    return image.convertToFormat(format);
}

}  // namespace

QImage Bitmap(int id) {
    return Decode('b', id, QImage::Format_RGB32);
}

QImage Icon(int id) {
    return Decode('i', id, QImage::Format_ARGB32);
}

Blob Wave(int id) {
    const embedded::Entry* entry = Find('w', id);
    if (!entry) return Blob{};
    return Blob{entry->data, entry->size};
}

}  // namespace resources
