#pragma once
// Writes shortcut files (.lnk) the way the Windows shell does, as far as the checkers read them: the header,
// an item list of the target's primary names (drive, then one item per folder and file), and link info with
// the full target path in GBK.

#include "platform/base/gbk.h"

#include <cstdint>
#include <string>
#include <vector>

namespace test_lnk {

inline void PutU16(std::string& out, std::uint32_t value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}
inline void PutU32(std::string& out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

inline std::string Item(std::uint8_t type, std::string body)
{
    std::string item;
    PutU16(item, std::uint32_t(body.size() + 3));
    item += char(type);
    item += body;
    return item;
}

// target: the full path ("C:\Exam\xp_1\WINXP\SHORTCUT1.wps"); primaryNames: the item list's names, drive
// first ("C:\", "Exam", "xp_1", "WINXP", "SHORTC~1.WPS"); empty for a link without an item list.
inline std::string ShellLink(const std::string& target, const std::vector<std::string>& primaryNames)
{
    std::string list;
    if (!primaryNames.empty()) {
        list += Item(0x1F,
            std::string("\x50", 1)
                + std::string("\xE0\x4F\xD0\x20\xEA\x3A\x69\x10\xA2\xD8\x08\x00\x2B\x30\x30\x9D", 16));
        list += Item(0x2F, Utf8ToGbkLossy(primaryNames[0]) + std::string(19, '\0'));
        for (size_t i = 1; i < primaryNames.size(); ++i) {
            bool file = i + 1 == primaryNames.size();
            list += Item(
                file ? 0x32 : 0x31, std::string(11, '\0') + Utf8ToGbkLossy(primaryNames[i]) + std::string(2, '\0'));
        }
        PutU16(list, 0);
    }

    std::string gbkTarget = Utf8ToGbkLossy(target);
    std::string info;
    const std::uint32_t infoHeader = 0x1C;
    const std::uint32_t volumeOffset = infoHeader;
    const std::string volume = std::string("\x10\0\0\0\x03\0\0\0\0\0\0\0\x10\0\0\0", 16);
    const std::uint32_t baseOffset = volumeOffset + std::uint32_t(volume.size());
    const std::uint32_t suffixOffset = baseOffset + std::uint32_t(gbkTarget.size() + 1);
    PutU32(info, suffixOffset + 1);
    PutU32(info, infoHeader);
    PutU32(info, 1);
    PutU32(info, volumeOffset);
    PutU32(info, baseOffset);
    PutU32(info, 0);
    PutU32(info, suffixOffset);
    info += volume;
    info += gbkTarget + '\0';
    info += '\0';

    std::string link;
    PutU32(link, 0x4C);
    link += std::string("\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46", 16);
    PutU32(link, (list.empty() ? 0 : 0x01) | 0x02);
    link += std::string(0x4C - link.size(), '\0');
    if (!list.empty()) {
        PutU16(link, std::uint32_t(list.size()));
        link += list;
    }
    link += info;
    PutU32(link, 0); // no extra data
    return link;
}

} // namespace test_lnk
