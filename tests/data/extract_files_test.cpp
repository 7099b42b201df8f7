#include "data/extract_files.h"
#include "data/km.h"
#include "data/question_files.h"
#include "tests/data/course_fixture.h"

#include <cctype>
#include <functional>

namespace {

using mkcourse::BuildContainer;
using mkcourse::ContainerEntry;
using mkcourse::ContainerLayout;
using mkcourse::Magic;

class ContainerTest : public CourseFolderTest {
protected:
    std::string Write(const std::string& bytes, const std::string& name = "db/1001.dll")
    {
        return WriteProgramFile(name, bytes);
    }

    // Reads the list and extracts it into m_question; the result of each step.
    std::pair<BOOL, BOOL> Open(const std::string& path)
    {
        CExtractFiles reader(path.c_str(), &m_question);
        BOOL listed = reader.ReadFileList(m_list);
        BOOL extracted = listed ? reader.Extract(m_list, "notused") : FALSE;
        return { listed, extracted };
    }

    std::vector<FileInfo> m_list;
    CQuestionFiles m_question;
};

std::string U32(std::uint32_t v)
{
    std::string out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[size_t(i)] = char(v >> (8 * i));
    return out;
}

TEST_F(ContainerTest, TheSmallestContainerIsAnEmptyList)
{
    std::string bytes = U32(77) + U32(0) + "This is a file list ." + U32(21);
    ASSERT_EQ(bytes.size(), 33u);
    EXPECT_EQ(Open(Write(bytes)), std::pair(TRUE, TRUE));
    EXPECT_TRUE(m_list.empty());
}

TEST_F(ContainerTest, BothMagicsAreAcceptedAndNoOther)
{
    std::vector<ContainerEntry> entries = { ContainerEntry::File("readme.txt", "abc") };
    for (Magic magic : { Magic::FileList, Magic::Course }) {
        EXPECT_EQ(Open(Write(BuildContainer(entries, { magic, 0 }))), std::pair(TRUE, TRUE));
        ASSERT_EQ(m_list.size(), 1u);
        EXPECT_EQ(m_list[0].m_strName, "readme.txt");
    }
    std::string other = BuildContainer(entries);
    other.replace(other.size() - 25, 21, "This is a file list!");
    other.insert(other.size() - 5, "X"); // keep 21 bytes before the length
    EXPECT_EQ(Open(Write(other)).first, FALSE);
}

TEST_F(ContainerTest, OffsetsAreAbsoluteAfterTheBaseIsAddedOnce)
{
    std::string data = "0123456789";
    std::vector<ContainerEntry> entries = { ContainerEntry::File("a.bin", "AB"), ContainerEntry::File("b.bin", data),
        ContainerEntry::Folder("sub", { ContainerEntry::File("c.bin", "CCC") }) };
    std::string bytes = BuildContainer(entries, { Magic::FileList, 40 });
    ASSERT_EQ(Open(Write(bytes)).first, TRUE);
    ASSERT_EQ(m_list.size(), 3u);
    EXPECT_EQ(bytes.substr(size_t(m_list[0].m_nOffset), size_t(m_list[0].m_nSize)), "AB");
    EXPECT_EQ(bytes.substr(size_t(m_list[1].m_nOffset), size_t(m_list[1].m_nSize)), data);
    EXPECT_TRUE(m_list[2].IsFolder());
    EXPECT_EQ(m_list[2].m_strName, "sub");
}

// A table is read from the file a block at a time: a table many blocks long, with names across the blocks'
// edges, and a folder's table far below the top one read as a table of a few entries.
TEST_F(ContainerTest, ATableLongerThanManyReadsOfTheFileIsReadWhole)
{
    std::vector<ContainerEntry> entries;
    for (int i = 0; i < 700; ++i)
        entries.push_back(ContainerEntry::File("file" + std::to_string(i) + std::string(size_t(i % 200), 'x') + ".bin",
            std::string(size_t(i % 7), char('a' + i % 26))));
    entries.push_back(ContainerEntry::Folder("sub", { ContainerEntry::File("slide.dat", "SS") }));
    entries.push_back(ContainerEntry::File("course.dat", std::string(100000, 'C')));
    std::string bytes = BuildContainer(entries);
    ASSERT_EQ(Open(Write(bytes)), std::pair(TRUE, TRUE));
    ASSERT_EQ(m_list.size(), entries.size());
    for (size_t i = 0; i < 700; ++i) {
        ASSERT_EQ(m_list[i].m_strName, entries[i].name);
        ASSERT_EQ(bytes.substr(size_t(m_list[i].m_nOffset), size_t(m_list[i].m_nSize)), entries[i].data);
    }
    EXPECT_EQ(m_question.m_demoScript, "SS");
    EXPECT_EQ(m_question.m_stepFile->size(), 100000u);
}

// Entry names are matched in lower case: "Course.DAT" is the step file, "A.JPG" and "a.jpg.bak" are
// screenshots, other names are ignored. Files inside folders go to the same places.
TEST_F(ContainerTest, EntriesAreRoutedByTheirLowerCaseNames)
{
    std::string step = mkcourse::EncipherText("[Course]\nbackG_1=a.jpg\n");
    std::string script = mkcourse::EncipherText("Goto 1\n");
    std::vector<ContainerEntry> entries = {
        ContainerEntry::File("Course.DAT", step),
        ContainerEntry::File("A.JPG", Jpeg(0xFF0000)),
        ContainerEntry::Folder("deep",
            { ContainerEntry::Folder("deeper",
                { ContainerEntry::File("a.jpg.bak", Jpeg(0x00FF00)), ContainerEntry::File("SLIDE.dat", script) }) }),
        ContainerEntry::File("notes.txt", "ignored"),
    };
    EXPECT_EQ(Open(Write(BuildContainer(entries, { Magic::Course, 8 }))), std::pair(TRUE, TRUE));
    EXPECT_EQ(m_question.m_stepFile, step);
    EXPECT_EQ(m_question.m_demoScript, script);
    ASSERT_EQ(m_question.m_imageList.size(), 2u);
    HBITMAP red = m_question.FindImage("a.JPG");
    HBITMAP green = m_question.FindImage("A.JPG.BAK");
    ASSERT_TRUE(red && green);
    EXPECT_EQ(red->Width(), 16);
    EXPECT_GT(GetRValue(red->GetPixel(5, 5)), 0xF0);
    EXPECT_LT(GetGValue(red->GetPixel(5, 5)), 0x10);
    EXPECT_GT(GetGValue(green->GetPixel(5, 5)), 0xF0);
    EXPECT_EQ(m_question.FindImage("notes.txt"), nullptr);
}

TEST_F(ContainerTest, ALaterImageOfTheSameNameWinsAndBothAreKept)
{
    std::vector<ContainerEntry> entries
        = { ContainerEntry::File("shot.jpg", Jpeg(0x000000)), ContainerEntry::File("SHOT.jpg", Jpeg(0xFFFFFF)) };
    EXPECT_EQ(Open(Write(BuildContainer(entries))), std::pair(TRUE, TRUE));
    EXPECT_EQ(m_question.m_imageList.size(), 2u);
    EXPECT_EQ(m_question.m_images.size(), 1u);
    EXPECT_GT(GetRValue(m_question.FindImage("shot.jpg")->GetPixel(1, 1)), 0xF0);
}

// An image that cannot be decoded stops the extraction of a question: what came before stays.
TEST_F(ContainerTest, AnEmptyImageEndsTheExtraction)
{
    std::vector<ContainerEntry> entries = { ContainerEntry::File("1.jpg", Jpeg()), ContainerEntry::File("2.jpg", ""),
        ContainerEntry::File("course.dat", "x") };
    EXPECT_EQ(Open(Write(BuildContainer(entries))), std::pair(TRUE, FALSE));
    EXPECT_NE(m_question.FindImage("1.jpg"), nullptr);
    EXPECT_FALSE(m_question.m_stepFile.has_value());
}

TEST_F(ContainerTest, NameLengthsFrom260OnSpoilTheTable)
{
    for (size_t length : { 259u, 260u, 1000u }) {
        std::string bytes = BuildContainer({ ContainerEntry::File(std::string(length, 'n'), "x") });
        EXPECT_EQ(Open(Write(bytes)).first, length < 260 ? TRUE : FALSE) << length;
    }
}

TEST_F(ContainerTest, SharedPackImagesGoRawToTheImageStoreGiven)
{
    CKM subject;
    CKM current; // the current subject is not where they go
    g_pCurKM = &current;
    std::string path = Write(BuildContainer({ ContainerEntry::File("Btn_Start_Out.JPG", "raw bytes"),
                                 ContainerEntry::Folder("f", { ContainerEntry::File("x.jpg", "") }) }),
        "db/share/Menu_SMenu.dll");
    CExtractFiles reader(path.c_str());
    ASSERT_TRUE(reader.ReadFileList(m_list));
    reader.m_pImageSink = &subject;
    EXPECT_TRUE(reader.Extract(m_list, "notused"));
    g_pCurKM = nullptr;
    EXPECT_TRUE(current.m_images.empty());
    ASSERT_EQ(subject.m_images.count("menu_smenu\\btn_start_out.jpg"), 1u);
    const std::vector<std::uint8_t>& raw = subject.m_images["menu_smenu\\btn_start_out.jpg"]->m_hData;
    EXPECT_EQ(std::string(raw.begin(), raw.end()), "raw bytes");
    EXPECT_EQ(subject.m_images.count("menu_smenu\\x.jpg"), 1u);
}

// One table entry as stored.
std::string Entry(std::uint32_t offset, std::uint32_t size, std::uint8_t flag, const std::string& name)
{
    return U32(offset) + U32(size) + char(flag) + name + U32(std::uint32_t(name.size()));
}

// A valid container whose layout the damage table below relies on (base 0):
//   0 "AAAA" (a.bin)   4 "CCCC" (course.dat)   8 "SS" (slide.dat in sub)
//   10 nested table of sub: slide.dat entry at 10 (offset field 10, size 14), nested base 32, count 36
//   40 top table: sub at 40 (size field 44), course.dat at 56, a.bin at 79 (offset 79, size 83)
//   97 base, 101 count, 105 magic, 126 magic length; 130 bytes
std::string Valid()
{
    return BuildContainer({ ContainerEntry::File("a.bin", "AAAA"), ContainerEntry::File("course.dat", "CCCC"),
        ContainerEntry::Folder("sub", { ContainerEntry::File("slide.dat", "SS") }) });
}

void Put(std::string& bytes, size_t at, std::uint32_t value) { bytes.replace(at, 4, U32(value)); }

// A container whose table is cut short, or whose numbers point outside the file or outside a folder, is
// refused without reading outside it.
struct Damage {
    const char* what;
    std::function<void(std::string&)> apply;
    bool listRefused; // ReadFileList refuses; otherwise Extract does
};

const Damage kDamages[] = {
    { "empty file", [](std::string& b) { b.clear(); }, true },
    { "only the magic", [](std::string& b) { b = b.substr(105); }, true },
    { "cut inside the table", [](std::string& b) { b = b.substr(90); }, true },
    { "magic length 22", [](std::string& b) { Put(b, 126, 22); }, true },
    { "magic length 0xFFFFFFFF", [](std::string& b) { Put(b, 126, 0xFFFFFFFF); }, true },
    { "count one too many", [](std::string& b) { Put(b, 101, 4); }, true },
    { "count 0xFFFFFFFF", [](std::string& b) { Put(b, 101, 0xFFFFFFFF); }, true },
    { "base past the end", [](std::string& b) { Put(b, 97, 0x7FFFFFF0); }, true },
    { "base wrapping 32 bits", [](std::string& b) { Put(b, 97, 0xFFFFFFF0); }, true },
    { "size past the end", [](std::string& b) { Put(b, 83, 131); }, true },
    { "size above 2 GB", [](std::string& b) { Put(b, 83, 0x80000000); }, true },
    { "offset past the end", [](std::string& b) { Put(b, 79, 0x7FFFFFFF); }, true },
    { "name length past the table", [](std::string& b) { Put(b, 93, 200); }, true },
    { "folder span too short for its table", [](std::string& b) { Put(b, 44, 7); }, false },
    { "nested count lying", [](std::string& b) { Put(b, 36, 9); }, false },
    { "nested size past the end", [](std::string& b) { Put(b, 14, 1000); }, false },
    { "nested base past the end", [](std::string& b) { Put(b, 32, 0x7FFFFF00); }, false },
};

class DamagedContainerTest : public ContainerTest, public ::testing::WithParamInterface<Damage> { };

TEST_F(ContainerTest, TheUndamagedContainerIsRead)
{
    std::string bytes = Valid();
    ASSERT_EQ(bytes.size(), 130u);
    EXPECT_EQ(Open(Write(bytes)), std::pair(TRUE, TRUE));
    EXPECT_EQ(m_question.m_stepFile, "CCCC");
    EXPECT_EQ(m_question.m_demoScript, "SS");
}

TEST_P(DamagedContainerTest, IsRefusedCleanly)
{
    std::string bytes = Valid();
    GetParam().apply(bytes);
    std::pair<BOOL, BOOL> result = Open(Write(bytes));
    EXPECT_EQ(result.first, GetParam().listRefused ? FALSE : TRUE);
    EXPECT_EQ(result.second, FALSE);
    if (GetParam().listRefused) {
        EXPECT_TRUE(m_list.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedContainerTest, ::testing::ValuesIn(kDamages), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// Folders nested deeper than any course needs, a folder whose table names itself, and two folders sharing
// one table are refused instead of recursing without end or multiplying the work.
TEST_F(ContainerTest, FoldersThatLoopOrNestTooDeeplyAreRefused)
{
    ContainerEntry deep = ContainerEntry::File("slide.dat", "S");
    for (int i = 0; i < kMaxFolderDepth; ++i)
        deep = ContainerEntry::Folder("d", { deep });
    EXPECT_EQ(Open(Write(BuildContainer({ deep }))), std::pair(TRUE, TRUE));
    deep = ContainerEntry::Folder("d", { deep });
    EXPECT_EQ(Open(Write(BuildContainer({ deep }))), std::pair(TRUE, FALSE));

    std::string table = Entry(0, 24, kFolderFlag, "sub") + U32(0) + U32(1); // 24 bytes at 0
    std::string magic = std::string(kFileListMagic) + U32(21);
    EXPECT_EQ(Open(Write(table + Entry(0, 24, kFolderFlag, "sub") + U32(0) + U32(1) + magic)), std::pair(TRUE, FALSE));

    std::string empty = U32(0) + U32(0); // an empty nested table, 8 bytes at 0
    std::string twice = empty + Entry(0, 8, kFolderFlag, "b") + Entry(0, 8, kFolderFlag, "a") + U32(0) + U32(2);
    EXPECT_EQ(Open(Write(twice + magic)), std::pair(TRUE, FALSE));
}

TEST_F(ContainerTest, AMissingContainerIsRefused)
{
    EXPECT_EQ(Open(m_dir / "db/none.dll").first, FALSE);
    CExtractFiles reader(m_dir / "db/none.dll");
    EXPECT_FALSE(reader.Extract({}, "notused"));
    CExtractFiles empty("");
    EXPECT_FALSE(empty.ReadFileList(m_list));
}

} // namespace
