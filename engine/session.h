#pragma once
// One usage session of the learner, as the activity report lists them from the record database: its id
// and when it began and ended, in days since 1899-12-30 as the database keeps dates. The report makes and
// owns these records; they belong to no question.

#include "engine/engine_types.h"
#include "platform/base/cstring.h"

class CSession : public CObject {
public:
    CString m_strSessionId;
    double m_dtStart { 0.0 };
    double m_dtEnd { 0.0 };
};
