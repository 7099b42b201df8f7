// The database table checks: records read with SQL through the folder's connection, table structures read
// from the table files, an index and a saved query probed in their files.

#include "checkers/check_point.h"
#include "checkers/checker.h"
#include "checkers/dbf/foxpro_connection.h"
#include "checkers/dbf/table_files.h"
#include "checkers/families.h"
#include "platform/base/files.h"
#include "platform/db/db_error.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr const char* kFileMissing = "未检测到答案文件，本小节不得分";
constexpr const char* kWrongFile = "答案文件不对，本小节不得分";

// The people the record questions name; a record must hold them as written in the question.
constexpr const char* kClassTeacher6003 = "李明";
constexpr const char* kHandler6004 = "王芳";
constexpr const char* kClassTeacher6005 = "张华";

// The name is given without a leading backslash, as one is added here; AddStructureCheckPoint
// joins its path itself and needs the backslash in the name.
CString InFolder(const CString& folder, const char* fileName) { return folder + "\\" + fileName; }

// Turns a connection that cannot be opened into null, so that CheckRecordItem can fail the item
// with its own text instead of letting DbError leave the checker.
std::unique_ptr<FoxProConnection> OpenFoxProConnection(const CString& folder)
{
    try {
        return std::make_unique<FoxProConnection>(folder);
    } catch (const DbError&) {
        return nullptr;
    }
}

// What a rule sees of a record: the item's columns in its order. It may lower or raise the running result.
using Record = std::vector<FoxProValue>;
using RecordRule = std::function<void(const Record&, bool& passed)>;

// One item settled by running a query and showing each record to a rule. The texts with defaults
// cover a missing table file and a folder that gives no connection; a question with other wording
// overwrites them before CheckRecordItem.
struct RecordItem {
    int itemId;
    int points;
    const char* table;
    const char* sql;
    // The order here fixes the indexes a rule uses: the first name is r[0], the second r[1], and
    // so on. Reordering the names means changing the rule too.
    std::vector<const char*> columns;
    // Must suit the rule: false for AnyRecord, which can only raise the result, and true for
    // EveryRecord and InOrder, which can only lower it. The wrong start would settle the item
    // before a record is read.
    bool startsPassed;
    RecordRule rule;
    const char* passText;
    const char* failText;
    const char* missingText = kFileMissing;
    const char* noConnectionText = kWrongFile;
};

// A substring test, so padding around the stored text does no harm, but longer text holding the
// expected one matches too: "1980107" contains "980107".
bool Contains(const FoxProValue& value, const char* expected) { return value.text.Find(expected) >= 0; }

// Gives year, month and day without separators, so 18 May 2007 becomes "20070518". A value without
// a date gives empty text, in which no date is found.
CString DateText(const FoxProValue& value)
{
    CString text;
    if (value.date)
        text.Format("%d%02d%02d", value.date->year, value.date->month, value.date->day);
    return text;
}

// Passes once a record matches; later records change nothing.
RecordRule AnyRecord(std::function<bool(const Record&)> matches)
{
    return [matches](const Record& record, bool& passed) { passed = passed || matches(record); };
}

// Every record must pass its test.
RecordRule EveryRecord(std::function<bool(const Record&)> holds)
{
    return [holds](const Record& record, bool& passed) { passed = passed && holds(record); };
}

// The records, in the order the query gives them, must carry the expected numbers from the first on, one
// each: fewer records than numbers pass, a record beyond the last number fails. A record gives its number
// through numberOf, or none, which fails it.
RecordRule InOrder(std::vector<int> expected, std::function<std::optional<int>(const Record&)> numberOf)
{
    // The counter lives behind a shared pointer because the rule is copied into items and other
    // lambdas, and the copies must count together. It is never reset, so each check needs a newly
    // built rule.
    auto position = std::make_shared<std::size_t>(0);
    return [expected, numberOf, position](const Record& record, bool& passed) {
        std::optional<int> number = numberOf(record);
        // The size test has to come before the indexing. With 1, 4, 6, 9 expected, a fifth record
        // finds the position at 4, equal to the size, and fails without reading past the end.
        if (!number || *position >= expected.size() || *number != expected[*position])
            passed = false;
        // Moves on after a mismatch as well, which keeps every record paired with the number at
        // its own place.
        ++*position;
    };
}

// Leading blanks and zeros do not matter: "0002" gives 2. Text that does not start with a number
// gives 0 rather than no value, so it fails only because it differs from the expected number.
std::optional<int> IntegerOfText(const Record& record) { return std::atoi(record[0].text); }

// Drops the fraction, so 93.7 counts as 93. A field without a number gives nullopt, which InOrder
// treats as a failed record.
std::optional<int> TruncatedDecimal(const Record& record)
{
    if (!record[0].decimal)
        return std::nullopt;
    return int(std::trunc(*record[0].decimal));
}

// Loads the table, runs the query and lets the rule adjust one running result over all records,
// then settles the point. A DbError at any step is caught here, so the point always gets a verdict
// and the checker goes on to its next item.
void RunRecordQuery(FoxProConnection& connection, const RecordItem& item, CCheckPoint* point)
{
    bool passed = item.startsPassed;
    CString problem;
    try {
        connection.LoadTable(item.table);
        std::unique_ptr<FoxProRecordset> records = connection.OpenRecordset(item.sql);
        // A recordset that opens at its beginning mark has no record to stand on. It fails the
        // item even when startsPassed is true, as otherwise an empty table would pass EveryRecord
        // and InOrder.
        if (records->IsBOF())
            passed = false;
        else
            records->MoveFirst();
        for (; !records->IsEOF(); records->MoveNext()) {
            Record record;
            // Values are collected in the item's column order, which is what lets the rule address
            // them by index.
            for (const char* column : item.columns)
                record.push_back(records->Collect(column));
            item.rule(record, passed);
        }
    } catch (const DbError& error) {
        // A table that cannot be read, or lacks a column, is no answer: the item fails, and the learner is
        // told why.
        problem = error.ErrorMessage();
        // An earlier record may already have raised the result, so it has to be taken back here.
        passed = false;
    }
    if (passed)
        PassCheckPoint(point, item.passText);
    else
        FailCheckPoint(point, item.failText);
    // Shown only after the point has its verdict, and after the recordset, which lives inside the
    // try block, is gone.
    if (!problem.IsEmpty())
        TellCheckProblem(problem);
}

// The point is added before anything is tested, so a missing file or connection still leaves a
// failed item in the result. The file is tested first because its absence has a text of its own.
// Each item opens its own connection, released on return.
void CheckRecordItem(const CString& folder, const RecordItem& item)
{
    CCheckPoint* point = AddCheckPoint(item.itemId, item.points);
    if (!FileExists(InFolder(folder, item.table).view())) {
        FailCheckPoint(point, item.missingText);
        return;
    }
    std::unique_ptr<FoxProConnection> connection = OpenFoxProConnection(folder);
    if (!connection) {
        FailCheckPoint(point, item.noConnectionText);
        return;
    }
    RunRecordQuery(*connection, item, point);
}

// Compares the table file with the expected fields without opening a connection. The file name
// must begin with a backslash, since it is appended to the folder as it stands.
void AddStructureCheckPoint(
    const CString& folder, const char* tableFileName, int itemId, std::span<const DbfFieldSpec> expected)
{
    CCheckPoint* point = AddCheckPoint(itemId, 2);
    CString path = folder + tableFileName;
    if (!FileExists(path.view()))
        FailCheckPoint(point, kFileMissing);
    else if (CheckDbfStructure(path, expected))
        PassCheckPoint(point, "按要求创建数据表");
    else
        FailCheckPoint(point, "未按要求创建数据表");
}

// The column handed to the probe is fixed, so this helper serves only indexes on "男性职工"; the file,
// tag name and points vary by question.
void AddIndexCheckPoint(const CString& folder, const char* indexFile, int itemId, int points, const char* tagName)
{
    CCheckPoint* point = AddCheckPoint(itemId, points);
    CString path = InFolder(folder, indexFile);
    if (!FileExists(path.view()))
        FailCheckPoint(point, kFileMissing);
    else if (ProbeIndexFile(path, tagName, "男性职工"))
        PassCheckPoint(point, "按要求创建索引");
    else
        FailCheckPoint(point, "未按要求创建索引");
}

void AddQueryCheckPoint(const CString& folder, int itemId)
{
    // The semicolons belong to the expected text: FoxPro uses them to continue a command on the
    // next line, so the last line has none.
    static constexpr const char* kLines[] = {
        "SELECT Foxb.企业编号, Foxb.企业名称, Foxb.女性职工;",
        "FROM foxb;",
        "WHERE Foxb.女性职工 <= 50;",
        "ORDER BY Foxb.女性职工",
    };
    CCheckPoint* point = AddCheckPoint(itemId, 2);
    CString path = InFolder(folder, "tb.qpr");
    if (!FileExists(path.view()))
        FailCheckPoint(point, kFileMissing);
    else if (ProbeQueryFile(path, kLines))
        PassCheckPoint(point, "按要求创建查询");
    else
        FailCheckPoint(point, "未按要求创建查询");
}

// A class appended to the class table: its number, name, teacher and size.
RecordItem AppendedClass(int itemId, const char* number, const char* name, const char* teacher, double size)
{
    // The lambda copies the pointers, not the characters, so the arguments must be literals or
    // constants that outlive the item. A size field without a number compares unequal to the
    // expected size and cannot match.
    return { itemId, 2, "RECB.DBF", "SELECT * FROM RECB.DBF", { "班级号", "班级名称", "班主任", "班级人数" }, false,
        AnyRecord([=](const Record& r) {
            return Contains(r[0], number) && Contains(r[1], name) && Contains(r[2], teacher) && r[3].decimal == size;
        }),
        "按要求追加记录", "未按要求追加记录" };
}

// Business records copied into GENB.DBF, sorted by their numbers.
RecordItem CopiedBusiness(int itemId, RecordRule rule)
{
    // Sorting in the query makes the order in which the learner copied the records irrelevant,
    // which an InOrder rule depends on. The item starts passed, so the rule given must be one that
    // lowers the result.
    return { itemId, 2, "GENB.DBF", "SELECT * FROM GENB.DBF order by 业务号 asc",
        { "业务号", "服务日期", "项目代号", "代理人" }, true, std::move(rule), "按要求复制记录", "未按要求复制记录" };
}

// Returns 0 before making any check point when the answer folder is missing, and -1 once the items
// have been made, whatever their verdicts. The checkers for 6002 to 6005 do the same.
int CheckFoxPro6001(CString answerRoot)
{
    CString folder = AnswerFolder(answerRoot, "\\vfor_01\\KSTK");
    if (!AnswerFolderExists(folder))
        return 0;
    CheckRecordItem(folder,
        { 600101, 2, "WriteB.DBF", "SELECT * FROM WriteB.DBF", { "产品大类", "产品编号", "产品名称", "零售价" }, false,
            AnyRecord([](const Record& r) {
                return Contains(r[0], "家电类") && Contains(r[1], "LQ1600") && Contains(r[2], "超薄彩电")
                    && r[3].decimal == 3580.5;
            }),
            "按要求追加记录", "未按要求追加记录" });
    CheckRecordItem(folder,
        { 600102, 2, "CopyB.DBF", "SELECT * FROM CopyB.DBF order by 企业编号 asc",
            { "企业编号", "企业名称", "男性职工", "女性职工" }, true, InOrder({ 1, 2, 5, 6, 8, 9 }, IntegerOfText),
            "按要求复制记录", "未按要求复制记录" });
    AddIndexCheckPoint(folder, "IndexB.CDX", 600103, 2, "NUMBER");
    return -1;
}

int CheckFoxPro6002(CString answerRoot)
{
    // Character fields give a width, numeric ones a width and decimals. The date field gives
    // neither, as its width is fixed by the table format.
    static constexpr DbfFieldSpec kStructure[]
        = { { "产品编号", 'C', 12 }, { "产品名称", 'C', 20 }, { "生产日期", 'D' }, { "合格率", 'N', 6, 2 } };
    CString folder = AnswerFolder(answerRoot, "\\vfor_02\\KSTK");
    if (!AnswerFolderExists(folder))
        return 0;
    AddStructureCheckPoint(folder, "\\STRUB.DBF", 600201, kStructure);
    // This query has no order clause, so the ten totals are matched in the order the recordset
    // delivers them, unlike the copied records elsewhere, which are sorted first.
    CheckRecordItem(folder,
        { 600202, 1, "FoxB.DBF", "SELECT * FROM FoxB.dbf", { "总人数" }, true,
            InOrder({ 93, 45, 47, 175, 124, 160, 22, 82, 69, 63 }, TruncatedDecimal), "按要求计算列",
            "未按要求计算列" });
    AddIndexCheckPoint(folder, "FoxB.CDX", 600203, 1, "ZHIGONG");
    AddQueryCheckPoint(folder, 600204);
    return -1;
}

int CheckFoxPro6003(CString answerRoot)
{
    static constexpr DbfFieldSpec kStructure[]
        = { { "姓名", 'C', 10 }, { "工作日期", 'D' }, { "是否党员", 'L' }, { "基本工资", 'N', 8, 2 } };
    CString folder = AnswerFolder(answerRoot, "\\vfor_03\\KSTK");
    if (!AnswerFolderExists(folder))
        return 0;
    AddStructureCheckPoint(folder, "\\STRUB.DBF", 600301, kStructure);
    // The shared item is taken as a local copy, so this question can replace one of its texts
    // without touching the others.
    RecordItem appended = AppendedClass(600302, "980107", "四年级二班", kClassTeacher6003, 41);
    appended.noConnectionText = "未打开答案文件，本小节不得分";
    CheckRecordItem(folder, appended);
    CheckRecordItem(folder, CopiedBusiness(600303, InOrder({ 2, 3, 7, 10 }, IntegerOfText)));
    return -1;
}

int CheckFoxPro6004(CString answerRoot)
{
    static constexpr DbfFieldSpec kStructure[]
        = { { "姓名", 'C', 10 }, { "入学日期", 'D' }, { "是否走读", 'L' }, { "学费", 'N', 8, 2 } };
    CString folder = AnswerFolder(answerRoot, "\\vfor_04\\KSTK");
    if (!AnswerFolderExists(folder))
        return 0;
    AddStructureCheckPoint(folder, "\\STRUC.DBF", 600401, kStructure);
    CheckRecordItem(folder,
        { 600402, 2, "RECC.DBF", "SELECT * FROM RECC.DBF order by 流水号 asc",
            { "流水号", "处理日期", "项目代号", "经办人" }, false, AnyRecord([](const Record& r) {
                return Contains(r[0], "000011") && DateText(r[1]).Find("20070518") >= 0 && Contains(r[2], "3175")
                    && Contains(r[3], kHandler6004);
            }),
            "按要求追加记录", "未按要求追加记录" });
    CheckRecordItem(folder,
        { 600403, 2, "CMDC.DBF", "SELECT * FROM CMDC.DBF", { "应交学费", "已交学费", "未交学费" }, true,
            EveryRecord([](const Record& r) {
                // All three numbers must be present before they are dereferenced; a record lacking
                // one fails the item. The comparison has no tolerance: 1200 less 800 must give
                // exactly 400.
                return r[0].decimal && r[1].decimal && r[2].decimal && *r[0].decimal - *r[1].decimal == *r[2].decimal;
            }),
            "按要求计算“未交学费”列", "未按要求计算“未交学费”列" });
    return -1;
}

int CheckFoxPro6005(CString answerRoot)
{
    static constexpr DbfFieldSpec kStructure[]
        = { { "姓名", 'C', 12 }, { "工作日期", 'D' }, { "是否结婚", 'L' }, { "基本工资", 'N', 8, 2 } };
    CString folder = AnswerFolder(answerRoot, "\\vfor_05\\KSTK");
    if (!AnswerFolderExists(folder))
        return 0;
    AddStructureCheckPoint(folder, "\\STRUB.DBF", 600501, kStructure);
    RecordItem appended = AppendedClass(600502, "070105", "五年级三班", kClassTeacher6005, 50);
    appended.missingText = "未检测到答案文件";
    appended.noConnectionText = "未能打开答案文件";
    CheckRecordItem(folder, appended);
    // Built once outside the lambda, so that its counter runs on from record to record; built
    // inside, it would start at the first number each time.
    RecordRule keys = InOrder({ 1, 4, 6, 9 }, IntegerOfText);
    CheckRecordItem(folder, CopiedBusiness(600503, [keys](const Record& r, bool& passed) {
        keys(r, passed);
        // Adds a second condition to the key order: every copied record must also carry 4120 as
        // its project code. It only lowers the result, so it cannot undo a failure found by keys.
        if (std::atoi(r[2].text) != 4120)
            passed = false;
    }));
    return -1;
}

int CheckFoxPro6006(CString) { return -1; }

constexpr CheckerEntry kCheckers[] = {
    { 6001, CheckFoxPro6001 },
    { 6002, CheckFoxPro6002 },
    { 6003, CheckFoxPro6003 },
    { 6004, CheckFoxPro6004 },
    { 6005, CheckFoxPro6005 },
    { 6006, CheckFoxPro6006 },
};

} // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const CheckerEntry> FoxProCheckers() { return kCheckers; }
