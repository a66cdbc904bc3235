/*
 * Finds embedded files by a kind letter and a number in one shared search, so the same number can
 * serve a wave, a bitmap and an icon; picture names come from fixed text instead.
 */
#include "shell/resources/resources.h"

#include "shell/resources/embedded.h"
#include "shell/resources/resource_ids.h"

namespace resources {
namespace {

// The first match in table order wins, and the Blob points at the entry's bytes without copying;
// no match gives nullptr and size 0.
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

const char* ImageName(int id) {
    static const char* const kDice[6] = {"Die showing 1", "Die showing 2", "Die showing 3",
                                         "Die showing 4", "Die showing 5", "Die showing 6"};
    // Needs the six die icons numbered in a row: IconDieFace1 + 2 picks kDice[2], "Die showing 3".
    if (id >= IconDieFace1 && id < IconDieFace1 + 6) return kDice[id - IconDieFace1];
    switch (id) {
        case IconApplication:
        case IconApplicationSmall:
            return "Vantaro";
        case IconQuestion:
            return "Question";
        case IconError:
            return "Error";
        case IconWarning:
            return "Warning";
        case IconSorry:
            return "Sorry";
        case BitmapGoldMarble:
            return "Gold marble";
        case BitmapTealMarble:
            return "Teal marble";
        case BitmapTitle:
            return "Vantaro, with gold and teal marbles on the board";
    }
    // Callers must expect nullptr for an unnamed picture.
    return nullptr;
}

}  // namespace resources
