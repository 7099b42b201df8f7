#pragma once
// The settings file "cfg.ini" of the program folder: the learner's practice options, installation facts
// and tuning values. Every read goes to the file; nothing is cached. A missing file, section or key, and a key
// with no value, give the default, and a value that is not a number reads as 0.

#include "platform/base/cstring.h"

#include <cstdint>
#include <string>

// The live values, loaded by LoadSettings and written back by SaveSettings.
extern int g_autoTurnNext; // Settings AutoTurnNext: open the next question when one is finished
extern int g_demoFromCurrentStep; // Settings SlideFromStart: a demonstration starts at the current step
extern int g_autoShowKey; // Settings AutoShowKey: hints and answer keys shown by default
extern int g_isKnown1; // carried through unchanged
extern int g_isKnown2;
extern int g_isShowSplash;
extern int g_strict; // Settings Strict: leniency of drag steps
extern std::int64_t g_clickInterval; // Settings ClickInterval: seconds between accepted practice commands
extern std::int64_t g_lastClickTime; // time of the last accepted practice command

// g_appPath\cfg.ini; the course's settings file instead while a damaged one could not be kept aside.
CString SettingsPath();

// What a start found of cfg.ini and did about it.
struct SettingsFileCheck {
    // Incomplete: text, but emptied, cut short or written over in part (see IsWholeProfile).
    enum class Damage { None, Unreadable, NotText, Incomplete };
    Damage damage { Damage::None };
    std::string file; // the settings file's POSIX path
    std::string keptAs; // the name the damaged file now has; "" when it could not be moved
};

// Checks cfg.ini before anything reads it. A file that is there but cannot be read whole, that holds bytes
// that are not text, or that is emptied, cut short or written over in part, is never written over: it is
// kept aside under a numbered name, and a new one starts from the course's settings file courseSettings (a
// POSIX path; "" or a file that cannot be read gives none), with every key the damaged file still shows laid
// over it, each in the section the program reads it from. A key left without a value and a last line the file
// ends inside (see EndsInsideALine) give nothing. When it cannot be kept aside, the session reads the course's settings
// and writes none, and the damaged file keeps its bytes. The course's settings file is remembered for UseDatabase.
SettingsFileCheck CheckSettingsFile(const std::string& courseSettings);

// A value fetched into a 64-byte buffer (at most 63 characters), then converted as a plain decimal number.
int ReadSettingInt(const char* section, const char* key, const char* defaultText);

// Reads the versions and practice options in the order the main window loads them.
void LoadSettings();
// Writes the six practice options back, each as "%d", in the order the main window saves them. Nothing is
// written while the settings are the course's (see CheckSettingsFile) or when cfg.ini is not sound, whole
// text: false then, or when a write failed.
bool SaveSettings();

// Settings UseDB > 0: learner records go to the record database. A file without the key, or with no value
// for it, takes the course's (see CheckSettingsFile), so a lost line or an emptied value never hides the
// records; "0" when neither has one.
bool UseDatabase();
bool UseSystemVideo(); // Settings SystemVideo != 0: videos open in the desktop's own player
CString VersionName(); // Version Name: suffix of the module identifier in the version check
CString ContactText(); // Version Contact: the footer's contact snippet, at most 1023 characters

// The contact snippet used when no file gives one.
extern const char* const kBuiltInContactText;
CString ExamRoot(); // Settings ExamRoot: the answer root, default $HOME/Exam
CString OldInstallFolder(); // Settings OldInstallFolder: an older installation to take learner data from; "" none

// The drag rule of Strict: 0 demands press in the source and release in the target, 1 accepts a release
// anywhere, 2 or more accepts both anywhere.
bool DragPressAccepted(bool inSource);
bool DragReleaseAccepted(bool inTarget);

// The practice-command throttle: true, and now becomes the last accepted time, when at least
// g_clickInterval seconds passed since the last accepted command.
bool AcceptPracticeClick(std::int64_t now);
