#pragma once
// The statement texts the program sends to the record database, as printf formats. Fill them with
// SqlStatement (record_database.h), which doubles the quotes of every text value, so that a text between
// '%s' stays one literal. The texts keep their odd blanks and endings: they are written to the session log
// as they are sent.

// Session, practice and exam rows.
inline constexpr const char kSqlInsertLogin[] = "insert into tb_op_login (f_sessionid,f_kmid,f_userid,f_start,f_end,"
                                                "f_jifen) values('%s',%d,'%s','%s','%s',%d)";
inline constexpr const char kSqlDeleteLogin[] = "delete from tb_op_login where f_sessionid='%s'";
inline constexpr const char kSqlInsertPractice[]
    = "insert into tb_op_tm (f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_id,f_start,f_end,f_jifen,"
      "f_result) values('%s','%s','%s',%d,%d,%d,%d,'%s','%s',%d,%d)";
// The two rows of a method, written on the learner's click: their values are bound to the marks, so that the
// statements are prepared once.
inline constexpr const char kSqlInsertMethodDone[]
    = "insert into tb_op_tm_detail(f_userid,f_sessionid,f_opid,f_id,f_fmindex,f_method) values(?,?,?,?,?,?)";
inline constexpr const char kSqlInsertMethodKnown[]
    = "insert into tb_st_tmmethod(f_userid,f_kmid,f_id,f_fmindex,f_method) values (?,?,?,?,?)";
inline constexpr const char kSqlInsertExam[] = "insert into tb_op_test (f_sessionid,f_opid,f_kmid,f_userid,f_id,"
                                               "f_start,f_end,f_score,f_jifen) values('%s','test%s',%d,'%s',%d,'%s',"
                                               "'%s',%d,%d)";
inline constexpr const char kSqlInsertExamResult[]
    = "insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) values ('%s',%d,%d,%s,%d,%d)";
inline constexpr const char kSqlInsertExamError[]
    = "insert into tb_testerror(f_userid,f_kmid,f_id,f_tmid,f_lastchange) values ('%s',%d,%d,%d,%s)";
inline constexpr const char kSqlDeleteExamErrors[] = "delete from  tb_testerror";
// The note of an error-book clear whose file is not yet written: a row for the clear (question 0) and one
// for each question it takes out of the book.
inline constexpr const char kSqlInsertErrorClear[] = "insert into tb_errorclear(f_tmid) values (%d)";
inline constexpr const char kSqlSelectErrorClear[] = "select f_tmid from tb_errorclear";
inline constexpr const char kSqlDeleteErrorClear[] = "delete from tb_errorclear";

// Learner status.
inline constexpr const char kSqlInsertTMStatus[]
    = "insert into tb_st_tm(f_userid,f_kmid,f_zjid,f_zsdid,f_id,f_status) values('%s',%d,%d,%d,%d,%d)";
inline constexpr const char kSqlUpdateTMStatus[]
    = "update tb_st_tm set f_status = %d where f_kmid = %d and f_id = %d and f_userid = '%s'";
inline constexpr const char kSqlDeleteVideoStatus[] = "delete from  tb_st_video where f_filename ='%s'";
inline constexpr const char kSqlInsertVideoStatus[]
    = "insert into tb_st_video(f_userid,f_kmid,f_zjid,f_zsdid,f_filename,f_lastchange,f_timeused,f_startpos,"
      "f_endpos,f_status) values ('%s',%d,%d,%d,'%s',%s,%d,%d,%d,%d)";

// Random papers.
inline constexpr const char kSqlInsertRandomItem[]
    = "insert into tb_randomtest(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (%d,%d,%d,%d,1);\r\n";
inline constexpr const char kSqlDeleteRandomPaper[] = "delete from tb_randomtest where f_kmid = %d and f_testid = %d;";

// The updater's version.
inline constexpr const char kSqlDeleteUpdaterVersion[] = "delete from tb_localversion where f_filename = "
                                                         "'autoupdate.exe'";
inline constexpr const char kSqlInsertUpdaterVersion[]
    = "insert into tb_localversion(f_filename,f_path,f_version) values('autoupdate.exe','',%d)";

// The running instance's main window, row 0 of tb_rawdata; its 4 bytes are bound to the "?".
inline constexpr const char kSqlDeleteRunningWindow[] = "delete from tb_rawdata where f_id = 0";
inline constexpr const char kSqlInsertRunningWindow[] = "insert into tb_rawdata(f_id,f_data) values(0,?)";

// Queries of the learner store and the running instance.
inline constexpr const char kSqlSelectTMStatus[] = "SELECT * FROM tb_st_tm";
inline constexpr const char kSqlSelectVideoStatus[] = "SELECT * FROM tb_st_video";
inline constexpr const char kSqlSelectExamResults[] = "SELECT * FROM tb_st_test";
inline constexpr const char kSqlSelectRandomItems[] = "SELECT * FROM tb_randomtest";
inline constexpr const char kSqlSelectExamHistory[] = "SELECT * FROM tb_st_test  order by f_lastchange asc";
inline constexpr const char kSqlSelectExamErrors[] = "SELECT * FROM tb_testerror  order by f_lastchange asc";
inline constexpr const char kSqlSelectMethods[] = "SELECT f_fmindex,f_method FROM tb_st_tmmethod where f_id = %d ";
inline constexpr const char kSqlSelectRunningWindow[] = "SELECT * FROM tb_rawdata where f_id = 0";

// Queries of the learning analysis: days spent per chapter, per paper and in sessions.
inline constexpr const char kSqlPracticeDaysByChapter[]
    = "select f_zjid, sum(f_end - f_start) as diff from tb_op_tm where f_opid like 'op%%' group by f_zjid";
inline constexpr const char kSqlVideoDaysByChapter[]
    = "select f_zjid, sum(f_end - f_start) as diff from tb_op_video group by f_zjid";
inline constexpr const char kSqlExamDaysByPaper[]
    = "select f_id, sum(f_end - f_start) as diff from tb_op_test group by f_id";
inline constexpr const char kSqlSessionDays[]
    = "select count(*) as total, sum(f_end - f_start) as diff from tb_op_login";
inline constexpr const char kSqlSessionSpan[]
    = "SELECT min(f_start) as firsttime,max(f_start) as lasttime,max(f_start) "
      "- min(f_start) as diff  FROM tb_op_login";
