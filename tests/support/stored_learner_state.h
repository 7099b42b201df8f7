#pragma once
// What the trainer stored of the learner in a program folder, read the way the folder's settings have it
// stored: in the status files of the learner folder "resource", or, with UseDB=1, in the record database
// "data.mdb". The tests that check what a session kept read it here, so that the same facts are checked in
// both stores. The favourites and the wrong-question book are files in both modes: read them as files.
//
// Reading never writes: a database not yet made reads as empty, and one the program holds busy is waited
// for as the program waits (its busy timeout), then reads as empty, so that a wait for a value asks again.

#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_recordset.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace storedstate {

enum class Store { Files, Database };

inline const char* StoreName(Store store) { return store == Store::Database ? "database" : "files"; }
inline void PrintTo(Store store, std::ostream* out) { *out << StoreName(store); }

struct QuestionStatus {
    int id { 0 };
    int status { 0 };
    bool operator==(const QuestionStatus&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const QuestionStatus& question)
{
    return out << "<tmid:" << question.id << "><status:" << question.status << ">";
}

// The result a paper has: the status file keeps one line a paper (an unsat paper's with no moment and no
// score), the database a row for each time it was handed in.
struct PaperResult {
    int id { 0 };
    std::int64_t lastChange { 0 };
    int timeUsed { 0 };
    int score { -1 };

    bool Scored() const { return lastChange != 0 && score >= 0; }
};

inline std::ostream& operator<<(std::ostream& out, const PaperResult& paper)
{
    return out << "<id:" << paper.id << "><lastchange:" << paper.lastChange << "><timeused:" << paper.timeUsed
               << "><score:" << paper.score << ">";
}

inline std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The value of a tag "<name:value>" of a status line, as a number.
inline std::optional<std::int64_t> Tag(const std::string& line, const std::string& name)
{
    size_t at = line.find("<" + name + ":");
    if (at == std::string::npos)
        return std::nullopt;
    const char* start = line.c_str() + at + name.size() + 2;
    char* end = nullptr;
    std::int64_t value = std::strtoll(start, &end, 10);
    if (end == start || *end != '>')
        return std::nullopt;
    return value;
}

// The position of the value of "UseDB=" in the settings' bytes, at the start of a line; npos when none.
inline size_t UseDBValueAt(const std::string& settings)
{
    constexpr std::string_view kKey = "UseDB=";
    for (size_t at = settings.find(kKey); at != std::string::npos; at = settings.find(kKey, at + 1)) {
        if (at == 0 || settings[at - 1] == '\n')
            return at + kKey.size();
    }
    return std::string::npos;
}

// The store the settings file of a program folder chooses (the trainer's rule: UseDB greater than 0).
inline Store StoreOf(const std::string& programFolder)
{
    std::string settings = ReadBytes(std::filesystem::path(programFolder) / "cfg.ini");
    size_t at = UseDBValueAt(settings);
    return at != std::string::npos && std::atoi(settings.c_str() + at) > 0 ? Store::Database : Store::Files;
}

// Has the settings file of a program folder choose a store, the rest of it kept. Answers whether it was written.
inline bool ChooseStore(const std::string& programFolder, Store store)
{
    std::filesystem::path file = std::filesystem::path(programFolder) / "cfg.ini";
    std::string settings = ReadBytes(file);
    std::string value = store == Store::Database ? "1" : "0";
    size_t at = UseDBValueAt(settings);
    if (at != std::string::npos) {
        size_t end = settings.find_first_not_of("0123456789", at);
        settings.replace(at, (end == std::string::npos ? settings.size() : end) - at, value);
    } else if (size_t section = settings.find("[Settings]"); section != std::string::npos) {
        settings.insert(section + 10, "\r\nUseDB=" + value);
    } else {
        settings += "\r\n[Settings]\r\nUseDB=" + value + "\r\n";
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(settings.data(), std::streamsize(settings.size()));
    return bool(out.flush());
}

class StoredLearnerState {
public:
    explicit StoredLearnerState(std::string programFolder)
        : m_folder(std::move(programFolder))
        , m_store(StoreOf(m_folder))
    {
    }

    Store StoreKind() const { return m_store; }

    // Every question's status, in the order the store holds them.
    std::vector<QuestionStatus> QuestionStatuses() const
    {
        std::vector<QuestionStatus> questions;
        if (m_store == Store::Files) {
            EachLine(".tm.st", [&](const std::string& line) {
                auto id = Tag(line, "tmid"), status = Tag(line, "status");
                if (id && status)
                    questions.push_back({ int(*id), int(*status) });
            });
        } else {
            EachRow("select f_id, f_status from tb_st_tm order by rowid", [&](const DbRecordset& row) {
                questions.push_back({ row.GetCollect("f_id").AsInt32(), row.GetCollect("f_status").AsInt32() });
            });
        }
        return questions;
    }

    // The status stored last for a question; none when the store has none.
    std::optional<int> StatusOf(int questionId) const
    {
        std::optional<int> status;
        for (const QuestionStatus& question : QuestionStatuses()) {
            if (question.id == questionId)
                status = question.status;
        }
        return status;
    }

    // The results stored of every paper, in the order the store holds them (a paper's oldest first).
    std::vector<PaperResult> AllPaperResults() const
    {
        std::vector<PaperResult> papers;
        if (m_store == Store::Files) {
            EachLine(".test.st", [&](const std::string& line) {
                if (auto id = Tag(line, "id"))
                    papers.push_back({ int(*id), Tag(line, "lastchange").value_or(0),
                        int(Tag(line, "timeused").value_or(0)), int(Tag(line, "score").value_or(-1)) });
            });
        } else {
            EachRow("select f_id, f_lastchange, f_timeused, f_score from tb_st_test order by rowid",
                [&](const DbRecordset& row) {
                    papers.push_back({ row.GetCollect("f_id").AsInt32(), row.GetCollect("f_lastchange").AsInt64(),
                        row.GetCollect("f_timeused").AsInt32(), row.GetCollect("f_score").AsInt32() });
                });
        }
        return papers;
    }

    // The results stored of a paper, the oldest first.
    std::vector<PaperResult> PaperResults(int paperId) const
    {
        std::vector<PaperResult> papers = AllPaperResults();
        std::erase_if(papers, [&](const PaperResult& paper) { return paper.id != paperId; });
        return papers;
    }

    // The paper's latest result; none when nothing of it is stored.
    std::optional<PaperResult> LatestResult(int paperId) const
    {
        std::vector<PaperResult> papers = PaperResults(paperId);
        return papers.empty() ? std::nullopt : std::optional<PaperResult>(papers.back());
    }

    // The sessions the database recorded (each at its end); the status files keep none.
    int SessionCount() const
    {
        int count = 0;
        if (m_store == Store::Database)
            EachRow("select f_sessionid from tb_op_login", [&](const DbRecordset&) { ++count; });
        return count;
    }

    // What the store holds of questions and papers, for a failure's message.
    std::string Summary() const
    {
        std::ostringstream text;
        text << "stored in " << StoreName(m_store) << ":";
        for (const QuestionStatus& question : QuestionStatuses())
            text << " " << question;
        for (const PaperResult& paper : AllPaperResults())
            text << " " << paper;
        return text.str();
    }

private:
    void EachLine(const char* name, const std::function<void(const std::string&)>& apply) const
    {
        std::istringstream lines(ReadBytes(std::filesystem::path(m_folder) / "resource" / name));
        for (std::string line; std::getline(lines, line);)
            apply(line);
    }

    void EachRow(const std::string& query, const std::function<void(const DbRecordset&)>& apply) const
    {
        std::string file = (std::filesystem::path(m_folder) / "data.mdb").string();
        if (!std::filesystem::is_regular_file(file))
            return;
        try {
            DbConnection db;
            db.Open(file, false);
            std::unique_ptr<DbRecordset> rows = db.OpenRecordset(query.c_str());
            if (rows->IsBOF())
                return;
            for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext())
                apply(*rows);
        } catch (const DbError&) {
            // Not made yet, or busy past the wait: nothing read this time.
        }
    }

    std::string m_folder;
    Store m_store;
};

} // namespace storedstate
