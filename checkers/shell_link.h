#pragma once
// Reader of Windows shortcut files (.lnk, the shell-link format): where a shortcut points.
//
//   header (76 bytes)   size 0x4C, class id 00021401-0000-0000-C000-000000000046, link flags at 20
//   item id list        when flag 0x01: u16 size, then items (u16 size + data) up to an empty one; the
//                       volume item holds the drive ("C:\"), each file item its primary (8.3) name
//   link info           when flag 0x02: u32 size, u32 header size, u32 flags, offsets (from the link
//                       info's start) of the local base path and the common path suffix, system code page
//
// Nothing in the file is trusted: every size and offset is checked against what is there, and a file that
// does not hold a whole header is no shortcut.

#include "platform/base/cstring.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct ShellLinkTarget {
    std::string path; // the target's full path as the link info gives it, UTF-8, backslashes
    std::string shortPath; // the same path made of the item list's primary names ("SHORTC~1.WPS"), or ""
};

// nullopt when the bytes are no shortcut (no header, a wrong class id, a damaged item list or link info).
std::optional<ShellLinkTarget> ReadShellLink(std::span<const std::uint8_t> bytes);

// Whether the shortcut file at linkPath points at a path ending with tail, compared without regard to ASCII
// case. The path compared is the target's short form where the item list gives one, else its full path,
// as on a volume that keeps no short names. 0: it does; -1: the file is missing or no shortcut; -2: the
// shortcut names no target, or one that ends otherwise. A symbolic link at linkPath, or at linkPath without
// its ".lnk", is the shortcut a file manager here makes: its target is compared instead.
int CheckShortcutTarget(const CString& linkPath, const CString& tail);
