#include "shell/resources/resources.h"

#include "shell/resources/embedded.h"

namespace resources {
namespace {

Blob Find(char kind, int id) {
    for (int i = 0; i < embedded::kEntryCount; ++i) {
        const embedded::Entry& entry = embedded::kEntries[i];
        if (entry.kind == kind && entry.id == id) return Blob{entry.data, entry.size};
    }
    return Blob{};
}

}  // namespace

Blob Wave(int id) {
    return Find('w', id);
}

Blob BitmapFile(int id) {
    return Find('b', id);
}

Blob IconFile(int id) {
    return Find('i', id);
}

}  // namespace resources
