#include "data/globals.h"
#include "tests/app/studio_fixture.h"

#include "data/catalogue.h"
#include "data/course_records.h"
#include "data/data_messages.h"
#include "data/km.h"
#include "data/learner_store.h"
#include "data/running_instance.h"
#include "platform/base/profile.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_recordset.h"
#include "state/settings.h"
#include "tests/support/child_process.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/random_bytes.h"
#include "ui/dialogs/html_popup_dlg.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace studiotest;

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

CTM* Question(int id)
{
    auto it = std::find_if(g_tmList.begin(), g_tmList.end(), [id](const CTM* tm) { return tm->m_nId == id; });
    return it == g_tmList.end() ? nullptr : *it;
}

// The values of a query's first column in the record database of a program folder.
std::vector<std::string> Column(const std::string& folder, const char* query)
{
    DbConnection db;
    db.Open(folder + "/data.mdb", false);
    std::vector<std::string> values;
    auto set = db.OpenRecordset(query);
    for (set->MoveFirst(); !set->IsEOF(); set->MoveNext()) {
        DbValue value = set->GetCollect(set->GetFieldName(0));
        if (value.IsBytes()) {
            std::string hex;
            for (std::uint8_t byte : value.AsBytes()) {
                char pair[3];
                std::snprintf(pair, sizeof pair, "%02x", byte);
                hex += pair;
            }
            values.push_back(hex);
        } else {
            values.push_back(value.IsNull() ? "NULL" : value.AsText().str());
        }
    }
    return values;
}

class StartAndExit : public StudioTest {
protected:
    // A program folder made anew: the course, a learner's database holding question 9001 mastered, and the
    // settings file given; every user may write in it, as the program run in a child process is another user.
    void FreshFolderWithProgress(const std::string& settings)
    {
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder / "resource");
        WriteCourse();
        {
            DbConnection db;
            db.Open(folder / "data.mdb", true);
            EnsureRecordSchema(db);
            db.Execute("insert into tb_st_tm values('default', 7, 1, 1, 9001, 1)");
        }
        folder.Write("cfg.ini", settings);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            std::filesystem::permissions(entry.path(), std::filesystem::perms(entry.is_directory() ? 0777 : 0666));
        std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    }
};

TEST_F(StartAndExit, AStartLogsItsStepsShowsTheHomePageAndTheCloseSavesTheOptionsAndTheLearnersState)
{
    WriteCourse(kCatalogue, "[Settings]\r\nAutoTurnNext=0\r\nStrict=2\r\nisKnown1=abc\r\n");
    WriteLearnerFiles();
    CString shownPage;
    RECT shownAt {};
    CString title;
    int exitCode = Run([&](CStudioDlg& dialog) {
        shownPage = dialog.m_strCurrentUrl;
        dialog.GetWindowRect(&shownAt);
        dialog.GetWindowText(title);
        EXPECT_EQ(g_strict, 2);
        // The learner marks a favourite and turns an option on.
        Question(9002)->m_bFavorite = 1;
        g_autoTurnNext = 1;
    });
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(shownMain);
    EXPECT_EQ(SessionLog(), Concat(kStartLines, kMainWindowLines));
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string> {});
    EXPECT_NE(shownPage.Find("resource/.index.html"), -1) << shownPage;
    EXPECT_EQ(title, "Morvath中文Windows XP操作系统模块");
    // 1002 x 682 on the 1024 x 768 screen, 20 pixels above the middle.
    EXPECT_EQ(shownAt, (RECT { 11, 23, 1013, 705 }));

    std::map<std::string, std::string> expected = SeedLearnerFiles();
    expected[".favorite.dat"] = "<tmid:1001><status:0>\r\n<tmid:9002><status:0>\r\n";
    EXPECT_EQ(LearnerFiles(), expected);
    IniDocument settings(folder.Read("cfg.ini"));
    const std::pair<const char*, const char*> written[] = { { "AutoTurnNext", "1" }, { "SlideFromStart", "0" },
        { "AutoShowKey", "0" }, { "isKnown1", "0" }, { "isKnown2", "0" }, { "isShowSplash", "0" }, { "Strict", "2" } };
    for (const auto& [key, value] : written)
        EXPECT_EQ(settings.Get("Settings", key).value_or("(none)"), value) << key;
    // The catalogue is freed and nothing of the session is left behind.
    EXPECT_TRUE(g_tmList.empty());
    EXPECT_TRUE(g_kmList.empty());
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(host.LiveWindowCount(), 0u);
}

// The start's boxes (here the language warning of a desktop that does not speak Chinese) come above
// everything: the splash, which would cover them, goes first.
TEST_F(StartAndExit, TheStartsBoxesAreNotHiddenUnderTheSplash)
{
    WriteCourse();
    SetDesktopLanguage("en_US.UTF-8");
    std::vector<std::string> boxesOverTheSplash;
    host.SetMessageBoxResponder([&](const MessageBoxRecord& box) {
        if (CSplashWnd::Instance())
            boxesOverTheSplash.push_back(box.text.str());
        return IDOK;
    });
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(MessageBoxTexts().size(), 1u);
    EXPECT_NE(MessageBoxTexts().front().find("默认语言不是中文"), std::string::npos) << MessageBoxTexts().front();
    EXPECT_EQ(boxesOverTheSplash, std::vector<std::string> {});
}

// The shared picture packs are no part of the start: they are read while the home page shows, before
// any question asks for a picture.
TEST_F(StartAndExit, TheSharedPicturesAreReadOnceTheHomePageShows)
{
    WriteCourse();
    ASSERT_TRUE(mkcourse::WriteFileBytes(folder / "db/share/menu.dll",
        mkcourse::BuildContainer({ mkcourse::ContainerEntry::File("a.jpg", mkcourse::SolidPicture(8, 8, 0x3A6EA5)) })));
    WriteLearnerFiles();
    CStudioApp run;
    run.m_programFolder = folder.path();
    std::optional<size_t> whenShown, aMomentLater;
    WhenMainWindowShown([&](CStudioDlg& main) {
        whenShown = g_pCurKM ? g_pCurKM->m_images.size() : 0;
        host.Advance(kSharedPicturesDelay);
        host.WhenIdle([&] {
            aMomentLater = g_pCurKM ? g_pCurKM->m_images.size() : 0;
            main.PostMessage(WM_CLOSE);
        });
    });
    EXPECT_EQ(run.RunApplication(), 0);
    EXPECT_EQ(whenShown, 0u);
    EXPECT_EQ(aMomentLater, 1u);
    UnbindSessionLog();
}

// Bytes that are no profile file: no closing bracket, a value that is no number, control bytes, a zero.
constexpr char kDamagedSettings[]
    = "\xFF\xFE[Settings\r\nUseDB=yes\r\n\x01\x02=\r\nStrict\r\n[Version]SoftVer=2015\0\x80\x80";

// A settings file that is no such file: the start keeps it aside and says so, goes on with what can still be
// read of it, and the close writes the options into a new file.
TEST_F(StartAndExit, ADamagedSettingsFileStartsTheWindowAndKeepsTheLearnersFiles)
{
    const struct {
        const char* name;
        std::string catalogue;
        std::string settings;
    } cases[] = {
        { "damaged settings", kCatalogue, std::string(kDamagedSettings, sizeof kDamagedSettings - 1) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder / "resource");
        WriteCourse(c.catalogue, "");
        if (!c.settings.empty())
            folder.Write("cfg.ini", c.settings);
        WriteLearnerFiles();
        size_t boxesBefore = host.MessageBoxes().size();
        CStudioApp run;
        run.m_programFolder = folder.path();
        bool shown = false;
        WhenMainWindowShown([&](CStudioDlg& main) {
            shown = main.IsWindowVisible() != FALSE;
            main.PostMessage(WM_CLOSE);
        });
        EXPECT_EQ(run.RunApplication(), 0);
        EXPECT_TRUE(shown);
        std::vector<std::string> boxes;
        for (size_t i = boxesBefore; i < host.MessageBoxes().size(); ++i)
            boxes.push_back(host.MessageBoxes()[i].text.str());
        CString told;
        told.Format(kSettingsDamagedMessage, (folder / "cfg.ini").c_str(), (folder / "cfg.ini.unreadable").c_str());
        EXPECT_EQ(boxes, std::vector<std::string> { told.str() });
        std::vector<std::string> log = kStartLines;
        log.insert(log.end() - 1, told.str());
        EXPECT_EQ(LogLines(folder.Read("resource/" + std::string(run.m_sessionId.GetString()) + ".txt")),
            Concat(log, kMainWindowLines));
        EXPECT_EQ(folder.Read("cfg.ini.unreadable"), c.settings);
        EXPECT_TRUE(std::filesystem::exists(folder / "resource/.index.html"));
        EXPECT_EQ(LearnerFiles(), SeedLearnerFiles());
        // The options are written back whatever the file held before.
        IniDocument settings(folder.Read("cfg.ini"));
        EXPECT_EQ(settings.Get("Settings", "AutoTurnNext").value_or("(none)"), "0");
        UnbindSessionLog();
    }
}

// A copied program folder whose settings file a failing disk damaged, or that the learner cannot read: the
// start keeps the file aside under a numbered name and tells the learner once, UseDB comes from the course
// when the learner's own cannot be read, so the progress in the record database shows, and the close writes
// the options into the new file, which keeps the other keys. The next start finds a sound file and is silent.
TEST_F(StartAndExit, ADamagedOrUnreadableSettingsFileIsKeptAsideToldOnceAndTheProgressInTheDatabaseShows)
{
    TempFolder course;
    std::string courseSettings = course.Write(
        "cfg.ini", "[Version]\r\nSoftVer=20150402\r\nAUVer=20150422\r\n[Settings]\r\nUseDB=1\r\nStrict=1\r\n");
    std::filesystem::permissions(course.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(courseSettings, std::filesystem::perms(0644));
    const std::string version = "[Version]\r\nSoftVer=20150402\r\n";
    const std::string settings = "AUVer=20150422\r\n[Settings]\r\nUseDB=1\r\nAutoTurnNext=1\r\n";
    const struct {
        const char* what;
        std::string bytes;
        bool unreadable;
        const char* message;
        const char* autoTurnNext; // in the new file after the close
    } cases[] = {
        { "a NUL byte", version + std::string("\0", 1) + settings, false, kSettingsDamagedMessage, "1" },
        { "random bytes", version + RandomBytes(48) + settings, false, kSettingsDamagedMessage, "1" },
        { "an unreadable file", version + settings, true, kSettingsUnreadableMessage, "0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshFolderWithProgress(c.bytes);
        // The learner's program folder, but the settings file another's that only its owner reads.
        if (c.unreadable)
            std::filesystem::permissions(folder / "cfg.ini", std::filesystem::perms::none);
        std::string report = InChildProcess([&] {
            std::string runs;
            for (int run = 0; run < 2; ++run) {
                App().m_courseFolder = course.path();
                size_t boxesBefore = host.MessageBoxes().size();
                std::string status = "(not shown)";
                Run([&](CStudioDlg&) {
                    status = std::string(InDatabaseMode() ? "database " : "files ")
                        + (Question(9001) ? std::to_string(Question(9001)->m_status) : "(none)");
                });
                runs += status + "|";
                for (size_t i = boxesBefore; i < host.MessageBoxes().size(); ++i)
                    runs += host.MessageBoxes()[i].text.str() + ";";
                runs += "\n";
            }
            return runs;
        });
        CString told;
        told.Format(c.message, (folder / "cfg.ini").c_str(), (folder / "cfg.ini.unreadable").c_str());
        EXPECT_EQ(report, "database 1|" + told.str() + ";\ndatabase 1|\n");
        std::filesystem::permissions(folder / "cfg.ini.unreadable", std::filesystem::perms(0644));
        EXPECT_EQ(folder.Read("cfg.ini.unreadable"), c.bytes);
        IniDocument now(folder.Read("cfg.ini"));
        for (const auto& [section, key, value] : std::vector<std::array<std::string, 3>> {
                 { "Version", "SoftVer", "20150402" },
                 { "Version", "AUVer", "20150422" },
                 { "Settings", "UseDB", "1" },
                 { "Settings", "AutoTurnNext", c.autoTurnNext },
                 { "Settings", "isShowSplash", "0" },
             })
            EXPECT_EQ(now.Get(section, key).value_or("(none)"), value) << key;
    }
}

// A settings file cut short, emptied, written over in part or with bytes in it that are no text: every start
// that finds one says so once, in the box and the session log, and keeps the file aside as it was. The new
// file holds each of the learner's keys that can still be read, in its own section (one [Settings] only), and
// the course's value for the rest, so UseDB is never lost and the progress in the record database shows. A
// file edited by hand whose last line has no line end, or whose UseDB has no value, is no damage: nothing is
// told, the last line is read, and UseDB takes the course's value.
TEST_F(StartAndExit, EveryDamagedSettingsFileIsToldKeptAsideAndKeepsTheDatabaseAndTheLearnersKeys)
{
    TempFolder course;
    std::string courseSettings = course.Write("cfg.ini",
        "[Version]\r\nSoftVer=20150402\r\nAUVer=20150422\r\n[Settings]\r\nUseDB=1\r\nAutoShowKey=0\r\nStrict=1\r\n"
        "ExamRoot=/srv/course-answers\r\n");
    std::filesystem::permissions(course.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(courseSettings, std::filesystem::perms(0644));
    const std::string version = "[Version]\r\nSoftVer=20160101\r\nAUVer=20150422\r\n";
    const std::string examRoot = "ExamRoot=/srv/answers\r\n";
    const std::string settings = "[Settings]\r\nAutoShowKey=1\r\nUseDB=1\r\nStrict=2\r\n" + examRoot;
    const std::string whole = version + settings;
    const std::string withoutLastEnd = whole.substr(0, whole.size() - 2);
    auto cutAfter = [&](const std::string& text) { return whole.substr(0, whole.find(text) + text.size()); };
    std::string printable;
    for (int i = 0; i < 200; ++i)
        printable += char(0x20 + (i * 37) % 95);
    const struct {
        const char* what;
        std::string bytes;
        const char* message; // nullptr: no damage
        const char* keys; // SoftVer AutoShowKey Strict ExamRoot as the session reads them
    } cases[] = {
        { "cut inside the first section", cutAfter("SoftVer"), kSettingsIncompleteMessage,
            "20150402 0 1 /srv/course-answers" },
        { "cut inside the section line", cutAfter("[Sett"), kSettingsIncompleteMessage,
            "20160101 0 1 /srv/course-answers" },
        { "cut after the UseDB line's =", cutAfter("UseDB="), kSettingsIncompleteMessage,
            "20160101 1 1 /srv/course-answers" },
        { "cut inside the last key's name", cutAfter("ExamRo"), kSettingsIncompleteMessage,
            "20160101 1 2 /srv/course-answers" },
        { "a last line without its line end", withoutLastEnd, nullptr, "20160101 1 2 /srv/answers" },
        { "UseDB with no value", version + "[Settings]\r\nAutoShowKey=1\r\nUseDB=\r\nStrict=2\r\n" + examRoot, nullptr,
            "20160101 1 2 /srv/answers" },
        { "emptied", "", kSettingsIncompleteMessage, "20150402 0 1 /srv/course-answers" },
        { "printable text before the section line", version + printable + settings, kSettingsIncompleteMessage,
            "20160101 1 2 /srv/answers" },
        { "a NUL inside the section line",
            version + "[Sett" + std::string("\0", 1) + "ings]\r\nAutoShowKey=1\r\n" + "UseDB=1\r\nStrict=2\r\n"
                + examRoot,
            kSettingsDamagedMessage, "20160101 1 2 /srv/answers" },
        { "a NUL in place of the UseDB value",
            version + "[Settings]\r\nAutoShowKey=1\r\nUseDB=" + std::string("\0", 1) + "\r\nStrict=2\r\n" + examRoot,
            kSettingsDamagedMessage, "20160101 1 2 /srv/answers" },
        { "a NUL, and a last line without its line end",
            version + std::string("\0", 1) + withoutLastEnd.substr(version.size()), kSettingsDamagedMessage,
            "20160101 1 2 /srv/answers" },
        { "binary garbage over the first section", RandomBytes(40) + settings, kSettingsDamagedMessage,
            "20150402 1 2 /srv/answers" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreshFolderWithProgress(c.bytes);
        CString told;
        if (c.message)
            told.Format(c.message, (folder / "cfg.ini").c_str(), (folder / "cfg.ini.unreadable").c_str());
        std::string report = InChildProcess([&] {
            std::string runs;
            for (int run = 0; run < 2; ++run) {
                App().m_courseFolder = course.path();
                size_t boxesBefore = host.MessageBoxes().size();
                // Two starts within a second share a log: each run's lines are read from a log of its own.
                for (const auto& entry : std::filesystem::directory_iterator(folder / "resource"))
                    if (entry.path().extension() == ".txt")
                        std::filesystem::remove(entry.path());
                std::string status = "(not shown)";
                Run([&](CStudioDlg&) {
                    status = std::string(InDatabaseMode() ? "database " : "files ")
                        + (Question(9001) ? std::to_string(Question(9001)->m_status) : "(none)") + " "
                        + std::to_string(g_softVer) + " " + std::to_string(g_autoShowKey) + " "
                        + std::to_string(g_strict) + " " + ExamRoot().str();
                });
                std::vector<std::string> log = SessionLog();
                bool logged = c.message && std::find(log.begin(), log.end(), told.str()) != log.end();
                runs += status + (logged ? "|logged|" : "|");
                for (size_t i = boxesBefore; i < host.MessageBoxes().size(); ++i)
                    runs += host.MessageBoxes()[i].text.str() + ";";
                runs += "\n";
            }
            return runs;
        });
        std::string seen = std::string("database 1 ") + c.keys;
        std::string now = folder.Read("cfg.ini");
        IniDocument saved(now);
        if (c.message) {
            EXPECT_EQ(report, seen + "|logged|" + told.str() + ";\n" + seen + "|\n");
            EXPECT_EQ(folder.Read("cfg.ini.unreadable"), c.bytes);
            EXPECT_EQ(saved.Get("Settings", "UseDB").value_or("(none)"), "1");
        } else {
            EXPECT_EQ(report, seen + "|\n" + seen + "|\n");
            EXPECT_FALSE(std::filesystem::exists(folder / "cfg.ini.unreadable"));
            // The learner's own lines stay as they were written.
            EXPECT_EQ(saved.Get("Settings", "UseDB"), IniDocument(c.bytes).Get("Settings", "UseDB"));
            EXPECT_EQ(saved.Get("Settings", "ExamRoot").value_or("(none)"), "/srv/answers");
        }
        EXPECT_TRUE(IsProfileText(now) && IsWholeProfile(now)) << now;
        size_t sections = 0;
        for (size_t at = now.find("[Settings]"); at != std::string::npos; at = now.find("[Settings]", at + 1))
            ++sections;
        EXPECT_EQ(sections, 1u) << now;
        EXPECT_EQ(saved.Get("Settings", "AutoShowKey").value_or("(none)"), std::string(1, c.keys[9]));
    }
}

// A program folder the trainer cannot start on (a given one, not the user's own, which is completed from the
// installed course first) gives one message that names what is wrong and how to repair it, and the start
// ends: no window, and the learner's files keep their bytes.
TEST_F(StartAndExit, AnIncompleteProgramFolderIsToldOnceByWhatItLacksAndTheStartEnds)
{
    const struct {
        const char* name;
        bool learnerFolder;
        bool catalogue;
        std::string catalogueBytes;
        const char* problem;
    } cases[] = {
        { "no learner folder", false, true, "", "不完整：缺少“resource”文件夹" },
        { "no catalogue", true, false, "", "不完整：缺少课程目录“db\\main.dll”" },
        { "neither", false, false, "", "不完整：缺少“resource”文件夹和课程目录“db\\main.dll”" },
        { "a catalogue that cannot be read", true, true, "not a catalogue", "的课程目录“db\\main.dll”无法读取" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder / "resource");
        WriteCourse(c.catalogue ? kCatalogue : "", "");
        if (!c.catalogueBytes.empty())
            folder.Write("db/main.dll", c.catalogueBytes);
        WriteLearnerFiles();
        if (!c.learnerFolder)
            std::filesystem::remove_all(folder / "resource");
        size_t boxesBefore = host.MessageBoxes().size();
        bool shown = false;
        CStudioApp run;
        run.m_programFolder = folder.path();
        WhenMainWindowShown([&](CStudioDlg& main) {
            shown = true;
            main.PostMessage(WM_CLOSE);
        });
        EXPECT_EQ(run.RunApplication(), CStudioApp::kStartRefusedExitCode);
        EXPECT_FALSE(shown);
        ASSERT_EQ(host.MessageBoxes().size(), boxesBefore + 1);
        std::string told = host.MessageBoxes().back().text.str();
        EXPECT_EQ(told.rfind("程序文件夹“" + folder.path() + "”" + c.problem + "，程序无法启动。\r\n", 0), 0u) << told;
        EXPECT_NE(told.find("请把完整的课程复制到这个文件夹"), std::string::npos) << told;
        if (c.learnerFolder) {
            EXPECT_EQ(LearnerFiles(), SeedLearnerFiles());
        }
        EXPECT_FALSE(std::filesystem::exists(folder / "cfg.ini"));
        UnbindSessionLog();
    }
}

// A folder that takes no files, whether read-only or on a full disk: the learner is told once, in Chinese,
// which folder and why, and the start ends before any window shows; nothing of the learner's is touched and
// nothing is left behind. The learner folder missing: the program folder is incomplete, told once too.
TEST_F(StartAndExit, AFolderThatTakesNoFilesEndsTheStartWithOneMessageNamingItAndKeepsTheLearnersFiles)
{
    const struct {
        const char* name;
        const char* settings;
        unsigned programFolder; // permissions
        unsigned learnerFolder; // permissions; 0: missing
        rlim_t sizeLimit; // the largest file the run may write; 0: no limit
        const char* what; // the folder told of, and the fault
        const char* fault;
    } cases[] = {
        { "read-only program folder, file mode", "", 0555, 0777, 0, "程序文件夹", "不能写入（只读，或没有写入权限）" },
        { "read-only program folder, database mode", "[Settings]\r\nUseDB=1\r\n", 0555, 0777, 0, "程序文件夹",
            "不能写入（只读，或没有写入权限）" },
        { "read-only learner folder", "", 0777, 0555, 0, "学习记录文件夹", "不能写入（只读，或没有写入权限）" },
        { "full disk, database mode", "[Settings]\r\nUseDB=1\r\n", 0777, 0777, 64 * 1024, "程序文件夹",
            "所在的磁盘已满，无法写入" },
        { "missing learner folder", "", 0777, 0, 0, nullptr, nullptr },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder / "resource");
        WriteCourse(kCatalogue, c.settings);
        WriteLearnerFiles();
        std::set<std::string> filesBefore;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            filesBefore.insert(entry.path().string());
        if (c.learnerFolder == 0)
            std::filesystem::remove_all(folder / "resource");
        else
            std::filesystem::permissions(folder / "resource", std::filesystem::perms(c.learnerFolder));
        std::filesystem::permissions(folder.path(), std::filesystem::perms(c.programFolder));
        std::string report = InChildProcess([this, &c] {
            // What the program prints, for one who started it from a terminal.
            FILE* printed = std::tmpfile();
            if (!printed || ::dup2(::fileno(printed), STDERR_FILENO) < 0)
                return std::string("(no stderr)");
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(c.sizeLimit);
            int exitCode = Run();
            limit.reset();
            std::string boxes;
            for (const std::string& text : MessageBoxTexts())
                boxes += text + ";";
            std::fflush(stderr);
            std::string errors;
            std::rewind(printed);
            for (int ch; (ch = std::fgetc(printed)) != EOF;)
                errors += char(ch);
            return std::to_string(exitCode) + "|" + (shownMain ? "shown" : "hidden") + "|" + boxes + "\x1F" + errors;
        });
        size_t split = std::min(report.find('\x1F'), report.size());
        std::string printed = report.substr(split + (split < report.size() ? 1 : 0));
        report.erase(split);
        // The box that ends the start is printed too, its lines ended as a terminal ends them.
        size_t boxAt = report.find("hidden|");
        std::string box = boxAt == std::string::npos ? report : report.substr(boxAt + 7);
        box = box.substr(0, box.find(';'));
        std::erase(box, '\r');
        EXPECT_EQ(printed, "studio: " + box + "\n");
        std::filesystem::permissions(folder.path(), std::filesystem::perms(0755));
        if (c.learnerFolder == 0) {
            EXPECT_EQ(report.rfind("1|hidden|程序文件夹“", 0), 0u) << report;
            EXPECT_EQ(std::count(report.begin(), report.end(), ';'), 1) << report;
            continue;
        }
        std::filesystem::permissions(folder / "resource", std::filesystem::perms(0755));
        std::string told = std::string(c.what) + "“"
            + (std::string(c.what) == "程序文件夹" ? folder.path() : folder / "resource") + "”" + c.fault + "。";
        EXPECT_EQ(report.rfind("1|hidden|" + told, 0), 0u) << report;
        EXPECT_EQ(std::count(report.begin(), report.end(), ';'), 1) << report;
        EXPECT_EQ(report.find("database"), std::string::npos) << report;
        EXPECT_EQ(LearnerFiles(), SeedLearnerFiles());
        std::set<std::string> filesAfter;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            filesAfter.insert(entry.path().string());
        EXPECT_EQ(filesAfter, filesBefore);
    }
}

// Saves an earlier run was killed in the middle of left temporary files; the next start removes them and
// the files they were writing keep their bytes.
TEST_F(StartAndExit, AStartRemovesTheTemporaryFilesOfSavesKilledInTheMiddle)
{
    WriteCourse();
    WriteLearnerFiles();
    // No process has a pid past the largest the system gives.
    const char* const leftovers[] = { "cfg.ini.tmp999999999", "resource/.tm.st.tmp999999999" };
    for (const char* name : leftovers)
        folder.Write(name, "<tmid:1001><sta");
    Run([](CStudioDlg&) {});
    for (const char* name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    EXPECT_EQ(LearnerFiles(), SeedLearnerFiles());
}

// A first instance in a process of its own on the same program folder: it holds the instance lock and
// publishes its main window (in database mode as row 0 of tb_rawdata too) until it is told to end.
class FirstInstance {
public:
    FirstInstance(const std::string& folder, bool database, std::uint32_t window)
    {
        if (::pipe(m_toChild) != 0 || ::pipe(m_fromChild) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            g_appPath = folder;
            if (database)
                Globals::OpenConnection();
            HWND other = nullptr;
            bool refused = IsAnotherInstanceRunning(other);
            StoreRunningWindow(reinterpret_cast<HWND>(std::uintptr_t(window)));
            char answer = refused || (database && !g_pConnection) ? 'n' : 'y';
            (void)!::write(m_fromChild[1], &answer, 1);
            char go = 0;
            (void)!::read(m_toChild[0], &go, 1);
            ::_exit(0);
        }
        char answer = 0;
        m_started = m_pid > 0 && ::read(m_fromChild[0], &answer, 1) == 1 && answer == 'y';
    }
    ~FirstInstance()
    {
        if (m_pid > 0) {
            char go = 'x';
            (void)!::write(m_toChild[1], &go, 1);
            ::waitpid(m_pid, nullptr, 0);
        }
        for (int fd : { m_toChild[0], m_toChild[1], m_fromChild[0], m_fromChild[1] })
            if (fd >= 0)
                ::close(fd);
    }
    bool Started() const { return m_started; }

private:
    pid_t m_pid { -1 };
    int m_toChild[2] { -1, -1 };
    int m_fromChild[2] { -1, -1 };
    bool m_started { false };
};

TEST_F(StartAndExit, ASecondStartRaisesTheFirstInstanceAndEndsWithoutTouchingItsState)
{
    for (bool database : { false, true }) {
        SCOPED_TRACE(database ? "database mode" : "file mode");
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder / "resource");
        WriteCourse(kCatalogue, database ? "[Settings]\r\nUseDB=1\r\n" : "");
        WriteLearnerFiles();
        FirstInstance first(folder.path(), database, 0x00012345);
        ASSERT_TRUE(first.Started());

        CStudioApp second;
        second.m_programFolder = folder.path();
        std::vector<std::uint32_t> raised;
        second.m_raiseDesktopWindow = [&](std::uint32_t window, const char* titlePart) {
            EXPECT_STREQ(titlePart, "Morvath");
            raised.push_back(window);
            return true;
        };
        EXPECT_EQ(second.RunApplication(), 0);
        EXPECT_EQ(second.m_hRunningWnd, reinterpret_cast<HWND>(std::uintptr_t(0x00012345)));
        EXPECT_EQ(raised, std::vector<std::uint32_t> { 0x00012345 });
        EXPECT_EQ(
            LogLines(folder.Read("resource/" + std::string(second.m_sessionId.GetString()) + ".txt")), kStartLines);
        EXPECT_EQ(LearnerFiles(), SeedLearnerFiles());
        EXPECT_FALSE(std::filesystem::exists(folder / "resource/.index.html"));
        EXPECT_TRUE(host.MessageBoxes().empty());
        if (database) {
            EXPECT_EQ(Column(folder.path(), "select f_data from tb_rawdata where f_id = 0"),
                std::vector<std::string> { "45230100" });
            EXPECT_EQ(Column(folder.path(), "select count(*) from tb_op_login"), std::vector<std::string> { "0" });
        }
        g_pConnection.reset();
        UnbindSessionLog();
    }
}

TEST_F(StartAndExit, InDatabaseModeTheWindowIsTheRunningInstanceWhileItLivesAndTheSessionIsRecordedAtExit)
{
    WriteCourse(kCatalogue, "[Settings]\r\nUseDB=1\r\n");
    std::uint32_t published = 0x7F00AB01;
    App().m_desktopWindowId = [&](HWND) { return published; };
    std::vector<std::string> rowWhileShown;
    Run([&](CStudioDlg&) { rowWhileShown = Column(folder.path(), "select f_data from tb_rawdata where f_id = 0"); });
    EXPECT_EQ(rowWhileShown, std::vector<std::string> { "01ab007f" });
    EXPECT_EQ(Column(folder.path(), "select count(*) from tb_rawdata"), std::vector<std::string> { "0" });
    EXPECT_EQ(Column(folder.path(),
                  "select f_sessionid || '|' || f_kmid || '|' || f_userid || '|' || f_jifen "
                  "from tb_op_login"),
        std::vector<std::string> { lastSession + "|7|default|1" });
}

// The exit notices shown now.
std::vector<CHtmlPopupDlg*> ExitNotices()
{
    std::vector<CHtmlPopupDlg*> notices;
    for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top; top = ::GetWindow(top, GW_HWNDNEXT)) {
        auto* panel = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandlePermanent(top));
        if (panel && panel->IsWindowVisible() && panel->Shows(".exit.htm"))
            notices.push_back(panel);
    }
    return notices;
}

// The desktop's close without a current question, by Alt+F4 or by its window menu (a taskbar, the desktop's
// close button), asks first as the page's close button does, once however often any of them comes: Cancel
// keeps the program, OK ends it as the close always did. Other Alt combinations go to no window.
TEST_F(StartAndExit, TheDesktopsCloseWithoutACurrentQuestionAsksFirstAndItsOkEndsTheProgram)
{
    WriteCourse();
    const struct {
        const char* how;
        std::function<void(CStudioDlg&)> close;
    } ways[] = {
        { "Alt+F4", [this](CStudioDlg& dialog) { PressAltF4OnThePage(dialog); } },
        { "the window menu",
            [this](CStudioDlg& dialog) {
                dialog.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
                host.Pump();
            } },
        { "the page's close button", [this](CStudioDlg& dialog) { Click(dialog, "#btn_close"); } },
    };
    bool endedByOk = false;
    Run([&](CStudioDlg& dialog) {
        host.Advance(CSplashWnd::kShowTime); // a key while the splash stands only takes the splash away
        dialog.GetBrowser().SetFocus();
        host.KeyDown(VK_MENU);
        host.PressKey(VK_F5);
        host.KeyUp(VK_MENU);
        host.Pump();
        EXPECT_TRUE(ExitNotices().empty());
        for (const auto& way : ways) {
            SCOPED_TRACE(way.how);
            way.close(dialog);
            for (const auto& again : ways)
                again.close(dialog);
            std::vector<CHtmlPopupDlg*> notices = ExitNotices();
            ASSERT_EQ(notices.size(), 1u);
            Click(*notices.front(), "div.import_btn img#btn_close"); // 取消
            EXPECT_TRUE(ExitNotices().empty());
            EXPECT_TRUE(::IsWindow(dialog.m_hWnd) && dialog.IsWindowVisible());
            EXPECT_FALSE(std::filesystem::exists(folder / "cfg.ini")) << "the window closed";
        }
        ways[0].close(dialog);
        std::vector<CHtmlPopupDlg*> notices = ExitNotices();
        ASSERT_EQ(notices.size(), 1u);
        Click(*notices.front(), "img#btn_ok");
        // The window's close ran (it saves the settings); the modal run ends once this returns.
        endedByOk = std::filesystem::exists(folder / "cfg.ini");
    });
    EXPECT_TRUE(endedByOk);
    EXPECT_EQ(SessionLog(), Concat(kStartLines, kMainWindowLines));
    EXPECT_NE(folder.Read("cfg.ini").find("isShowSplash="), std::string::npos);
}

TEST_F(StartAndExit, TheProgramFolderIsTheOneGivenElseStudioHomeElseTheExecutablesFolder)
{
    std::string exeFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    std::string cwd = std::filesystem::current_path().string();
    const struct {
        const char* given;
        const char* home;
        std::string expected;
    } cases[] = {
        { "/opt/studio/", "/srv/other", "/opt/studio" },
        { "course/../program", nullptr, cwd + "/program" },
        { "", "/srv/studio//", "/srv/studio" },
        { "", "", exeFolder },
        { "", nullptr, exeFolder },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        if (c.home)
            ::setenv("STUDIO_HOME", c.home, 1);
        else
            ::unsetenv("STUDIO_HOME");
        CStudioApp& app = App();
        app.m_programFolder = c.given;
        EXPECT_EQ(app.ProgramFolder(), c.expected);
    }
    ::unsetenv("STUDIO_HOME");
}

} // namespace
