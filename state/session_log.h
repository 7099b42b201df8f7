#pragma once
// The session log: one trace line per call, each ending in CR LF, in the learner folder's file named after
// the session id ("mv20150428-090503.txt"). The file is opened and closed for every line, so a line is in
// the file when its call returns. A log that cannot be opened loses the line silently, and so does a disk too
// full to take the whole line: no part of it stays, and whatever comes after starts on a line of its own.

#include "platform/base/cstring.h"

#include <cstdint>

// "mv%04d%02d%02d-%02d%02d%02d" of a start time, local time.
CString MakeSessionId(std::int64_t startTime);

// Names the session whose log the lines go to, once g_appPath is set, and writes the lines that came
// before (they wait in memory until then). Two starts within one second share one log.
void BindSessionLog(const CString& sessionId);
void UnbindSessionLog();
CString SessionLogPath(); // "" while no session is bound

// Appends text and CR LF; a null text opens and closes the log and writes nothing.
void WriteLog(const char* text);
// Empties the log and writes one line.
void StartLog(const char* text);
