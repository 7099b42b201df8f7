#include "data/folders.h"

#include "platform/base/files.h"

#include <cstdio>

BOOL DeleteFolder(const char* folder)
{
    if (!folder || !*folder)
        return FALSE;
    CString path(folder);
    for (const FolderEntry& entry : FindEntries((path + "\\*").view())) {
        CString child = path + "\\" + entry.name.c_str();
        if (entry.isFolder)
            DeleteFolder(child);
        else
            DeleteFileAt(child.view());
    }
    return RemoveFolder(path.view()) ? TRUE : FALSE;
}

// Each entry's target is the target folder and the entry's name: the source text is replaced only where
// it starts the path, so a nested folder whose name repeats the source text is copied where it belongs.
BOOL CopyFolder(CString source, CString target, BOOL failIfExists)
{
    if (source.IsEmpty()) {
        std::fputs("源文件名为空，无法进行拷贝!\n", stderr); // a message for a developer, never the learner
        return FALSE;
    }
    if (!FolderExists(target.view()) && !CreateFolder(target.view()))
        return FALSE;
    source.TrimRight("\\/");
    target.TrimRight("\\/");
    for (const FolderEntry& entry : FindEntries((source + "\\*").view())) {
        CString from = source + "\\" + entry.name.c_str();
        CString to = target + "\\" + entry.name.c_str();
        bool copied = entry.isFolder ? CopyFolder(from, to, failIfExists)
                                     : CopyFileTo(from.view(), to.view(), failIfExists != FALSE);
        if (!copied)
            return FALSE;
    }
    return TRUE;
}
