// libFuzzer target: LoadSettings over arbitrary file contents and lengths. After every load
// the options must lie in the ranges the rest of the game relies on.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "settings/settings.h"
#include "settings_file/settings_file.h"

namespace {

// Checks only the shape of the text: the high bits of a lead byte say how many continuation bytes
// must follow, and each of those must look like 10xxxxxx. An empty name is valid.
bool ValidUtf8(const char* s, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0) extra = 1;
            else if ((c & 0xF0) == 0xE0) extra = 2;
            else if ((c & 0xF8) == 0xF0) extra = 3;
            else return false;
        }
        // Rejects a sequence cut off by the end before the loop below can read past n: with n =
        // 14, a three-byte lead at i = 12 gives 12 + 2 >= 14. A plain ASCII byte has extra 0 and
        // never fails here.
        if (i + extra >= n + (extra == 0 ? 1 : 0) && extra != 0) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

// Aborting is what makes libFuzzer treat the input as a failure and save it.
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "settings out of range after load: %s\n", what);
        std::abort();
    }
}

struct Workspace {
    Workspace() {
        char templ[] = "/tmp/vantaro-fuzz-XXXXXX";
        const char* dir = mkdtemp(templ);
        // mkdtemp fills in templ in place, so it must be a writable array; path takes a copy
        // because templ ends with the constructor.
        if (dir == nullptr || chdir(dir) != 0) std::abort();
        path = dir;
        platform::CaptureWorkingDirectory();
    }
    std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Workspace workspace;
    FILE* f = std::fopen("settings.stg", "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);

    // Clears what the previous input loaded, so that a failure depends on this input alone.
    ResetSettings();
    Check(LoadSettings() == 1, "the file could not be read");
    Check(gSettings.SinkholeCount >= 0 && gSettings.SinkholeCount <= 50, "SinkholeCount");
    Check(gSettings.PaceFactor == 1.0 || gSettings.PaceFactor == 2.0 || gSettings.PaceFactor == 3.0,
          "PaceFactor");
    for (int side = 0; side < 2; ++side) {
        const char* name = gSettings.PlayerName[side];
        // The search is bounded by the array, so a name without a zero is reported instead of
        // being read past its end.
        const void* zero = std::memchr(name, 0, PlayerNameBytes);
        Check(zero != nullptr, "name without its terminating zero");
        const std::size_t length = static_cast<const char*>(zero) - name;
        Check(length <= 14, "name longer than 14 bytes");
        Check(ValidUtf8(name, length), "name is not UTF-8");
    }
    return 0;
}
