/*
 * Saves a small form to JPEG through SaveToJPEGFile and reads the file back, both as raw bytes and
 * as a decoded image. The fixture lays a red panel on a blue form, so a pixel's colour tells which
 * part of the form was captured. Failures come in two kinds: file and library errors return false,
 * null arguments raise an Exception.
 */
#include "components/KSnapShot.h"
#include "platform/controls/Panels.h"
#include "tests/support/Checks.h"
#include "tests/support/Files.h"
#include "tests/support/Pixels.h"

namespace torvanel {
namespace {

class KSnapShot : public testing::Test {
protected:
    KSnapShot() {
        form.SetBounds(0, 0, 200, 100);
        form.SetColor(kBlue);
        panel.SetBounds(30, 20, 64, 48);
        panel.SetColor(kRed);
        form.Show();
    }

    bool Save(const fs::path& path, int quality = 95, int xOffset = 0) {
        return TKSnapShot(nullptr).SaveToJPEGFile(quality, path, &form, &panel, xOffset, 0);
    }

    QImage Decoded() const {
        return QImage::fromData(QByteArray::fromStdString(ReadFile(file)), "JPEG");
    }

    TempFolder folder;
    // The name holds a lone F6 byte, which is not valid UTF-8. The initialiser reads folder, which
    // must therefore be declared first.
    fs::path file = folder.Path() / "sh\xF6t.jpg";
    TForm form;
    TPanel panel{&form};
};

TEST_F(KSnapShot, IsABaselineJpegOfWhatShowsInTheControlsArea) {
    ASSERT_TRUE(Save(file));
    EXPECT_THAT(ReadFile(file), HasSubstr("\xFF\xC0"));
    ASSERT_EQ(Decoded().size(), QSize(64, 48));
    EXPECT_TRUE(Resembles(PixelAt(Decoded(), 0, 0), kRed));
    EXPECT_TRUE(Resembles(PixelAt(Decoded(), 63, 47), kRed));

    // The panel spans x 30 to 93. Moved by 32, the area starts at 62, so image column 20 is form
    // column 82, still red, and column 44 is 106, already blue.
    ASSERT_TRUE(Save(file, 95, 32));
    EXPECT_TRUE(Resembles(PixelAt(Decoded(), 20, 20), kRed));
    EXPECT_TRUE(Resembles(PixelAt(Decoded(), 44, 20), kBlue));
}

TEST_F(KSnapShot, QualityIsTakenAsOneByte) {
    const auto savedAt = [&](int quality) { return Save(file, quality) ? ReadFile(file) : ""; };
    // 300 modulo 256 is 44.
    EXPECT_EQ(savedAt(300), savedAt(44));
    EXPECT_EQ(savedAt(0), savedAt(1));
    EXPECT_NE(savedAt(44), savedAt(1));
}

TEST_F(KSnapShot, FailedSaveIsFalseAndLeavesTheFolderAsItWas) {
    folder.Write(file, "The old picture");
    EXPECT_FALSE(Save(folder.Path() / "missing/shot.jpg"));
    EXPECT_FALSE(Save(folder.Path()));

    bool saved = true;
    {
        const FileSizeLimit limit(100);
        saved = Save(file);
    }
    EXPECT_FALSE(saved) << "with a full disk";

    // The folder is opened to everyone, so that only the file's own mode can refuse OrdinaryUser.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(file, fs::perms(0444));
    {
        const OrdinaryUser user;
        EXPECT_FALSE(Save(file)) << "over a protected file";
    }

    panel.SetBounds(0, 0, 0, 0);
    EXPECT_FALSE(Save(folder.Path() / "empty.jpg")) << "for an error of the JPEG library";

    EXPECT_EQ(ReadFile(file), "The old picture");
    // The one entry is the old picture: no partial or temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(KSnapShot, NullFormOrControlIsRaised) {
    const TKSnapShot snapshot(nullptr);
    EXPECT_THROW(snapshot.SaveToJPEGFile(90, file, nullptr, &panel, 0, 0), Exception);
    EXPECT_THROW(snapshot.SaveToJPEGFile(90, file, &form, nullptr, 0, 0), Exception);
}

}  // namespace
}  // namespace torvanel
