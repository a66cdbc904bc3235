// The registry serves every picture and sound by its number, and the committed pictures are
// exactly what their generators draw.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdlib>

#include "art.h"
#include "resources/images.h"
#include "resources/resource_ids.h"
#include "resources/resources.h"

namespace {

// Asks the registry for pictures and sounds by number and compares the answers with a size table
// and with the sound files on disk. The art tests go round the registry: they load the PNG files
// directly, to see how they are stored and whether the generators still draw the same pixels.
// Paths to those files start at VANTARO_SOURCE_DIR or, when it is unset, at the working directory,
// which must then be the root of the source tree.
QString SourceDir() {
    const char* dir = std::getenv("VANTARO_SOURCE_DIR");
    return dir ? QString::fromLocal8Bit(dir) : QString(".");
}

TEST(Registry, ServesEveryPictureAtItsSize) {
    struct Want {
        bool icon;
        int id, w, h;
    };
    const Want wants[] = {
        {false, BitmapEffectsSheet, 78, 141}, {false, BitmapMaskSheet, 37, 100},
        {false, BitmapPiecesSheet, 87, 141},  {false, BitmapGoldMarble, 16, 16},
        {false, BitmapTealMarble, 16, 16},    {false, BitmapTitle, 315, 233},
        {true, IconApplication, 32, 32},      {true, IconApplicationSmall, 16, 16},
        {true, IconDieFace1 + 0, 32, 32},     {true, IconDieFace1 + 1, 32, 32},
        {true, IconDieFace1 + 2, 32, 32},     {true, IconDieFace1 + 3, 32, 32},
        {true, IconDieFace1 + 4, 32, 32},     {true, IconDieFace1 + 5, 32, 32},
        {true, IconQuestion, 32, 32},         {true, IconError, 32, 32},
        {true, IconWarning, 32, 32},          {true, IconSorry, 32, 32},
    };
    for (const Want& w : wants) {
        SCOPED_TRACE((w.icon ? "icon " : "bitmap ") + std::to_string(w.id));
        QImage image = w.icon ? resources::Icon(w.id) : resources::Bitmap(w.id);
        // A null image has no pixels to read, so this stops the test before the alpha checks
        // below.
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(w.w, w.h));
        EXPECT_EQ(image.format(), w.icon ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (w.icon) {
            // Icons are shaped: clear corners, an opaque middle.
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            // Halving the size gives the middle pixel: (16,16) for a 32 by 32 icon, (8,8) for the
            // small one.
            EXPECT_EQ(qAlpha(image.pixel(w.w / 2, w.h / 2)), 255);
        }
    }
}

TEST(Registry, AnswersNothingForUnknownNumbers) {
    EXPECT_TRUE(resources::Bitmap(IconApplication).isNull()) << "an icon is no bitmap";
    EXPECT_TRUE(resources::Icon(BitmapTitle).isNull()) << "a bitmap is no icon";
    EXPECT_TRUE(resources::Bitmap(0).isNull());
    EXPECT_TRUE(resources::Icon(-1).isNull());
    // A picture's number asked for as a sound gives a null pointer and size zero, not the
    // picture's bytes.
    resources::Blob none = resources::Wave(BitmapTitle);
    EXPECT_EQ(none.data, nullptr);
    EXPECT_EQ(none.size, 0u);
}

// Every WAVE file in the sounds folder is served byte for byte under its number.
TEST(Registry, ServesTheSoundFilesAsTheyAre) {
    QDir sounds(SourceDir() + "/src/resources/sounds");
    QStringList files = sounds.entryList({"*.wav"}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(sounds.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        // The number is the part of the name before the first dot, so 132.wav is asked for as 132.
        // A name that is not a number turns into 0.
        resources::Blob blob = resources::Wave(name.section('.', 0, 0).toInt());
        ASSERT_NE(blob.data, nullptr);
        // The sizes must agree before the bytes are compared, because the comparison reads
        // bytes.size() bytes from the blob.
        ASSERT_EQ(blob.size, static_cast<size_t>(bytes.size()));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(blob.data), bytes.size()), bytes);
    }
}

TEST(CommittedArt, SheetsAreStoredWithFewColoursAndTheMaskInOneBit) {
    // Loaded from disk because the registry hands bitmaps out as RGB32, which no longer shows the
    // palette.
    QImage pieces(SourceDir() + "/src/resources/art/131.png");
    QImage effects(SourceDir() + "/src/resources/art/129.png");
    QImage masks(SourceDir() + "/src/resources/art/130.png");
    EXPECT_EQ(pieces.format(), QImage::Format_Indexed8);
    EXPECT_EQ(effects.format(), QImage::Format_Indexed8);
    EXPECT_LE(pieces.colorCount(), 256);
    EXPECT_LE(effects.colorCount(), 256);
    EXPECT_EQ(masks.depth(), 1);
}

// The committed pictures can be remade: drawing them again gives the same pixels.
TEST(CommittedArt, IsWhatTheGeneratorsDraw) {
    std::vector<art::Output> outputs = art::AllOutputs();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(art::Conflicts().empty()) << art::Conflicts().front();
    ASSERT_EQ(outputs.size(), 24u);
    for (const art::Output& o : outputs) {
        SCOPED_TRACE(o.path);
        QImage committed(SourceDir() + "/" + QString::fromStdString(o.path));
        ASSERT_FALSE(committed.isNull()) << "missing";
        ASSERT_EQ(committed.size(), o.image.size());
        // The files may be stored with a palette or in one bit, so both sides are brought to one
        // format first. The drawn image decides whether alpha counts.
        QImage::Format format =
            o.image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        QImage want = o.image.convertToFormat(format), have = committed.convertToFormat(format);
        // Counting first gives one failure for a picture instead of one for each pixel.
        int differ = 0;
        for (int y = 0; y < want.height(); ++y)
            for (int x = 0; x < want.width(); ++x) differ += want.pixel(x, y) != have.pixel(x, y);
        EXPECT_EQ(differ, 0) << "pixels differ; run the vantaro-art-assets target";
    }
}

}  // namespace
