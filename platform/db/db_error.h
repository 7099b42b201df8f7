#pragma once
// The error every failing record-database call raises: the engine's code and its message text.

#include "platform/base/cstring.h"

#include <exception>

class DbError : public std::exception {
public:
    DbError(int code, CString message)
        : m_code(code)
        , m_message(std::move(message))
    {
    }

    int Error() const { return m_code; }
    const CString& ErrorMessage() const { return m_message; }
    // What went wrong, in Chinese, for the learner: the engine's own text is for the log only.
    const char* Reason() const;
    // Another connection holds the database: the same statement may succeed later.
    bool IsBusy() const;
    // The database could not take the statement now: it is held by another connection, the disk is full,
    // the file cannot be written or reading or writing it failed. The same statement may succeed later.
    // False when the statement itself is refused (a value of the wrong kind, a constraint, a table or
    // column it names that is not there): it never will.
    bool MaySucceedLater() const;
    const char* what() const noexcept override { return m_message.GetString(); }

private:
    int m_code { 0 };
    CString m_message;
};
