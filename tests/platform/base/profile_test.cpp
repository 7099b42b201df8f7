#include "platform/base/profile.h"

#include "tests/support/child_process.h"
#include "tests/support/random_bytes.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

CString Read(const std::string& file, const char* section, const char* key, const char* def = "dflt", DWORD size = 256)
{
    CString value;
    GetPrivateProfileString(section, key, def, value, size, file);
    return value;
}

} // namespace

TEST(Profile, ReadingFollowsTheWindowsRules)
{
    TempFolder dir;
    std::string file = dir.Write("cfg.ini",
        "; comment\r\n"
        "[Settings]\r\n"
        "AutoTurnNext = 1 \r\n"
        "Quoted=\"  spaced  \"\r\n"
        "Single='x'\r\n"
        "Half=\"open\r\n"
        "Dup=first\r\n"
        "Dup=second\r\n"
        "Empty=\r\n"
        "[settings]\r\n"
        "Other=ignored, the first section of a name wins\r\n"
        "  [ Version ]  \n"
        "Name=\xD6\xD0\xCE\xC4\n");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        { "settings", "autoturnnext", "1" },
        { "SETTINGS", "Quoted", "  spaced  " },
        { "Settings", "Single", "x" },
        { "Settings", "Half", "\"open" },
        { "Settings", "Dup", "first" },
        { "Settings", "Empty", "" },
        { "Settings", "Other", "dflt" },
        { "Settings", "Missing", "dflt" },
        { "Nowhere", "Name", "dflt" },
        { "Version", "Name", "中文" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(file, c.section, c.key), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(Read(dir / "missing.ini", "Settings", "AutoTurnNext", nullptr), "");
    EXPECT_EQ(Read(dir / "missing.ini", "Settings", "AutoTurnNext", "99999999  "), "99999999");
}

TEST(Profile, ReadingStopsAtNulAndFilesAreGbk)
{
    TempFolder dir;
    // A deciphered step file: GBK text, then zero padding with garbage after it.
    std::string file
        = dir.Write("course.dat", std::string("[Course]\r\nTISHI_1=\xD6\xD0\xCE\xC4\r\n\0\0Late=1\r\n", 33));
    EXPECT_EQ(Read(file, "Course", "TISHI_1"), "中文");
    EXPECT_EQ(Read(file, "Course", "Late"), "dflt");
}

TEST(Profile, BufferSizeCutsTheValue)
{
    TempFolder dir;
    std::string file = dir.Write("a.ini", "[S]\r\nK=12345678\r\nC=\xD6\xD0\xCE\xC4\r\n");
    CString value;
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", value, 5, file), 4u);
    EXPECT_EQ(value, "1234");
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", value, 0, file), 0u);
    EXPECT_EQ(value, "");
    // The cut counts GBK bytes and never splits a character.
    EXPECT_EQ(GetPrivateProfileString("S", "C", "", value, 4, file), 2u);
    EXPECT_EQ(value, "中");
    EXPECT_EQ(GetPrivateProfileString("S", "none", "abcdef", value, 4, file), 3u);
    EXPECT_EQ(value, "abc");
}

TEST(Profile, IntegersReadLikeWindows)
{
    TempFolder dir;
    std::string file = dir.Write("a.ini", "[S]\nA=42abc\nB=-3\nC=0x1F\nD=\nE=abc\n");
    EXPECT_EQ(GetPrivateProfileInt("S", "A", 7, file), 42u);
    EXPECT_EQ(int(GetPrivateProfileInt("S", "B", 7, file)), -3);
    EXPECT_EQ(GetPrivateProfileInt("S", "C", 7, file), 31u);
    EXPECT_EQ(GetPrivateProfileInt("S", "D", 7, file), 7u);
    EXPECT_EQ(GetPrivateProfileInt("S", "E", 7, file), 0u);
    EXPECT_EQ(GetPrivateProfileInt("S", "none", 7, file), 7u);
}

TEST(Profile, WritingKeepsEveryOtherLine)
{
    TempFolder dir;
    std::string original = "; keep me\n[Settings]\nautoturnnext=0\n  odd line\n\n[Home]\nShow=1";
    std::string file = dir.Write("cfg.ini", original);

    EXPECT_TRUE(WritePrivateProfileString("SETTINGS", "AutoTurnNext", "1", file));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "New", "中", file));
    EXPECT_TRUE(WritePrivateProfileString("Home", "Tail", "2", file));
    EXPECT_TRUE(WritePrivateProfileString("Version", "Name", "x", file));
    EXPECT_EQ(dir.Read("cfg.ini"),
        "; keep me\n[Settings]\nAutoTurnNext=1\n  odd line\nNew=\xD6\xD0\r\n\n[Home]\nShow=1\r\nTail=2\r\n"
        "[Version]\r\nName=x\r\n");

    EXPECT_TRUE(WritePrivateProfileString("Settings", "New", nullptr, file));
    EXPECT_TRUE(WritePrivateProfileString("Home", nullptr, nullptr, file));
    EXPECT_EQ(dir.Read("cfg.ini"), "; keep me\n[Settings]\nAutoTurnNext=1\n  odd line\n\n[Version]\r\nName=x\r\n");
}

TEST(Profile, WritingKeepsEveryByteButTheChangedKey)
{
    // Each case sets section/key to "v"; the key S/K must then read as keptK.
    struct Case {
        const char* what;
        std::string before;
        const char* section;
        const char* key;
        std::string after;
        const char* keptK;
    } cases[] = {
        { "bytes after a NUL stay, new lines go before them", std::string("[S]\r\nK=1\r\n\0\xFFjunk\n[S]\r\n", 22),
            "New", "N", std::string("[S]\r\nK=1\r\n[New]\r\nN=v\r\n\0\xFFjunk\n[S]\r\n", 34), "1" },
        { "a changed key before a NUL", std::string("[S]\nK=1\0tail", 12), "S", "K", std::string("[S]\nK=v\0tail", 12),
            "v" },
        { "a last line ending in a lone CR", "[S]\r\nK=a\r", "Settings", "X", "[S]\r\nK=a\r\n[Settings]\r\nX=v\r\n",
            "a" },
        { "a lone CR before a key added to its section", "[S]\nK=a\r", "S", "X", "[S]\nK=a\r\nX=v\r\n", "a" },
        { "mixed line ends and bytes that are no GBK", "[S]\r\nK=1\n\rB=\x80\xFF\r\r\n[T]\nC=3", "T", "C",
            "[S]\r\nK=1\n\rB=\x80\xFF\r\r\n[T]\nC=v", "1" },
    };
    for (const Case& c : cases) {
        TempFolder dir;
        std::string file = dir.Write("cfg.ini", c.before);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, "v", file)) << c.what;
        EXPECT_EQ(dir.Read("cfg.ini"), c.after) << c.what;
        EXPECT_EQ(Read(file, c.section, c.key), "v") << c.what;
        EXPECT_EQ(Read(file, "S", "K"), c.keptK) << c.what;
    }
}

TEST(Profile, WritingCreatesTheFile)
{
    TempFolder dir;
    std::string file = dir / "cfg.ini";
    EXPECT_TRUE(WritePrivateProfileString("Settings", "AutoTurnNext", "0", file));
    EXPECT_TRUE(WritePrivateProfileString("Settings", "SlideFromStart", "1", file));
    EXPECT_EQ(dir.Read("cfg.ini"), "[Settings]\r\nAutoTurnNext=0\r\nSlideFromStart=1\r\n");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", dir / "no/folder/x.ini"));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, "K", "V", file));
}

// A settings file with damage in it is told from a sound one, and what can still be read of it keeps every
// key after the damage, where a plain reading stops at a NUL or loses the section header to the garbage.
TEST(Profile, ADamagedFileIsToldAndItsKeysAfterTheDamageAreSalvaged)
{
    const std::string version = "[Version]\r\nSoftVer=20150402\r\n";
    const std::string settings = "[Settings]\r\nUseDB=1\r\nStrict=2\r\n";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        { "a NUL byte", version + std::string("\0", 1) + settings },
        { "random bytes", version + RandomBytes(48) + settings },
        { "a control byte", version + "\x07" + settings },
        { "damage, then a byte that pairs with the bracket", version + "\x01\xFB" + settings },
        { "a byte that starts no GBK character", version + "\xFF" + settings },
        { "a GBK lead byte at the end", version + settings + "\xD6" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(IsProfileText(c.bytes));
        IniDocument salvaged = IniDocument::Salvaged(c.bytes);
        EXPECT_EQ(salvaged.Get("Version", "SoftVer").value_or("(none)"), "20150402");
        EXPECT_EQ(salvaged.Get("Settings", "UseDB").value_or("(none)"), "1");
        EXPECT_EQ(salvaged.Get("Settings", "Strict").value_or("(none)"), "2");
    }
    EXPECT_TRUE(IsProfileText(version + settings + "Name=\xD6\xD0\xCE\xC4\tx\n"));
    EXPECT_TRUE(IsProfileText(""));
}

// A file that is text can still be damaged: emptied, cut inside a line, or written over so that other text
// runs into a section line. A whole file shows none of it, and what runs into a section line is dropped by
// the salvage, so the keys after it stay in their section. A last line without its line end is whole when it
// is whole in form, as an editor may leave it: what a cut leaves there is a section line not closed, a name
// with no "=", or a key with nothing after its "=".
TEST(Profile, ATextFileCutEmptiedOrRunIntoIsNotWhole)
{
    const std::string whole
        = "[Version]\r\nSoftVer=20150402\r\n\r\n[ Settings ]\nUseDB=1\nName=[x] y\r\n; [note\n;see [Home]\n";
    const std::string settings = "[Version]\r\nSoftVer=20150402\r\n[Settings]\r\nUseDB=1\r\n";
    const struct {
        const char* what;
        std::string bytes;
    } wholes[] = {
        { "every line ended", whole },
        { "a comment without its line end", whole.substr(0, whole.size() - 1) },
        { "a key and its value without the line end", settings + "ExamRoot=/home/learner/Exam" },
        { "a quoted value without the line end", settings + "Name=\"\"" },
        { "a section line without its line end", settings + "[Home]" },
        { "a key with no value before the last line", settings + "Strict=\r\nAutoShowKey=1" },
        { "a last line of blanks", settings + " \t" },
        { "a lone CR after the last line", settings + "Strict=2\r" },
    };
    for (const auto& c : wholes) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(IsProfileText(c.bytes));
        EXPECT_FALSE(EndsInsideALine(c.bytes));
        EXPECT_TRUE(IsWholeProfile(c.bytes));
    }
    EXPECT_EQ(IniDocument(wholes[2].bytes).Get("Settings", "ExamRoot").value_or("(none)"), "/home/learner/Exam");
    const struct {
        const char* what;
        std::string bytes;
        bool endsInsideALine;
    } damaged[] = {
        { "empty", "", false },
        { "blanks only", " \r\n\t\n", false },
        { "cut after a key's \"=\"", whole.substr(0, whole.find("UseDB=") + 6), true },
        { "cut inside a key's name", whole.substr(0, whole.find("UseDB=") + 3), true },
        { "cut inside the last section line", whole.substr(0, whole.find("Sett")), true },
        { "cut inside a section line", whole.substr(0, whole.find("Sett")) + "\n", false },
        { "text run into a section line", "[Version]\r\nSoftVer=1\r\nx=y ]]=[a[Settings]\r\nUseDB=1\r\n", false },
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(IsProfileText(c.bytes));
        EXPECT_EQ(EndsInsideALine(c.bytes), c.endsInsideALine);
        EXPECT_FALSE(IsWholeProfile(c.bytes));
    }
    // Damage in a last line without its end: it cannot be told whole.
    EXPECT_TRUE(EndsInsideALine(settings + "Strict=2\x01"));
    EXPECT_TRUE(EndsInsideALine(settings + "Name=\xD6"));
    IniDocument salvaged = IniDocument::Salvaged(damaged[6].bytes);
    EXPECT_EQ(salvaged.Get("Settings", "UseDB").value_or("(none)"), "1");
    EXPECT_EQ(salvaged.Get("Version", "SoftVer").value_or("(none)"), "1");
    EXPECT_EQ(salvaged.Get("Version", "x").value_or("(none)"), "(none)");
}

// A file that is there but cannot be read is not replaced by one made from nothing: the write fails and
// the file keeps its bytes, though its folder takes new files.
TEST(Profile, WritingAFileThatCannotBeReadFailsAndKeepsIt)
{
    TempFolder dir;
    const std::string bytes = "[Version]\r\nSoftVer=20150402\r\n[Settings]\r\nUseDB=1\r\n";
    std::string file = dir.Write("cfg.ini", bytes);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::all);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    std::string report = InChildProcess([&] {
        bool unreadable = !std::filesystem::exists(file) || ::access(file.c_str(), R_OK) != 0;
        bool written = WritePrivateProfileString("Settings", "AutoTurnNext", "0", file);
        bool created = WritePrivateProfileString("Settings", "AutoTurnNext", "0", dir / "new.ini");
        return std::string(unreadable ? "unreadable" : "readable") + (written ? "|written" : "|refused")
            + (created ? "|created" : "|not created");
    });
    EXPECT_EQ(report, "unreadable|refused|created");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(dir.Read("cfg.ini"), bytes);
}
