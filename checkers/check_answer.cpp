/*
 * Finds a question's checker by scanning the families' tables in a fixed order, and runs it on the
 * answer folder.
 */
#include "checkers/check_answer.h"

#include "checkers/families.h"

namespace {

Checker FindChecker(int questionId)
{
    for (auto family : { XpCheckers, WordCheckers, PptCheckers, ExcelCheckers, InternetCheckers, FoxProCheckers }) {
        for (const CheckerEntry& entry : family()) {
            // The first match wins: an id listed twice runs only the earlier entry.
            if (entry.questionId == questionId)
                return entry.check;
        }
    }
    return nullptr;
}

} // namespace

int CheckAnswer(CString answerRoot, int questionId)
{
    Checker check = FindChecker(questionId);
    return check ? check(std::move(answerRoot)) : 0;
}

bool HasChecker(int questionId) { return FindChecker(questionId) != nullptr; }
