#pragma once
// One scoring item of a real-file answer check, and the list through which every checker reports.

#include "platform/base/cstring.h"

#include <memory>
#include <vector>

class CCheckPoint {
public:
    CCheckPoint() = default;
    virtual ~CCheckPoint() = default;

    int m_itemId { 0 }; // question id x 100 + item number, numbered from 1 in the checker's order
    int m_points { 0 };
    int m_passed { 0 }; // 1 when the item's requirement is met
    CString m_message; // passed: the requirement; failed: the reason; may stay empty
};

// The items of the last check, in the order the checker made them. The list owns them; callers empty it
// right before each check.
extern std::vector<std::unique_ptr<CCheckPoint>> g_checkPoints;

void ClearCheckPoints();

// Appends a new item, failed and without a message, with its id and points set: the checker runs the
// item's test only afterwards, so an item cut short stays in the list as failed.
CCheckPoint* AddCheckPoint(int itemId, int points);

// Ends an item: passed with its requirement text, or failed with the reason.
void PassCheckPoint(CCheckPoint* point, const CString& requirement);
void FailCheckPoint(CCheckPoint* point, const CString& reason);
