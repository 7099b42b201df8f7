#pragma once
// A program folder with a small course for the analysis tests: one subject with two chapters, four
// questions (one in a point of its own), two videos and three plotted papers (two simulated, one
// refined), and helpers that put rows into the record database with their dates as day counts.

#include "data/record_database.h"
#include "tests/data/learner_fixture.h"

#include <string>

class StatsTest : public LearnerFolderTest {
protected:
    static constexpr const char* kStatsCatalogue
        = "<type:km><id:1><name:中文Windows XP操作系统><version:20150402>\n"
          "<type:zj><kmid:1><zjid:1><name:入门>\n"
          "<type:zj><kmid:1><zjid:2><name:文件>\n"
          "<type:zsd><kmid:1><zjid:1><id:1><require:2><desc:关机>\n"
          "<type:zsd><kmid:1><zjid:2><id:2><require:1><desc:文件夹>\n"
          "<type:tm><tmid:1001><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:"
          "关闭\"计算机\">\n"
          "<type:tm><tmid:1002><leix:0><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:二>\n"
          "<type:tm><tmid:1003><leix:0><kmid:1><zjid:2><zsdid:2><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:三>\n"
          "<type:tm><tmid:1004><leix:0><kmid:1><zjid:2><zsdid:2><diff:1><disabled:1><jifen:1><zsddesc:点><tmdesc:四>\n"
          "<type:video><kmid:1><zjid:1><filename:01.1-1.wmv><length:3660><jifen:1><desc:开机和关机>\n"
          "<type:video><kmid:1><zjid:2><filename:intro.wmv><length:120><jifen:1><desc:二>\n"
          "<type:test><kmid:1><testid:1><tmindex:1><tmid:1001>\n"
          "<type:test><kmid:1><testid:2><tmindex:1><tmid:1002>\n"
          "<type:test_v><kmid:1><testid:3><tmindex:1><tmid:1003>\n";

    static constexpr double kDay0 = 42122.0; // 2015-04-28
    static constexpr double kSecond = 1.0 / 86400.0;

    void SetUp() override
    {
        LearnerFolderTest::SetUp();
        FreeCourseRecords();
        ForgetLearnerState();
        LoadCatalogue(kStatsCatalogue);
    }

    void Insert(const char* sql, const std::vector<DbValue>& values) { g_pConnection->Execute(sql, values); }

    // A practice (opid "op...") or other operation row of a chapter number, lasting seconds from day + at.
    void Operation(const char* session, const char* opid, DbValue chapter, double at, double seconds, int result = 1)
    {
        Insert("insert into tb_op_tm (f_sessionid,f_opid,f_zjid,f_zsdid,f_id,f_start,f_end,f_result) "
               "values (?,?,?,?,?,?,?,?)",
            { session, opid, chapter, 1, 1001, kDay0 + at, kDay0 + at + seconds * kSecond, result });
    }
    void Exam(const char* session, DbValue paper, double at, double seconds, int score = 80)
    {
        Insert("insert into tb_op_test (f_sessionid,f_id,f_score,f_start,f_end) values (?,?,?,?,?)",
            { session, paper, score, kDay0 + at, kDay0 + at + seconds * kSecond });
    }
    void Login(const char* session, double at, double seconds)
    {
        Insert("insert into tb_op_login (f_sessionid,f_start,f_end) values (?,?,?)",
            { session, kDay0 + at, kDay0 + at + seconds * kSecond });
    }
    void Watch(const char* session, DbValue chapter, const char* file, double at, double seconds, DbValue result)
    {
        Insert("insert into tb_op_video (f_sessionid,f_zjid,f_filename,f_start,f_end,f_result) values (?,?,?,?,?,?)",
            { session, chapter, file, kDay0 + at, kDay0 + at + seconds * kSecond, result });
    }
    // A stored exam result of a paper (the exam history), at a time in seconds since 1970.
    void ExamResult(int paper, int lastChange, int score)
    {
        Insert("insert into tb_st_test (f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) values "
               "('default',1,?,?,600,?)",
            { paper, lastChange, score });
    }

    CZhangjie& Chapter(int index) { return *g_pCurKM->m_chapters.at(size_t(index)); }
};
