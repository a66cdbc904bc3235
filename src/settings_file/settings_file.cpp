#include "settings_file/settings_file.h"

#include <cstddef>
#include <cstring>

#include "platform/files.h"
#include "rules/errors.h"
#include "rules/seam.h"

namespace {

constexpr int BlockBytes = 32;
constexpr int NameBytes = PlayerNameBytes - 1;  // the longest name a field can end

// Set when the load found the file held by another running copy: memory then holds the
// defaults, not what the file keeps, and writing them would wipe out the other copy's names
// and options. A later load that reads the file clears it.
int gFileHeldAtLoad = 0;

int32_t GetLittle32(const unsigned char* p) {
    const uint32_t v =
        uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(v);
}

void PutLittle32(unsigned char* p, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

// Length of the well-formed UTF-8 character at s[0..n); 0 when none starts there (stray
// continuation byte, overlong form, surrogate, beyond U+10FFFF); minus the length it would
// have when s[0..n) is a well-formed beginning of one that n cuts short.
int Utf8CharLength(const unsigned char* s, std::size_t n) {
    if (n == 0) return 0;
    const unsigned char c = s[0];
    if (c < 0x80) return 1;
    int length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    const std::size_t present = n < static_cast<std::size_t>(length) ? n : length;
    if (present >= 2 && (s[1] < low || s[1] > high)) return 0;
    for (std::size_t i = 2; i < present; ++i) {
        if (s[i] < 0x80 || s[i] > 0xBF) return 0;
    }
    return present < static_cast<std::size_t>(length) ? -length : length;
}

// How many of the bytes s[0..n) a name keeps when they are UTF-8: all of them, or fewer when
// the last character is cut short and `cut` allows that; -1 when they are not UTF-8.
int Utf8Kept(const unsigned char* s, std::size_t n, bool cut) {
    std::size_t i = 0;
    while (i < n) {
        const int length = Utf8CharLength(s + i, n - i);
        if (length < 0 && cut) return static_cast<int>(i);
        if (length <= 0) return -1;
        i += static_cast<std::size_t>(length);
    }
    return static_cast<int>(i);
}

// Windows-1252's characters 0x80 to 0x9F; its five unassigned bytes become U+FFFD.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Appends the UTF-8 form of `code` to out (at most `room` bytes); 0 when it does not fit.
int PutUtf8(char16_t code, char* out, int room) {
    if (code < 0x80) {
        if (room < 1) return 0;
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        if (room < 2) return 0;
        out[0] = static_cast<char>(0xC0 | (code >> 6));
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (room < 3) return 0;
    out[0] = static_cast<char>(0xE0 | (code >> 12));
    out[1] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (code & 0x3F));
    return 3;
}

// Makes a name field read from the file hold a UTF-8 name that ends within the field.
void NormaliseNameField(char* field) {
    auto* bytes = reinterpret_cast<unsigned char*>(field);
    const void* zero = std::memchr(field, 0, PlayerNameBytes);
    const std::size_t length =
        zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - field) : PlayerNameBytes;
    // Only the bytes a name can keep decide how it is read: what lies beyond the 14th byte of
    // a field without a terminator is cut off anyway.
    const std::size_t take = length < NameBytes ? length : NameBytes;

    const int kept = Utf8Kept(bytes, take, length > take);
    if (kept >= 0) {
        // Bytes after a terminator that was already there stay as read.
        if (static_cast<std::size_t>(kept) < length)
            std::memset(field + kept, 0, PlayerNameBytes - kept);
        return;
    }

    // Not UTF-8: a one-byte code page of an older writer. Read it as Windows-1252.
    char converted[PlayerNameBytes] = {};
    int used = 0;
    for (std::size_t i = 0; i < take; ++i) {
        const unsigned char c = bytes[i];
        const char16_t code = (c >= 0x80 && c <= 0x9F) ? Cp1252High[c - 0x80] : char16_t(c);
        const int l = PutUtf8(code, converted + used, NameBytes - used);
        if (l == 0) break;
        used += l;
    }
    std::memcpy(field, converted, PlayerNameBytes);
}

// Reads up to 15 bytes straight into a name field: what the file supplies replaces the
// field's bytes, the rest keeps what it held.
void ReadNameField(platform::File& file, char* field) {
    std::size_t got = 0;
    platform::ReadFromFile(file, field, PlayerNameBytes, got);
}

}  // namespace

int32_t PaceCodeFor(double paceFactor) {
    if (paceFactor == 1.0) return 1;
    if (paceFactor == 2.0) return 2;
    return 3;
}

double PaceFactorFor(int32_t paceCode) {
    if (paceCode == 1) return 1.0;
    if (paceCode == 2) return 2.0;
    return 3.0;
}

int FitPlayerName(const char* utf8, char* field) {
    std::memset(field, 0, PlayerNameBytes);
    if (utf8 == nullptr) return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    const std::size_t n = std::strlen(utf8);
    std::size_t kept = 0;
    while (kept < n) {
        int l = Utf8CharLength(s + kept, n - kept);
        if (l <= 0) l = 1;  // a stray byte goes as it is, on its own
        if (kept + l > static_cast<std::size_t>(NameBytes)) break;
        kept += static_cast<std::size_t>(l);
    }
    std::memcpy(field, utf8, kept);
    return static_cast<int>(kept);
}

int StorePlayerName(int side, const char* utf8) {
    if (side < 0 || side > 1) return 0;
    FitPlayerName(utf8, gSettings.PlayerName[side]);
    return 1;
}

int LoadSettings() {
    seam::ShowWaitCursor();
    // A save that a kill cut short between its new file and the rename left the new file.
    platform::RemoveLeftovers(SettingsFileName);

    platform::File file;
    if (platform::OpenFile(SettingsFileName, platform::FileAccess::Read,
                           platform::FileCreation::CreateIfMissing, file) == 0) {
        gFileHeldAtLoad = file.heldElsewhere;
        seam::ReportError(ErrorLoadSettings, OwnerMainWindow);
        return 0;
    }
    gFileHeldAtLoad = 0;

    unsigned char block[BlockBytes] = {};
    std::size_t got = 0;
    platform::ReadFromFile(file, block, sizeof block, got);
    // The names are taken whatever the marker says: a foreign file's names are kept.
    ReadNameField(file, gSettings.PlayerName[0]);
    ReadNameField(file, gSettings.PlayerName[1]);
    platform::CloseFile(file);
    NormaliseNameField(gSettings.PlayerName[0]);
    NormaliseNameField(gSettings.PlayerName[1]);

    if (GetLittle32(block) == SettingsMarker) {
        gSettings.SoundEffectsOn = GetLittle32(block + 4);
        gSettings.MusicOn = GetLittle32(block + 8);
        gSettings.ShowMovesOn = GetLittle32(block + 12);
        gSettings.ComputerPlayer = GetLittle32(block + 16);
        gSettings.ShuffleMusic = GetLittle32(block + 20);
        gSettings.PaceFactor = PaceFactorFor(GetLittle32(block + 24));
        gSettings.SinkholeCount = ClampSinkholes(GetLittle32(block + 28));
    } else {
        // Missing, empty, short or foreign: silently rewritten from what memory holds now.
        SaveSettings();
    }
    return 1;
}

namespace {

int WriteSettings(bool report) {
    unsigned char record[SettingsFileBytes];
    PutLittle32(record + 0, SettingsMarker);
    PutLittle32(record + 4, gSettings.SoundEffectsOn);
    PutLittle32(record + 8, gSettings.MusicOn);
    PutLittle32(record + 12, gSettings.ShowMovesOn);
    PutLittle32(record + 16, gSettings.ComputerPlayer);
    PutLittle32(record + 20, gSettings.ShuffleMusic);
    PutLittle32(record + 24, PaceCodeFor(gSettings.PaceFactor));
    PutLittle32(record + 28, gSettings.SinkholeCount);
    std::memcpy(record + BlockBytes, gSettings.PlayerName[0], PlayerNameBytes);
    std::memcpy(record + BlockBytes + PlayerNameBytes, gSettings.PlayerName[1], PlayerNameBytes);

    // Written through the directory opened at the start, as a new file that takes the name:
    // a longer file keeps whatever follows the 62nd byte.
    int heldElsewhere = 0;
    if (gFileHeldAtLoad != 0 ||
        platform::ReplaceFileHead(SettingsFileName, record, sizeof record, heldElsewhere) == 0) {
        if (report) seam::ReportError(ErrorSaveSettings, OwnerMainWindow);
        return 0;
    }
    return 1;
}

}  // namespace

int SaveSettings() {
    seam::ShowWaitCursor();
    return WriteSettings(true);
}

int SaveChosenSettings() {
    return WriteSettings(false);
}

int WireSettingsFile() {
    VANTARO_SEAM_OPTIONS_FILE(VANTARO_SEAM_WIRE)
    return 1;
}
