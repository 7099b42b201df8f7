#pragma once
// Opening a file or folder the way the desktop opens it (its file manager for a folder), without waiting
// for it. A failure is not reported: the learner sees that nothing opened.

#include "platform/base/cstring.h"

#include <functional>
#include <string>

// path: a Windows-style path of the program, resolved as every path of the program is.
void OpenInDesktop(const CString& path);

// Tests put their own opener in; nullptr puts the desktop's back. It receives the resolved path.
void SetDesktopOpener(std::function<void(const std::string&)> opener);
