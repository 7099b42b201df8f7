#include "data/km.h"
#include "tests/data/course_fixture.h"

#include "data/data_messages.h"
#include "platform/base/gbk.h"
#include "state/session_log.h"

namespace {

// A course file's message with its path as it lies on the disk.
std::string Told(const char* format, const std::string& path)
{
    CString text;
    text.Format(format, path.c_str());
    return text.str();
}

using mkcourse::BuildContainer;
using mkcourse::ContainerEntry;

class ImageStoreTest : public CourseFolderTest {
protected:
    void WritePack(const std::string& name, std::vector<ContainerEntry> entries)
    {
        WriteProgramFile("db/share/" + name, BuildContainer(entries));
    }
};

TEST_F(ImageStoreTest, ImagesAreFoundWithoutRegardToCaseAndDecodedAnew)
{
    WritePack("Menu_SMenu.dll",
        { ContainerEntry::File("btn_start_out.jpg", Jpeg(0x00AA00, 30, 20)),
            ContainerEntry::File("Bad.JPG", "not a picture") });
    WritePack("share.dll", { ContainerEntry::File("BG.jpg", Jpeg()) });
    LoadCatalogue("<type:km><id:1>\n");
    ASSERT_NE(g_pCurKM, nullptr);

    HBITMAP first = g_pCurKM->GetImage("MENU_SMENU\\Btn_Start_Out.JPG");
    HBITMAP second = g_pCurKM->GetImage("menu_smenu\\btn_start_out.jpg");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Width(), 30);
    EXPECT_NE(g_pCurKM->GetImage("share\\bg.jpg"), nullptr);
    EXPECT_EQ(g_pCurKM->GetImage("menu_smenu\\bad.jpg"), nullptr);
    EXPECT_EQ(g_pCurKM->GetImage("btn_start_out.jpg"), nullptr);
    EXPECT_EQ(g_pCurKM->m_decodedImages.size(), 3u);

    g_pCurKM->ReleaseImages();
    EXPECT_TRUE(g_pCurKM->m_decodedImages.empty());
    EXPECT_EQ(first->Width(), 30); // a holder's bitmap outlives the store's reference
    EXPECT_NE(g_pCurKM->GetImage("menu_smenu\\btn_start_out.jpg"), nullptr);
}

// Every subject line reads the packs again, into the first subject's store.
TEST_F(ImageStoreTest, EverySubjectFillsTheCurrentSubjectsStore)
{
    WritePack("menu.dll", { ContainerEntry::File("a.jpg", Jpeg()) });
    LoadCatalogue("<type:km><id:1>\n<type:km><id:2>\n");
    ASSERT_EQ(g_kmList.size(), 2u);
    EXPECT_EQ(g_pCurKM, g_kmList[0]);
    EXPECT_TRUE(g_kmList[0]->m_images.empty()); // read when first needed
    g_kmList[0]->LoadPendingSharePacks();
    EXPECT_EQ(g_kmList[0]->m_images.size(), 1u);
    EXPECT_EQ(g_kmList[0]->m_imageBlobs.size(), 2u);
    EXPECT_TRUE(g_kmList[1]->m_images.empty());
}

TEST_F(ImageStoreTest, AnUnreadablePackStopsTheReading)
{
    WritePack("a.dll", { ContainerEntry::File("one.jpg", Jpeg()) });
    std::string damaged = WriteProgramFile("db/share/b.dll", "no container");
    WritePack("c.dll", { ContainerEntry::File("three.jpg", Jpeg()) });
    BindSessionLog("mvtest");
    LoadCatalogue("<type:km><id:1>\n");
    EXPECT_TRUE(Messages().empty()); // the packs are read when the first image is asked for
    EXPECT_NE(g_pCurKM->GetImage("a\\one.jpg"), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string> { Told(kPictureFileDamagedMessage, damaged) });
    // The session log keeps what the learner was told.
    EXPECT_NE(m_dir.Read("resource/mvtest.txt").find(Utf8ToGbkLossy(Messages().front())), std::string::npos);
    EXPECT_EQ(g_pCurKM->GetImage("c\\three.jpg"), nullptr);
}

TEST_F(ImageStoreTest, APackThatFailsDuringExtractionKeepsItsEarlierImages)
{
    std::string bytes = BuildContainer({ ContainerEntry::File("one.jpg", Jpeg()),
        ContainerEntry::Folder("f", { ContainerEntry::File("two.jpg", Jpeg()) }) });
    // Damage the folder's nested count so that its table cannot be read.
    size_t nestedCount = bytes.size() - 25 - 8 - (4 + 4 + 1 + 7 + 4) - (4 + 4 + 1 + 1 + 4) - 4;
    bytes.replace(nestedCount, 4, std::string("\x09\0\0\0", 4));
    std::string damaged = WriteProgramFile("db/share/a.dll", bytes);
    WritePack("b.dll", { ContainerEntry::File("b.jpg", Jpeg()) });
    LoadCatalogue("<type:km><id:1>\n");
    EXPECT_NE(g_pCurKM->GetImage("a\\one.jpg"), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string> { Told(kPictureFilePartsMessage, damaged) });
    EXPECT_EQ(g_pCurKM->GetImage("a\\two.jpg"), nullptr);
    EXPECT_NE(g_pCurKM->GetImage("b\\b.jpg"), nullptr);
}

// The store decodes a picture once while a question is open, yet every holder's bitmap is its own: one
// drawn on leaves the others as they were, and a picture filed anew under the same name is the new one.
TEST_F(ImageStoreTest, EachHolderGetsPixelsOfItsOwn)
{
    WritePack("menu.dll", { ContainerEntry::File("a.jpg", Jpeg(0x00AA00, 30, 20)) });
    LoadCatalogue("<type:km><id:1>\n");
    HBITMAP first = g_pCurKM->GetImage("menu\\a.jpg");
    HBITMAP second = g_pCurKM->GetImage("menu\\a.jpg");
    ASSERT_TRUE(first && second);
    const COLORREF green = second->GetPixel(5, 5);
    first->SetPixel(5, 5, RGB(255, 0, 0));
    EXPECT_EQ(second->GetPixel(5, 5), green);
    EXPECT_EQ(g_pCurKM->GetImage("menu\\a.jpg")->GetPixel(5, 5), green);

    const std::string blue = Jpeg(0x0000AA, 40, 10);
    g_pCurKM->AddRawImage("MENU\\A.jpg", std::vector<std::uint8_t>(blue.begin(), blue.end()));
    HBITMAP refiled = g_pCurKM->GetImage("menu\\a.jpg");
    ASSERT_TRUE(refiled);
    EXPECT_EQ(refiled->Width(), 40);
}

} // namespace
