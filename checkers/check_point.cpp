/*
 * Holds the shared list of scoring items and settles each as passed or failed.
 */
#include "checkers/check_point.h"

std::vector<std::unique_ptr<CCheckPoint>> g_checkPoints;

void ClearCheckPoints()
{
    g_checkPoints.clear();
    g_checkPoints.shrink_to_fit();
}

CCheckPoint* AddCheckPoint(int itemId, int points)
{
    auto& point = g_checkPoints.emplace_back(std::make_unique<CCheckPoint>());
    point->m_itemId = itemId;
    point->m_points = points;
    // The pointer survives growth of the list, which moves only the owning pointers, until
    // ClearCheckPoints.
    return point.get();
}

void PassCheckPoint(CCheckPoint* point, const CString& requirement)
{
    point->m_passed = 1;
    point->m_message = requirement;
}

void FailCheckPoint(CCheckPoint* point, const CString& reason)
{
    point->m_passed = 0;
    point->m_message = reason;
}
