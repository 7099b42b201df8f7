#pragma once
// Opening a file or folder the way the desktop opens it (its file manager for a folder), without waiting
// for what opens it.

#include "platform/base/cstring.h"

#include <functional>
#include <string>

// path: a Windows-style path of the program, resolved as every path of the program is. Answers whether
// the desktop took it: false when no program could open it (no opener installed, or none for its kind).
bool OpenInDesktop(const CString& path);

// OpenInDesktop, and when nothing opens the path, a message that says where it lies, so that the learner
// can go there with whatever program is at hand.
void OpenInDesktopOrTell(const CString& path);

// Whether a program of that name lies in one of the folders of PATH, ready to run.
bool ProgramOnPath(const char* name);

// Tests put their own opener in, which always succeeds; nullptr puts the desktop's back. It receives the
// resolved path.
void SetDesktopOpener(std::function<void(const std::string&)> opener);
