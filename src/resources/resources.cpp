/*
 * Looks up embedded files by a kind letter and a number, and gives pictures their spoken names.
 * The three file getters differ only in the letter they pass to one linear search, so a sound and
 * a bitmap may share a number. The names come from the number alone, without that search, so
 * bitmaps and icons named here need distinct numbers.
 */
#include "resources/resources.h"

#include "platform/language.h"
#include "resources/embedded.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

Blob Find(char kind, int id) {
    for (int i = 0; i < embedded::kEntryCount; ++i) {
        const embedded::Entry& entry = embedded::kEntries[i];
        // The first match wins, and the blob points at the table's own bytes, so the caller must
        // not free them.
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
    static const char* const kDice[6] = {
        VANTARO_TEXT("ImageNames", "Die showing 1"), VANTARO_TEXT("ImageNames", "Die showing 2"),
        VANTARO_TEXT("ImageNames", "Die showing 3"), VANTARO_TEXT("ImageNames", "Die showing 4"),
        VANTARO_TEXT("ImageNames", "Die showing 5"), VANTARO_TEXT("ImageNames", "Die showing 6")};
    const char* name = nullptr;
    // The range check keeps the index within 0 to 5: id 23 gives kDice[3], "Die showing 4". The
    // switch has no case for these numbers, so the name survives it.
    if (id >= IconDieFace1 && id < IconDieFace1 + 6) name = kDice[id - IconDieFace1];
    switch (id) {
        case IconApplication:
        case IconApplicationSmall:
            name = VANTARO_TEXT("ImageNames", "Vantaro");
            break;
        case IconQuestion:
            name = VANTARO_TEXT("ImageNames", "Question");
            break;
        case IconError:
            name = VANTARO_TEXT("ImageNames", "Error");
            break;
        case IconWarning:
            name = VANTARO_TEXT("ImageNames", "Warning");
            break;
        case IconSorry:
            //: The sad face of the message that says no move is possible.
            name = VANTARO_TEXT("ImageNames", "Sorry");
            break;
        case BitmapGoldMarble:
            name = VANTARO_TEXT("ImageNames", "Gold marble");
            break;
        case BitmapTealMarble:
            name = VANTARO_TEXT("ImageNames", "Teal marble");
            break;
        case BitmapTitle:
            name = VANTARO_TEXT("ImageNames", "Vantaro, with gold and teal marbles on the board");
            break;
    }
    // Translated on each call, not stored; a number left without a name returns null before
    // Translate is reached.
    return name ? platform::Translate("ImageNames", name) : nullptr;
}

}  // namespace resources
