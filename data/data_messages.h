#pragma once
// The messages the data layer shows the learner when a data file is damaged ("读取文件列表失败，请与技术支持
// 联系！") or a learner's file cannot be read or written. The data layer knows no windows: the application
// installs a handler that shows a message box; until then a message goes to the session log.

#include "state/settings.h"

#include <string>

using DataMessageHandler = void (*)(const char* text);
// Shows a question with two answers: true for the first ("确定"), false for the other ("取消").
using DataQuestionHandler = bool (*)(const char* text);

// Installs the handler (nullptr restores the session-log one) and forgets which failures were told.
void SetDataMessageHandler(DataMessageHandler handler);
void ShowDataMessage(const char* text);
// Installs the handler that asks the learner (nullptr: nobody is asked, every question answers false).
void SetDataQuestionHandler(DataQuestionHandler handler);
// The same for a damaged course file: the session log keeps the message whether or not it is shown.
void TellCourseFileDamage(const char* text);

// Failures of the learner's files, each file named by its path. Every failure goes to the session log;
// the learner is told of a file once, until that file is written again, so that a full disk does not ask
// again at every save while the learner goes on.
void TellUnreadableFile(const std::string& path);
void TellUnwritableFile(const std::string& path);
// A learner's file another program holds busy (the record database locked by another process): the learner
// is asked whether to try again (kFileBusyMessage), true for yes. Once the learner said no, the file's busy
// failures go to the log only and answer false, until the file is written again.
bool AskToRetryBusyFile(const std::string& path);
// A statement the record database refused for what it holds (a value of the wrong kind, a constraint), not
// for the file's state: it never succeeds, so it is not kept to be tried again. Each is logged with the
// reason and the statement; the learner is told once (kStatementRefusedMessage).
void TellRefusedStatement(const std::string& path, const char* reason, const char* statement);
// A file was written: a later failure of it is told again.
void NoteFileWritten(const std::string& path);
// For writers that tell their own message (the pages): true at a file's first write failure since it was
// last written, when the learner is to be told; false while the failure goes on (the log only).
bool FirstWriteFailureOf(const std::string& path);

// Gathers the write failures told while it lives (a save of several files and tables) into one message,
// shown at its end. Batches nest: the outermost one shows.
class WriteFailureBatch {
public:
    WriteFailureBatch();
    ~WriteFailureBatch();
    WriteFailureBatch(const WriteFailureBatch&) = delete;
    WriteFailureBatch& operator=(const WriteFailureBatch&) = delete;
};
// Forgets which failures were told (a new session).
void ForgetToldFailures();

// Tells the learner what a start found wrong with the settings file and did about it; nothing when the file
// was sound or missing.
void TellSettingsFileCheck(const SettingsFileCheck& check);
// A course file that cannot be read: %s is the file's path. The learner cannot mend these; the question or
// the pictures concerned stay closed.
inline constexpr const char* kQuestionFileMissingMessage = "题目文件 %s 不存在，这道题无法打开，请与技术支持联系！";
inline constexpr const char* kQuestionFileDamagedMessage
    = "题目文件 %s 已损坏，读不出其中的文件列表，这道题无法打开，请与技术支持联系！";
inline constexpr const char* kQuestionFilePartsMessage
    = "题目文件 %s 已损坏，其中的文件读不出来，这道题无法打开，请与技术支持联系！";
inline constexpr const char* kQuestionScreenDamagedMessage
    = "题目文件 %s 中的画面已损坏，无法完整显示，请与技术支持联系！";
inline constexpr const char* kPictureFileDamagedMessage
    = "图片文件 %s 已损坏，读不出其中的文件列表，其中的图片无法显示，请与技术支持联系！";
inline constexpr const char* kPictureFilePartsMessage = "图片文件 %s 已损坏，其中有的图片读不出来，请与技术支持联系！";
// The message of a course file, its path given as the program writes it ("<folder>\db\1001.dll") and shown
// as the learner finds it on the disk.
std::string CourseFileMessage(const char* format, const std::string& path);
// A page the program writes that cannot be created: the writer's own message, then a line naming the page
// (what it is: "页面文件", "提示页面文件") by its path as the learner finds it on the disk.
std::string PageCreateFailedMessage(const char* failureText, const char* what, const std::string& path);

// What the learner reads; %s is the file's path, or the paths joined by "、".
inline constexpr const char* kUnreadableFileMessage
    = "学习记录文件 %s 无法读取（它可能是一个文件夹，或没有读取权限）。本次学习中它的记录不会保存，原文件保持不变。";
inline constexpr const char* kUnwritableFilesMessage
    = "学习记录保存失败：无法写入 %s（磁盘已满或文件夹不可写）。没有保存的学习记录先留在程序中，腾出空间后会自动保存；"
      "原有的学习记录保持不变。";
inline constexpr const char* kFileBusyMessage
    = "学习记录数据库 %s 正被另一个程序使用，暂时无法写入。请关闭使用它的程序后点“确定”再试一次；"
      "点“取消”则本次的学习记录先留在程序中，等那个程序用完后自动写入。";
// A statement the record database refused: the file's path, then the reason.
inline constexpr const char* kStatementRefusedMessage
    = "学习记录数据库 %s 不接受其中的一项学习记录（%s），这一项没有保存；其他的学习记录照常保存。";
// What could not be written before the program ended: the file's path.
inline constexpr const char* kRecordsLostMessage
    = "学习记录数据库 %s 一直无法写入，程序中留待保存的学习记录在退出时丢失了，未能保存。";
// The settings file: its path, then the name it was kept under.
inline constexpr const char* kSettingsUnreadableMessage = "设置文件 %s 无法读取（没有读取权限，或读取出错），已改名为 "
                                                          "%s 保留，其内容没有改动。设置已按安装的课程的设置重新开始。";
inline constexpr const char* kSettingsDamagedMessage
    = "设置文件 %s 已损坏（其中有不是文字的内容），已改名为 %s "
      "保留。设置已按安装的课程的设置重新开始，原文件中仍能读出的设置照旧保留。";
inline constexpr const char* kSettingsIncompleteMessage
    = "设置文件 %s 已损坏（内容被清空、不完整或被改乱），已改名为 %s "
      "保留。设置已按安装的课程的设置重新开始，原文件中仍能读出的设置照旧保留。";
// Its path only: it could not be kept aside.
inline constexpr const char* kSettingsNotKeptMessage
    = "设置文件 %s 无法读取或已损坏，也无法改名保留，它保持原样。本次使用安装的课程的设置，对设置的改动不会保存。";
