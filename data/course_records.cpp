/*
 * Destroys chapters and papers where their owned types are complete, and bounds each result's
 * wrong-question list.
 */
#include "data/course_records.h"

CZhangjie::~CZhangjie() = default;
CTest::~CTest() = default;

bool CTestRecord::AddErrorId(int id)
{
    if (m_nErrorCount < 0 || m_nErrorCount >= kMaxErrorIds)
        return false;
    m_errorIds[size_t(m_nErrorCount++)] = id;
    return true;
}
