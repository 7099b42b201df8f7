/*
 * Writes small pictures and bad files into a temporary folder and checks that LoadPictureFile
 * returns a bitmap of the right size, or null.
 */
#include "data/picture_file.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/picture.h"

#include <gtest/gtest.h>

namespace {

// Pictures are recognised by their content, whatever their name says.
TEST(LoadPictureFileTest, DecodesJpegGifBmpAndPngByContent)
{
    TempFolder dir;
    for (const char* format : { "jpeg", "bmp", "png" }) {
        // The bmp and png bytes also go under a .jpg name, so a loader trusting the extension
        // would fail here.
        std::string path
            = dir.Write(std::string("picture-") + format + ".jpg", mkcourse::SolidPicture(9, 7, 0x0000FF, format));
        HBITMAP bitmap = LoadPictureFile(path.c_str());
        ASSERT_NE(bitmap, nullptr) << format;
        EXPECT_EQ(bitmap->Width(), 9);
        EXPECT_EQ(bitmap->Height(), 7);
        // JPEG is lossy, so blue need only come close to 0xFF.
        EXPECT_GT(GetBValue(bitmap->GetPixel(4, 3)), 0xF0) << format;
    }
    // The smallest GIF: one black pixel.
    const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00"
                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    // The explicit length keeps the zero bytes inside the GIF, and the - 1 drops the literal's
    // terminating zero.
    std::string path = dir.Write("one.bmp", std::string(gif, sizeof gif - 1));
    HBITMAP bitmap = LoadPictureFile(path.c_str());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->Width(), 1);
}

TEST(LoadPictureFileTest, MissingEmptyOrNonPictureFilesGiveNothing)
{
    TempFolder dir;
    // This path is only composed, never written.
    EXPECT_EQ(LoadPictureFile((dir / "missing.jpg").c_str()), nullptr);
    EXPECT_EQ(LoadPictureFile(dir.Write("empty.jpg", "").c_str()), nullptr);
    EXPECT_EQ(LoadPictureFile(dir.Write("text.jpg", "this is no picture").c_str()), nullptr);
    EXPECT_EQ(LoadPictureFile(nullptr), nullptr);
}

} // namespace
