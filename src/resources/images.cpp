/*
 * Turns the embedded PNG bytes of a number into a QImage of one fixed pixel format; a missing
 * entry and a failed decode both give a null image.
 */
#include "resources/images.h"

#include "resources/resources.h"

namespace resources {
namespace {

QImage Decode(const Blob& file, QImage::Format format) {
    if (file.data == nullptr) return QImage();
    QImage image;
    if (!image.loadFromData(file.data, static_cast<int>(file.size), "PNG")) return QImage();
    return image.convertToFormat(format);
}

}  // namespace

QImage Bitmap(int id) {
    return Decode(BitmapFile(id), QImage::Format_RGB32);
}

QImage Icon(int id) {
    return Decode(IconFile(id), QImage::Format_ARGB32);
}

}  // namespace resources
