#include "state/settings.h"

#include "platform/base/profile.h"
#include "tests/state/program_folder_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/random_bytes.h"

#include <cstdlib>
#include <filesystem>

class Settings : public ProgramFolderTest {
protected:
    void WriteSettings(const std::string& text) { m_dir.Write("cfg.ini", text); }
};

TEST_F(Settings, DefaultsWhenTheFileIsMissing)
{
    g_autoTurnNext = 5;
    LoadSettings();
    EXPECT_EQ(g_softVer, 99999999);
    EXPECT_EQ(g_auVer, 99999999);
    EXPECT_EQ(g_autoTurnNext, 0);
    EXPECT_EQ(g_demoFromCurrentStep, 0);
    EXPECT_EQ(g_autoShowKey, 0);
    EXPECT_EQ(g_strict, 1);
    EXPECT_EQ(g_clickInterval, 0);
    EXPECT_FALSE(UseDatabase());
    EXPECT_FALSE(UseSystemVideo());
    EXPECT_EQ(VersionName(), "");
    EXPECT_TRUE(ContactText().Find("<div") == 0);
    EXPECT_EQ(ExamRoot(), CString(std::getenv("HOME")) + "/Exam");
}

TEST_F(Settings, PartialFileMixesValuesAndDefaults)
{
    WriteSettings("[Version]\r\nSoftVer=20150402\r\nName=xp\r\nContact=<b>tel</b>\r\n"
                  "[Settings]\r\nAutoTurnNext=1abc\r\nisKnown1=letters\r\nStrict=2\r\nClickInterval=3\r\n"
                  "UseDB=1\r\nSystemVideo=1\r\nExamRoot=/srv/exam\r\n");
    LoadSettings();
    EXPECT_EQ(g_softVer, 20150402);
    EXPECT_EQ(g_auVer, 99999999);
    EXPECT_EQ(g_autoTurnNext, 1);
    EXPECT_EQ(g_isKnown1, 0);
    EXPECT_EQ(g_strict, 2);
    EXPECT_EQ(g_clickInterval, 3);
    EXPECT_TRUE(UseDatabase());
    EXPECT_TRUE(UseSystemVideo());
    EXPECT_EQ(VersionName(), "xp");
    EXPECT_EQ(ContactText(), "<b>tel</b>");
    EXPECT_EQ(ExamRoot(), "/srv/exam");
}

// A key with no value, whether emptied by hand or quoted empty, reads as a key that is not there.
TEST_F(Settings, AKeyWithNoValueReadsAsItsDefault)
{
    WriteSettings("[Version]\r\nSoftVer=\r\nName=\r\nContact=\r\n"
                  "[Settings]\r\nAutoTurnNext=\r\nStrict= \r\nClickInterval=\"\"\r\nExamRoot=\r\nSystemVideo=\r\n");
    g_autoTurnNext = 5;
    LoadSettings();
    EXPECT_EQ(g_softVer, 99999999);
    EXPECT_EQ(g_autoTurnNext, 0);
    EXPECT_EQ(g_strict, 1);
    EXPECT_EQ(g_clickInterval, 0);
    EXPECT_FALSE(UseSystemVideo());
    EXPECT_EQ(VersionName(), "");
    EXPECT_EQ(ContactText(), kBuiltInContactText);
    EXPECT_EQ(ExamRoot(), CString(std::getenv("HOME")) + "/Exam");
}

TEST_F(Settings, UseDbMustBeAPositiveNumber)
{
    for (const char* value : { "0", "-1", "abc", "" }) {
        WriteSettings(std::string("[Settings]\nUseDB=") + value + "\n");
        EXPECT_FALSE(UseDatabase()) << value;
    }
}

// A file without UseDB (one cut at a line end, or written by hand), or with no value for it, takes the course's
// choice, so the learner's records in the database are not put out of sight; the learner's own value wins, and
// "0" when neither has it. None of these files is damaged.
TEST_F(Settings, AFileWithoutUseDbTakesTheCourses)
{
    TempFolder course;
    std::string courseSettings = course.Write("cfg.ini", "[Version]\r\nSoftVer=20150402\r\n[Settings]\r\nUseDB=1\r\n");
    std::filesystem::permissions(course.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(courseSettings, std::filesystem::perms(0644));
    const struct {
        const char* learners;
        const char* course;
        bool database;
    } cases[] = {
        { "[Version]\r\nSoftVer=20150402\r\n", courseSettings.c_str(), true },
        { "[Settings]\r\nAutoShowKey=1\r\n", courseSettings.c_str(), true },
        { "[Settings]\r\nUseDB=\r\nAutoShowKey=1\r\n", courseSettings.c_str(), true },
        { "[Settings]\r\nUseDB=  \r\nAutoShowKey=1", courseSettings.c_str(), true },
        { "[Settings]\r\nUseDB=0\r\n", courseSettings.c_str(), false },
        { "[Settings]\r\nUseDB=0", courseSettings.c_str(), false },
        { "[Settings]\r\nAutoShowKey=1\r\n", "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.learners) + " with course " + c.course);
        WriteSettings(c.learners);
        std::filesystem::permissions(m_dir.path(), std::filesystem::perms(0755));
        std::filesystem::permissions(m_dir / "cfg.ini", std::filesystem::perms(0644));
        std::string report = InChildProcess([&] {
            bool sound = CheckSettingsFile(c.course).damage == SettingsFileCheck::Damage::None;
            return std::string(sound ? "sound " : "damaged ") + (UseDatabase() ? "database" : "files");
        });
        EXPECT_EQ(report, std::string("sound ") + (c.database ? "database" : "files"));
    }
}

TEST_F(Settings, ValuesAreCutAt63CharactersBeforeConversion)
{
    WriteSettings("[Version]\nSoftVer=" + std::string(63, '0') + "7\nAUVer=" + std::string(62, '0') + "7\n");
    LoadSettings();
    EXPECT_EQ(g_softVer, 0);
    EXPECT_EQ(g_auVer, 7);
}

TEST_F(Settings, SavingRecreatesExactlyTheSettingsSection)
{
    WriteSettings("[Settings]\nAutoTurnNext=1abc\nisKnown1=letters\n");
    LoadSettings();
    std::filesystem::remove(m_dir / "cfg.ini");
    g_autoShowKey = 1;
    SaveSettings();
    EXPECT_EQ(m_dir.Read("cfg.ini"),
        "[Settings]\r\nAutoTurnNext=1\r\nSlideFromStart=0\r\nAutoShowKey=1\r\nisKnown1=0\r\nisKnown2=0\r\n"
        "isShowSplash=0\r\n");
}

TEST_F(Settings, SavingKeepsTheRestOfTheFile)
{
    WriteSettings("[Version]\r\nSoftVer=20150402\r\n[Settings]\r\nStrict=0\r\nAutoTurnNext=0\r\n");
    LoadSettings();
    g_autoTurnNext = 1;
    SaveSettings();
    std::string saved = m_dir.Read("cfg.ini");
    EXPECT_EQ(saved.rfind("[Version]\r\nSoftVer=20150402\r\n[Settings]\r\nStrict=0\r\nAutoTurnNext=1\r\n", 0), 0u);
}

// A last line without its line end is read and kept: the options are written around it, and the file the close
// leaves is whole.
TEST_F(Settings, SavingKeepsALastLineWithoutItsEnd)
{
    WriteSettings("[Settings]\r\nAutoShowKey=1\r\nExamRoot=/srv/exam");
    LoadSettings();
    EXPECT_EQ(ExamRoot(), "/srv/exam");
    g_autoTurnNext = 1;
    EXPECT_TRUE(SaveSettings());
    g_autoTurnNext = 0;
    std::string saved = m_dir.Read("cfg.ini");
    EXPECT_EQ(saved.rfind("[Settings]\r\nAutoShowKey=1\r\nExamRoot=/srv/exam\r\nAutoTurnNext=1\r\n", 0), 0u) << saved;
    EXPECT_TRUE(IsWholeProfile(saved));
    EXPECT_EQ(ExamRoot(), "/srv/exam");
}

// A file damaged while the program runs (bytes that are no text, emptied, cut short, text run into a section
// line) is left for the next start to keep aside and tell: the close writes nothing into it, where a write
// would add a second [Settings] or drop what follows a NUL.
TEST_F(Settings, SavingLeavesAFileDamagedSinceTheStart)
{
    const std::string damaged[] = {
        std::string("[Settings]\r\nAutoShowKey=1\r\n\0\r\n", 30),
        "",
        "[Version]\r\nSoftVer=",
        "[Version]\r\nSoftVer=20150402\r\nxx[Settings]\r\nAutoShowKey=1\r\n",
    };
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes);
        WriteSettings("[Settings]\r\nAutoShowKey=1\r\n");
        LoadSettings();
        WriteSettings(bytes);
        g_autoTurnNext = 1;
        EXPECT_FALSE(SaveSettings());
        EXPECT_EQ(m_dir.Read("cfg.ini"), bytes);
    }
    WriteSettings("[Settings]\r\nAutoShowKey=1\r\n");
    EXPECT_TRUE(SaveSettings());
    EXPECT_NE(m_dir.Read("cfg.ini").find("AutoTurnNext=1\r\n"), std::string::npos);
    g_autoTurnNext = 0;
}

TEST_F(Settings, StrictDecidesWhereADragMayStartAndEnd)
{
    struct Case {
        int strict;
        bool pressOutsideSource;
        bool releaseOutsideTarget;
    } cases[] = { { 0, false, false }, { 1, false, true }, { 2, true, true }, { 5, true, true } };
    for (const Case& c : cases) {
        g_strict = c.strict;
        EXPECT_TRUE(DragPressAccepted(true));
        EXPECT_TRUE(DragReleaseAccepted(true));
        EXPECT_EQ(DragPressAccepted(false), c.pressOutsideSource) << c.strict;
        EXPECT_EQ(DragReleaseAccepted(false), c.releaseOutsideTarget) << c.strict;
    }
    g_strict = 1;
}

TEST_F(Settings, ClickIntervalDropsCommandsThatComeTooSoon)
{
    g_clickInterval = 2;
    g_lastClickTime = 0;
    EXPECT_TRUE(AcceptPracticeClick(1000));
    EXPECT_FALSE(AcceptPracticeClick(1000));
    EXPECT_FALSE(AcceptPracticeClick(1001));
    EXPECT_TRUE(AcceptPracticeClick(1002));
    g_clickInterval = 0;
    EXPECT_TRUE(AcceptPracticeClick(1002));
}

// A settings file that cannot be read whole, or that has bytes in it that are not text, is kept aside under
// the next free number and never written over; the new one starts from the course's settings with every key
// the damaged file still shows laid over them, so UseDB is the learner's when it can be read and the
// course's when not. Each case runs as a user whom file permissions stop (the unreadable file).
TEST_F(Settings, ADamagedFileIsKeptAsideAndTheSettingsStartFromTheCoursesWithWhatCanStillBeRead)
{
    TempFolder course;
    std::string courseSettings = course.Write(
        "cfg.ini", "[Version]\r\nSoftVer=20150402\r\n[Settings]\r\nUseDB=1\r\nStrict=1\r\nClickInterval=5\r\n");
    std::filesystem::permissions(course.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(courseSettings, std::filesystem::perms(0644));
    const std::string head = "[Version]\r\nSoftVer=20160101\r\nAUVer=7\r\n";
    const std::string learners = "[Settings]\r\nAutoTurnNext=1\r\nUseDB=2\r\nStrict=2\r\n";
    const struct {
        const char* what;
        std::string bytes;
        bool unreadable;
        const char* found; // damage, then UseDB SoftVer AUVer AutoTurnNext Strict ClickInterval as read afterwards
        const char* useDb; // in the new file
    } cases[] = {
        { "a NUL byte", head + std::string("\0", 1) + learners, false, "not text|2 20160101 7 1 2 5", "2" },
        { "random bytes before the section", head + RandomBytes(48) + learners, false, "not text|2 20160101 7 1 2 5",
            "2" },
        { "damage in the UseDB key",
            head
                + "[Settings]\r\nAutoTurnNext=1\r\nUse\x01"
                  "DB=2\r\nStrict=2\r\n",
            false, "not text|1 20160101 7 1 2 5", "1" },
        { "a NUL byte, and a last line without its end", head + std::string("\0", 1) + learners + "ClickInterval=7",
            false, "not text|2 20160101 7 1 2 7", "2" },
        { "a NUL byte, and damage in a last line without its end",
            head + std::string("\0", 1) + learners + "ClickInterval=7\x01", false, "not text|2 20160101 7 1 2 5", "2" },
        { "an unreadable file", head + learners, true, "unreadable|1 20150402 99999999 0 1 5", "1" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(m_dir.path());
        std::filesystem::create_directories(m_dir / "resource");
        std::filesystem::permissions(m_dir.path(), std::filesystem::perms::all);
        WriteSettings(c.bytes);
        // A file kept from an earlier damage keeps its name and bytes.
        m_dir.Write("cfg.ini.unreadable", "earlier");
        std::filesystem::permissions(m_dir / "cfg.ini", std::filesystem::perms(c.unreadable ? 0 : 0666));
        std::string report = InChildProcess([&] {
            SettingsFileCheck check = CheckSettingsFile(courseSettings);
            std::string found = check.damage == SettingsFileCheck::Damage::Unreadable ? "unreadable"
                : check.damage == SettingsFileCheck::Damage::NotText                  ? "not text"
                                                                                      : "none";
            LoadSettings();
            found += "|" + std::to_string(ReadSettingInt("Settings", "UseDB", "0")) + " " + std::to_string(g_softVer)
                + " " + std::to_string(g_auVer) + " " + std::to_string(g_autoTurnNext) + " " + std::to_string(g_strict)
                + " " + std::to_string(g_clickInterval);
            bool saved = SaveSettings();
            bool soundAfter = CheckSettingsFile(courseSettings).damage == SettingsFileCheck::Damage::None;
            return found + "|" + check.keptAs + (saved ? "|saved" : "|not saved")
                + (soundAfter ? "|sound" : "|damaged");
        });
        EXPECT_EQ(report, std::string(c.found) + "|" + (m_dir / "cfg.ini.unreadable.2") + "|saved|sound");
        std::filesystem::permissions(m_dir / "cfg.ini.unreadable.2", std::filesystem::perms(0644));
        EXPECT_EQ(m_dir.Read("cfg.ini.unreadable.2"), c.bytes);
        EXPECT_EQ(m_dir.Read("cfg.ini.unreadable"), "earlier");
        // The new file holds every key the reading found, and the options saved at the close.
        IniDocument now(m_dir.Read("cfg.ini"));
        EXPECT_TRUE(IsProfileText(m_dir.Read("cfg.ini")));
        EXPECT_EQ(now.Get("Version", "SoftVer").value_or("(none)"), c.unreadable ? "20150402" : "20160101");
        EXPECT_EQ(now.Get("Settings", "UseDB").value_or("(none)"), c.useDb);
        EXPECT_EQ(now.Get("Settings", "isShowSplash").value_or("(none)"), "0");
    }
}

// When the damaged file cannot be moved aside (its folder takes no changes), it keeps its bytes, the session
// reads the course's settings, and the close writes nothing.
TEST_F(Settings, ADamagedFileThatCannotBeKeptAsideIsLeftAndTheCoursesSettingsAreRead)
{
    // The course's file could be written, but it is only read.
    TempFolder course;
    const std::string courseBytes = "[Settings]\r\nUseDB=1\r\nStrict=0\r\n";
    std::string courseSettings = course.Write("cfg.ini", courseBytes);
    std::filesystem::permissions(course.path(), std::filesystem::perms::all);
    std::filesystem::permissions(courseSettings, std::filesystem::perms(0666));
    const std::string bytes = std::string("[Settings]\r\nStrict=2\r\n\0\0", 24);
    WriteSettings(bytes);
    std::filesystem::permissions(m_dir / "cfg.ini", std::filesystem::perms(0644));
    std::filesystem::permissions(m_dir.path(), std::filesystem::perms(0555));
    std::string report = InChildProcess([&] {
        SettingsFileCheck check = CheckSettingsFile(courseSettings);
        LoadSettings();
        g_autoTurnNext = 1;
        bool saved = SaveSettings();
        return std::string(check.damage == SettingsFileCheck::Damage::NotText ? "not text" : "other") + "|"
            + check.keptAs + "|" + (UseDatabase() ? "db" : "files") + " " + std::to_string(g_strict)
            + (saved ? "|saved" : "|not saved");
    });
    std::filesystem::permissions(m_dir.path(), std::filesystem::perms(0700));
    EXPECT_EQ(report, "not text||db 0|not saved");
    EXPECT_EQ(m_dir.Read("cfg.ini"), bytes);
    EXPECT_EQ(course.Read("cfg.ini"), courseBytes);
}
