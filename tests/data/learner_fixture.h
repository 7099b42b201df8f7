#pragma once
// A program folder with a small course for the learner-record tests: one subject with two chapters, four
// questions, two videos (one with a Chinese name, one with a quote in it) and two papers. Afterwards the
// record database is dropped, the learner state forgotten and the instance lock let go.

#include "data/globals.h"
#include "data/km.h"
#include "data/learner_store.h"
#include "data/record_database.h"
#include "data/running_instance.h"
#include "platform/base/gbk.h"
#include "tests/data/course_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

inline std::string Fixed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

inline std::string Hex(const DbValue::Bytes& bytes)
{
    std::string text;
    for (std::uint8_t byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        text += pair;
    }
    return text;
}

// Each row of a query on the shared connection as its values joined by '|': NULL as "NULL", reals with six
// decimals, bytes in hex.
inline std::vector<std::string> Rows(const CString& query)
{
    std::vector<std::string> rows;
    auto set = g_pConnection->OpenRecordset(query);
    for (set->MoveFirst(); !set->IsEOF(); set->MoveNext()) {
        std::string row;
        for (int c = 0; c < set->GetFieldCount(); ++c) {
            DbValue value = set->GetCollect(set->GetFieldName(c));
            row += c ? "|" : "";
            if (value.IsNull())
                row += "NULL";
            else if (std::holds_alternative<double>(value.Variant()))
                row += Fixed(value.AsDouble());
            else if (value.IsBytes())
                row += Hex(value.AsBytes());
            else
                row += value.AsText().str();
        }
        rows.push_back(row);
    }
    return rows;
}

// The records of the current course by question id and by position.
inline CTM* Question(int id)
{
    for (CTM* tm : g_tmList) {
        if (tm->m_nId == id)
            return tm;
    }
    return nullptr;
}
inline CVideo* Video(int index) { return g_pCurKM->m_videos.at(size_t(index)).get(); }
inline CTest* Paper(int index) { return g_pCurKM->m_tests.at(size_t(index)).get(); }

class LearnerFolderTest : public CourseFolderTest {
protected:
    static constexpr const char* kCatalogue
        = "<type:km><id:1><name:中文Windows XP操作系统><version:20150402>\n"
          "<type:zj><kmid:1><zjid:1><name:入门>\n"
          "<type:zj><kmid:1><zjid:2><name:文件>\n"
          "<type:zsd><kmid:1><zjid:1><id:1><require:2><desc:关机>\n"
          "<type:zsd><kmid:1><zjid:2><id:2><require:1><desc:文件夹>\n"
          "<type:tm><tmid:1001><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:一>\n"
          "<type:tm><tmid:1002><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:二>\n"
          "<type:tm><tmid:1003><leix:0><kmid:1><zjid:2><zsdid:2><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:三>\n"
          "<type:tm><tmid:1004><leix:0><kmid:1><zjid:2><zsdid:2><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:四>\n"
          "<type:video><kmid:1><zjid:1><filename:第一课.wmv><length:120><jifen:1><desc:一>\n"
          "<type:video><kmid:1><zjid:2><filename:it's.wmv><length:60><jifen:1><desc:二>\n"
          "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>\n"
          "<type:test><kmid:1><testid:1><tmindex:2><tmid:1002>\n"
          "<type:test><kmid:1><testid:2><tmindex:1><tmid:1003>\n";

    void SetUp() override
    {
        CourseFolderTest::SetUp();
        LoadCatalogue(kCatalogue);
    }
    void TearDown() override
    {
        g_pConnection.reset();
        ForgetLearnerState();
        ReleaseInstanceLock();
        CourseFolderTest::TearDown();
    }

    // A new run of the program on the same folder: the records as the catalogue makes them.
    void Restart()
    {
        FreeCourseRecords();
        ForgetLearnerState();
        LoadCatalogue(kCatalogue);
    }

    void OpenDatabase()
    {
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection) << "data.mdb did not open";
        ASSERT_EQ(
            g_pConnection->OpenRecordset("pragma journal_mode")->GetCollect("journal_mode").AsText().str(), "wal");
    }

    // The loads of the main window's start, in their order.
    static void LoadLearnerState()
    {
        Globals::loadRandomTests();
        Globals::loadVideoStatus();
        Globals::loadTMStatus();
        Globals::loadTestStatus();
        Globals::loadFavorites();
        Globals::loadErrors();
        Globals::loadTestRecords();
    }

    // The session log of a test that bound it as "mvtest", as UTF-8.
    std::string SessionLog() const { return GbkToUtf8Lossy(m_dir.Read("resource/mvtest.txt")); }

    std::string LearnerPath(const std::string& name) const { return m_dir / ("resource/" + name); }
    // A file of the learner folder, its bytes as they are ("" when missing).
    std::string LearnerFile(const std::string& name) const { return m_dir.Read("resource/" + name); }
    void WriteLearnerFile(const std::string& name, const std::string& bytes) const
    {
        m_dir.Write("resource/" + name, bytes);
    }
    // A UTF-8 text as the GBK bytes of a learner file.
    static std::string Gbk(const std::string& utf8) { return Utf8ToGbkLossy(utf8); }
};
