// The help text: what the help dialog can show, and that it names every command and option.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Binary mode keeps the bytes as stored, so a carriage return reaches the checks and no line-end
// translation alters the size. A file that can't be opened gives an empty vector.
Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(HelpText, FitsTheHelpDialogAsPlainText) {
    Bytes text = ReadAll(SourceDir() / "data/help.txt");
    // This stops the test on an empty read, which would otherwise satisfy both the upper bound and
    // the byte loop.
    ASSERT_GT(text.size(), 1000u);
    EXPECT_LE(text.size(), 5120u) << "the help dialog shows only the first 5120 bytes";
    for (std::size_t i = 0; i < text.size(); ++i)
        ASSERT_TRUE(text[i] == '\n' || (text[i] >= 0x20 && text[i] < 0x7F))
            << "byte " << i << " is " << int(text[i]);
}

TEST(HelpText, NamesEveryMenuCommandAndOption) {
    Bytes bytes = ReadAll(SourceDir() / "data/help.txt");
    std::string text(bytes.begin(), bytes.end());
    // The search is case-sensitive and by substring, so dots and spaces count: "About ..." needs
    // the space before its dots.
    for (const char* name :
         {"New Game", "Exit", "Fast Computer", "Medium Computer", "Slow Computer", "Sound Effects",
          "Music", "Show Moves", "How To Play...", "About ...", "Computer Player",
          "Number Of Sinkholes", "100 points", "50 points"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
}

}  // namespace
