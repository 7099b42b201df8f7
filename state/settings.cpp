#include "state/settings.h"

#include "platform/base/files.h"
#include "platform/base/gbk.h"
#include "platform/base/path.h"
#include "platform/base/profile.h"
#include "state/globals.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

const char* const kBuiltInContactText = "<div class=\"text2\">如有问题，请与课程提供方联系。</div>";

int g_autoTurnNext = 0;
int g_demoFromCurrentStep = 0;
int g_autoShowKey = 0;
int g_isKnown1 = 0;
int g_isKnown2 = 0;
int g_isShowSplash = 0;
int g_strict = 1;
std::int64_t g_clickInterval = 0;
std::int64_t g_lastClickTime = 0;

namespace {

// Set while a damaged cfg.ini could not be replaced: the course's settings file read in its place ("": none,
// every value its default), and nothing is written.
std::optional<std::string> g_settingsInstead;

// The course's settings file the last check was given ("": none): UseDB's default.
std::string g_courseSettings;

constexpr DWORD kValueBuffer = 64;
constexpr DWORD kContactBuffer = 1024;
constexpr DWORD kPathBuffer = 1024;

// Leading blanks, an optional sign, then digits up to the first other character; 0 without digits.
int DecimalValue(const char* text)
{
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

// A key with no value reads as a key that is not there: a value emptied by hand or by damage never stands for
// a choice (an empty UseDB would put the learner's records in the database out of sight).
CString ReadText(const char* section, const char* key, const char* defaultText, DWORD size)
{
    CString value;
    GetPrivateProfileString(section, key, "", value, size, SettingsPath().view());
    if (value.IsEmpty())
        value = CString(TruncateToGbkBytes(CString(defaultText).Trim().view(), size - 1));
    return value;
}

bool WriteInt(const char* key, int value)
{
    CString text;
    text.Format("%d", value);
    return WritePrivateProfileString("Settings", key, text, SettingsPath().view()) != FALSE;
}

// The course's settings when they are sound text; none otherwise (the course's file may be the damaged one).
IniDocument CourseSettings(const std::string& path)
{
    std::optional<std::string> bytes = path.empty() ? std::nullopt : ReadWholeFile(path);
    return bytes && IsProfileText(*bytes) && IsWholeProfile(*bytes) ? IniDocument(*bytes) : IniDocument();
}

// The sections the program reads its keys from; a damaged file's keys go back to them wherever the damage
// left them (a section line the damage cut leaves its keys in a section of another name).
constexpr std::pair<const char*, const char*> kKnownKeys[] = {
    { "Version", "SoftVer" },
    { "Version", "AUVer" },
    { "Version", "Name" },
    { "Version", "Contact" },
    { "Settings", "UseDB" },
    { "Settings", "AutoTurnNext" },
    { "Settings", "SlideFromStart" },
    { "Settings", "AutoShowKey" },
    { "Settings", "isKnown1" },
    { "Settings", "isKnown2" },
    { "Settings", "isShowSplash" },
    { "Settings", "Strict" },
    { "Settings", "ClickInterval" },
    { "Settings", "SystemVideo" },
    { "Settings", "ExamRoot" },
    { "Settings", "OldInstallFolder" },
};

std::string Lowered(std::string text)
{
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Lays the keys a damaged file still shows over settings. Every key goes to the section the program or the
// course reads it from, others stay in the section they were read in; of a key named twice the first counts.
// A key without a value gives nothing, nor does the last line of a file that ends inside it (see
// EndsInsideALine: damage in it, or cut), so the course's value stays.
void LaySalvagedKeysOver(IniDocument& settings, const IniDocument& course, std::string_view bytes)
{
    std::map<std::string, std::string> homes;
    course.ForEachKey([&](const std::string& section, const std::string& key, const std::string&) {
        homes.emplace(Lowered(key), section);
    });
    for (const auto& [section, key] : kKnownKeys)
        homes.emplace(Lowered(key), section);
    if (EndsInsideALine(bytes)) {
        size_t lastEnd = bytes.rfind('\n');
        bytes = bytes.substr(0, lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    }
    std::set<std::string> laid;
    IniDocument::Salvaged(bytes).ForEachKey(
        [&](const std::string& section, const std::string& key, const std::string& value) {
            auto home = homes.find(Lowered(key));
            const std::string& into = home == homes.end() ? section : home->second;
            if (into.empty() || value.empty() || !laid.insert(Lowered(into) + "\n" + Lowered(key)).second)
                return;
            settings.Set(into, key, value);
        });
}

struct PracticeOption {
    const char* key;
    int* value;
};

// The options the learner's pages change or that are carried through, in load and save order.
constexpr PracticeOption kPracticeOptions[] = {
    { "AutoTurnNext", &g_autoTurnNext },
    { "SlideFromStart", &g_demoFromCurrentStep },
    { "AutoShowKey", &g_autoShowKey },
    { "isKnown1", &g_isKnown1 },
    { "isKnown2", &g_isKnown2 },
    { "isShowSplash", &g_isShowSplash },
};

} // namespace

CString SettingsPath() { return g_settingsInstead ? CString(*g_settingsInstead) : g_appPath + "\\cfg.ini"; }

SettingsFileCheck CheckSettingsFile(const std::string& courseSettings)
{
    g_settingsInstead.reset();
    g_courseSettings = courseSettings;
    SettingsFileCheck check;
    check.file = ResolvePath(SettingsPath().view());
    if (!FileExists(check.file))
        return check;
    std::optional<std::string> bytes = ReadWholeFile(check.file);
    if (!bytes)
        check.damage = SettingsFileCheck::Damage::Unreadable;
    else if (!IsProfileText(*bytes))
        check.damage = SettingsFileCheck::Damage::NotText;
    else if (!IsWholeProfile(*bytes))
        check.damage = SettingsFileCheck::Damage::Incomplete;
    else
        return check;
    IniDocument course = CourseSettings(courseSettings);
    IniDocument settings = course;
    std::optional<std::string> kept = KeepFileAside(check.file);
    if (!kept) {
        g_settingsInstead = courseSettings;
        return check;
    }
    check.keptAs = *kept;
    // What the learner had and the damage left readable wins over the course's value.
    if (bytes)
        LaySalvagedKeysOver(settings, course, *bytes);
    if (!WriteWholeFile(check.file, settings.Serialize()))
        g_settingsInstead = courseSettings;
    return check;
}

int ReadSettingInt(const char* section, const char* key, const char* defaultText)
{
    return DecimalValue(ReadText(section, key, defaultText, kValueBuffer));
}

void LoadSettings()
{
    g_softVer = ReadSettingInt("Version", "SoftVer", "99999999");
    g_auVer = ReadSettingInt("Version", "AUVer", "99999999");
    for (const PracticeOption& option : kPracticeOptions)
        *option.value = ReadSettingInt("Settings", option.key, "0");
    g_strict = ReadSettingInt("Settings", "Strict", "1");
    g_clickInterval = ReadSettingInt("Settings", "ClickInterval", "0");
}

bool SaveSettings()
{
    if (g_settingsInstead)
        return false;
    // A file damaged since the start is not written over: a write keeps what follows a NUL unread.
    std::optional<std::string> bytes = ReadWholeFile(SettingsPath().view());
    if (bytes && !(IsProfileText(*bytes) && IsWholeProfile(*bytes)))
        return false;
    bool written = true;
    for (const PracticeOption& option : kPracticeOptions)
        written = WriteInt(option.key, *option.value) && written;
    return written;
}

bool UseDatabase()
{
    CString course = "0";
    if (!g_courseSettings.empty())
        GetPrivateProfileString("Settings", "UseDB", "0", course, kValueBuffer, g_courseSettings);
    return ReadSettingInt("Settings", "UseDB", course) > 0;
}
bool UseSystemVideo() { return ReadSettingInt("Settings", "SystemVideo", "0") != 0; }
CString VersionName() { return ReadText("Version", "Name", "", kValueBuffer); }
CString ContactText() { return ReadText("Version", "Contact", kBuiltInContactText, kContactBuffer); }

CString ExamRoot()
{
    const char* home = std::getenv("HOME");
    CString fallback = CString(home && *home ? home : ".") + "/Exam";
    return ReadText("Settings", "ExamRoot", fallback, kPathBuffer);
}

CString OldInstallFolder() { return ReadText("Settings", "OldInstallFolder", "", kPathBuffer).Trim(); }

bool DragPressAccepted(bool inSource) { return inSource || g_strict > 1; }
bool DragReleaseAccepted(bool inTarget) { return inTarget || g_strict != 0; }

bool AcceptPracticeClick(std::int64_t now)
{
    if (now - g_lastClickTime < g_clickInterval)
        return false;
    g_lastClickTime = now;
    return true;
}
