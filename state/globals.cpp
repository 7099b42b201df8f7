/*
 * Defines the state the program shares and turns the module number into an identifier and a title.
 * Both getters look g_moduleType up in kModules on every call, so a changed number shows at the
 * next call.
 */
#include "state/globals.h"

#include <cstdio>

// Constructed in this order, before anything that uses them at start-up.
CString g_appPath;
CString g_resourceDir { "resource" };
CString g_productTitle { "Morvath" };
std::vector<CKM*> g_kmList;
std::vector<CTM*> g_tmList;
std::atomic<POINT> g_ptDemoCursor;
POINT g_demoSavedCursor;
CString g_sessionId;
std::int64_t g_sessionStart { 0 };
std::atomic<int> g_bDemoMode { 0 };
std::atomic<int> g_demoMouseKeys { 0 };
std::atomic<int> g_demoDeepTarget { 1 };

int g_moduleType = 1;
int g_noLocalVideo = 0;
CKM* g_pCurKM = nullptr;
CFrameMgr* g_pCurQuestion = nullptr;
// LoadSettings overwrites both versions, with 99999999 where the settings give no value.
int g_softVer = 20150402;
int g_auVer = 20150422;
CRITICAL_SECTION g_csPractice;
CRITICAL_SECTION g_csExam;
int g_inExam = 0;

namespace {

struct ModuleIdentity {
    int type;
    const char* id;
    const char* title;
};

constexpr ModuleIdentity kModules[] = {
    { 1, "Corvallen", "中文Windows XP操作系统" },
};

const ModuleIdentity* CurrentModule()
{
    for (const ModuleIdentity& module : kModules) {
        if (module.type == g_moduleType)
            return &module;
    }
    // With no matching row, both getters return an empty text rather than a null pointer.
    return nullptr;
}

} // namespace

const char* GetModuleId()
{
    // Separate from the buffer in GetModuleTitle, so both results can be used together. snprintf
    // cuts at 255 bytes and still terminates the text.
    static char buffer[256];
    const ModuleIdentity* module = CurrentModule();
    std::snprintf(buffer, sizeof buffer, "%s", module ? module->id : "");
    return buffer;
}

const char* GetModuleTitle()
{
    static char buffer[256];
    const ModuleIdentity* module = CurrentModule();
    std::snprintf(buffer, sizeof buffer, "%s", module ? module->title : "");
    return buffer;
}

CString ResourcePath(const char* name) { return g_appPath + "\\" + g_resourceDir + "\\" + name; }
