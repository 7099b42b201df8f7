#pragma once
// Folder utilities of the answer folders: deleting a folder tree and copying one.

#include "platform/base/cstring.h"
#include "platform/base/win_types.h"

// Deletes everything in the folder, then the folder; TRUE when the folder itself was removed.
BOOL DeleteFolder(const char* folder);

// Copies the tree of source into target, creating target (one level) when missing. failIfExists makes a
// file copy fail when its target exists. Stops at the first failing copy with FALSE; what was copied
// before stays. An empty or missing source folder gives the target folder and TRUE; an empty source
// text gives FALSE.
BOOL CopyFolder(CString source, CString target, BOOL failIfExists);
