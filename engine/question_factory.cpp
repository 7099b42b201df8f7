/*
 * Keeps a table from question id to maker, filled by registrations at start-up, and builds
 * questions from it. CreateQuestion looks up the maker and passes the new object to LoadQuestion,
 * which sets its fields, loads its files and only then reads its steps. On failure both leave
 * g_pCurQuestion null.
 */
#include "engine/question_factory.h"

#include "data/course_records.h"
#include "engine/frame_mgr.h"
#include "platform/base/format.h"
#include "state/globals.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

std::map<int, QuestionMaker>& Makers()
{
    // A static inside the function is built on first use, so it is ready for registrations that
    // run while other source files are still initialising.
    static std::map<int, QuestionMaker> makers;
    return makers;
}

// The first match in list order wins; empty entries are skipped, and an id without a record gives
// nullptr.
CTM* FirstRecordOf(int id)
{
    for (CTM* record : g_tmList)
        if (record && record->m_nId == id)
            return record;
    return nullptr;
}

} // namespace

bool RegisterQuestionClass(int id, QuestionMaker maker)
{
    if (id < kFirstQuestionId || id > kLastQuestionId || !maker)
        return false;
    if (!Makers().emplace(id, maker).second) {
        // Two classes for one question: which one a learner meets would depend on the link order.
        std::fprintf(stderr, "studio: question id %d is registered by two classes\n", id);
        std::abort();
    }
    return true;
}

bool HasQuestionClass(int id) { return Makers().contains(id); }

QuestionMaker QuestionClassOf(int id)
{
    auto found = Makers().find(id);
    return found == Makers().end() ? nullptr : found->second;
}

std::vector<int> RegisteredQuestionIds()
{
    std::vector<int> ids;
    for (const auto& [id, maker] : Makers())
        ids.push_back(id);
    return ids;
}

CFrameMgr* CreateQuestion(CWnd* owner, QuestionPlayer& player, int x, int y, BOOL showHelpButton, int id)
{
    auto found = Makers().find(id);
    if (found == Makers().end()) {
        g_pCurQuestion = nullptr;
        return nullptr;
    }
    return LoadQuestion(found->second(), owner, player, x, y, showHelpButton, id);
}

CFrameMgr* LoadQuestion(
    CFrameMgr* question, CWnd* owner, QuestionPlayer& player, int x, int y, BOOL showHelpButton, int id)
{
    g_pCurQuestion = question;
    question->m_nId = id;
    question->m_pOwner = owner;
    question->m_pPlayer = &player;
    question->m_ptOrigin = POINT { x, y };
    question->SetShowHelpButton(showHelpButton);
    question->m_pRecord = FirstRecordOf(id);
    question->m_strId.Format("%d", id);
    if (!question->LoadQuestionFiles()) {
        // Half a question is not opened: the learner was told which file failed and stays where they were.
        g_pCurQuestion = nullptr;
        delete question;
        return nullptr;
    }
    question->ReadStepFile();
    return question;
}

int FormatBounded(char* buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatV(format, args);
    va_end(args);
    // 255 characters leave the last byte for the terminator. The result is the full length, so a
    // text of 300 stores 255 and returns 300, which tells the caller it was cut.
    size_t kept = std::min(text.size(), size_t(255));
    text.copy(buffer, kept);
    buffer[kept] = '\0';
    return int(text.size());
}
