#pragma once
// The record of a solution method the learner performed on a question: an operation row every time, and,
// the first time the method's hint line is done, a row of the methods ever done and a line of the
// question's method log "tmNNNNmethod.dat" in the learner folder. In file mode only the log is written.
// What cannot be written now (a full disk) is kept in memory and written by a later save (see
// record_database.h for the rows). The log takes each new line in one write at its end, whole or not at
// all (LineAppender, platform/base/files.h): a click that records a method neither reads nor writes the
// whole log, nor waits for the disk. A kill keeps the line at once; the disk is synced with the log at
// the next save, or by the timer of unstored records (learner_store.h) a few seconds later.

#include "platform/base/cstring.h"

#include <cstdint>

class StepHintView;

struct PerformedMethod {
    int questionId { 0 };
    int kmId { 0 }; // subject of the question's record; 0 when the question has none
    CString sessionId;
    std::int64_t attemptStart { 0 }; // start of the attempt, seconds since 1970; names the attempt
    int step { 0 }; // from 1
    int method { 0 }; // number of the step's hint line that describes the method, from 1
};

// Writes the rows and the log line and marks the hint line done and recorded. A step or method outside
// the question's steps and hint lines gets its operation row and nothing else.
void StorePerformedMethod(const PerformedMethod& done, StepHintView& steps);

// Writes the log lines that could not be written before, and syncs the logs written since the last sync;
// SaveLearnerState and the timer of unstored records call it.
void WriteUnwrittenMethodLogs();
bool HasUnwrittenMethodLogs();
// Drops the lines still unwritten (the end of a run), each noted in the session log as lost.
void ForgetUnwrittenMethodLogs();
