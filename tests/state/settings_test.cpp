#include "state/settings.h"

#include "tests/state/program_folder_fixture.h"

#include <cstdlib>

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

TEST_F(Settings, UseDbMustBeAPositiveNumber)
{
    for (const char* value : { "0", "-1", "abc", "" }) {
        WriteSettings(std::string("[Settings]\nUseDB=") + value + "\n");
        EXPECT_FALSE(UseDatabase()) << value;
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
