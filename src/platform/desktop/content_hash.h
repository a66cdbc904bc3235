// Hashes that name the music's renderings and check what is read back: the same on every
// machine, so that a rendering made when the game is built is known for what it is.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

// 64-bit FNV-1a: enough to tell renderings apart.
struct ContentHash {
    std::uint64_t value = 0xcbf29ce484222325ull;
    void Add(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 0x100000001b3ull;
    }
    // With its terminating zero, so that "ab" + "c" is not "a" + "bc".
    void Add(std::string_view text) {
        Add(text.data(), text.size());
        const unsigned char zero = 0;
        Add(&zero, 1);
    }
    void Add(std::int64_t number) {
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(std::uint64_t(number) >> (8 * i));
        Add(bytes, sizeof bytes);
    }
};

// A checksum of a long run of bytes (a track's frames, tens of megabytes), taken piece by piece
// as they are written or read: four 64-bit lanes side by side, a few milliseconds for a whole
// track where a byte at a time takes tens. Any changed, missing or added byte changes it.
class ContentChecksum {
  public:
    void Add(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        total_ += size;
        while (size > 0) {
            if (held_ == 0 && size >= 32) {
                const std::size_t whole = size & ~std::size_t(31);
                Words(p, whole);
                p += whole;
                size -= whole;
                continue;
            }
            const std::size_t take = std::min(size, 32 - held_);
            std::memcpy(carry_ + held_, p, take);
            held_ += take;
            p += take;
            size -= take;
            if (held_ == 32) {
                Words(carry_, 32);
                held_ = 0;
            }
        }
    }
    std::uint64_t Value() const {
        ContentHash hash;
        for (std::uint64_t v : lane_) hash.Add(std::int64_t(v));
        hash.Add(carry_, held_);
        hash.Add(std::int64_t(total_));
        return hash.value;
    }

  private:
    void Words(const unsigned char* p, std::size_t size) {
        for (std::size_t at = 0; at < size; at += 32) {
            for (int i = 0; i < 4; ++i) {
                std::uint64_t word;
                std::memcpy(&word, p + at + 8 * i, 8);
                lane_[i] = (lane_[i] ^ word) * 0x100000001b3ull;
                lane_[i] ^= lane_[i] >> 29;
            }
        }
    }
    std::uint64_t lane_[4] = {0x9e3779b97f4a7c15ull, 0xc2b2ae3d27d4eb4full, 0x165667b19e3779f9ull,
                              0x27d4eb2f165667c5ull};
    unsigned char carry_[32] = {};
    std::size_t held_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace platform
