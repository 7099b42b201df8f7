#pragma once
// What the whole program shares without an owner object: the program-wide globals and the identity of the
// module this build trains.

#include "platform/base/cstring.h"
#include "platform/base/threads.h"
#include "platform/base/win_types.h"

#include <atomic>
#include <cstdint>
#include <vector>

class CKM;
class CTM;
class CFrameMgr;

extern CString g_appPath; // program folder, without a trailing separator; "" until start-up sets it
extern CString g_resourceDir; // "resource": the learner and work sub-folder of the program folder
extern CString g_productTitle; // "Morvath": first part of window titles
extern int g_moduleType; // 1: the module this build trains
extern int g_noLocalVideo; // 1 when the program folder has no "dat\video"
extern std::vector<CKM*> g_kmList; // every subject; the records are freed by the exit sequence
extern std::vector<CTM*> g_tmList; // every question record in catalogue order
extern CKM* g_pCurKM; // the current subject
extern CFrameMgr* g_pCurQuestion; // the current question, or nullptr
// Shared with the demonstration's worker thread, hence atomic.
extern std::atomic<POINT> g_ptDemoCursor; // the demonstration's virtual cursor, screen coordinates
extern std::atomic<int> g_bDemoMode; // a demonstration runs: methods are not recorded
extern std::atomic<int> g_demoMouseKeys; // MK_ flags the demonstration sends with its mouse moves
extern std::atomic<int> g_demoDeepTarget; // the demonstration sends mouse messages to the deepest child
extern CString g_sessionId; // the session that names the log and the learner's rows
extern std::int64_t g_sessionStart; // when the session began, seconds since 1970; 0 before
extern POINT g_demoSavedCursor; // the real cursor saved while a demonstration moves it
extern int g_softVer; // installed question-bank version, yyyymmdd
extern int g_auVer; // installed updater version, yyyymmdd
extern CRITICAL_SECTION g_csPractice; // guards the demonstration's fake-pointer window
extern CRITICAL_SECTION g_csExam; // guards g_inExam
extern int g_inExam;

// The module's identifier ("Corvallen") and title. Each lives in one static buffer that every call
// rewrites: a caller that keeps the text copies it.
const char* GetModuleId();
const char* GetModuleTitle();

// g_appPath\g_resourceDir\name: a file of the learner folder.
CString ResourcePath(const char* name);
