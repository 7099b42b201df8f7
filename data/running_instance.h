#pragma once
// One running instance per program folder. The first instance holds an exclusive lock on the file
// ".instance.lock" of the learner folder for as long as its process lives, in both modes; the lock goes
// with the process, so an instance that crashed never blocks a start. The running main window is named in
// that file and, in database mode, as row 0 of tb_rawdata (its 4 bytes, little-endian), so that a second
// start can have the window layer bring it to the front.

#include "platform/base/win_types.h"

// True when another live process runs from this program folder; runningWnd then receives its main window
// as it published it (nullptr while it has none). Otherwise this process takes the lock, runningWnd
// becomes nullptr and the answer is false. A learner folder where no lock can be made blocks no start;
// the learner is told (kInstanceLockMessage).
bool IsAnotherInstanceRunning(HWND& runningWnd);

inline constexpr const char* kInstanceLockMessage = "无法在学习记录文件夹中建立运行标记，不能确认本程序是否已经在运行。"
                                                    "请不要同时运行两个本程序，以免学习记录互相覆盖。";

// Publishes this instance's main window, replacing what an earlier run left; called once the main window
// exists. A database that cannot be written is told as the learner's file that it is.
void StoreRunningWindow(HWND mainWnd);

// Withdraws the published window; called when the main window is destroyed. Errors are ignored.
void ClearRunningWindow();

// Lets the lock go (it goes with the process anyway).
void ReleaseInstanceLock();
