#pragma once
// A menu sheet: the pictures of a simulated menu (panel backgrounds and the two pictures of every entry)
// described in one file of a course source, "NAME.menus.txt" in an image pack's folder:
//
//   look menu #ffffff #000000 #316ac5 #ffffff 20 12 0
//        name, fill and text colour at rest, fill and text colour under the pointer, where the text
//        starts, its size in pixels, and the size of the square icon left of it (0: none)
//   panel bk_file.jpg 130x131 #ffffff #aca899 24 106
//        a background: size, fill, a one-pixel border, then the y of each separator line; indented
//        lines below it are more lines of its picture (picture.h)
//   buttons btn_file menu 122x19
//       新建(N) >
//       160x26 创建快捷方式(S)
//        entries btn_file_01, btn_file_02, ... in the look and size given, one indented label a line;
//        a label may start with its own size, and " >" at its end draws the arrow of a submenu; a
//        later "buttons" line of the same stem goes on numbering, in its own look
//   button btn_start start 100x30 开始
//        one entry with the pictures btn_start_in.jpg (under the pointer) and btn_start_out.jpg
//   pressed ro
//        the entries below name their picture under the pointer NAME_ro.jpg instead of NAME_in.jpg
//   pitch 55
//        a menu bar's titles (the entries in the look "title") stand this far apart, left to left, as the
//        application's live bar lays them; without it, one title's width apart
//
// Each entry NAME gives NAME_in.jpg and NAME_out.jpg. Blank lines and lines starting with '#' are
// ignored.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mkcourse {

// The pictures of a sheet, (file name, encoded bytes) in the order described; nullopt with the reason in
// error when a line cannot be read.
std::optional<std::vector<std::pair<std::string, std::string>>> ExpandMenuSheet(
    std::string_view sheet, std::string* error = nullptr);

// The pictures of a sheet named in names, in the order described, drawn without the others (a reader that
// wants a few of a sheet's pictures need not draw them all); nullopt with the reason in error when a line
// cannot be read.
std::optional<std::vector<std::pair<std::string, std::string>>> MenuSheetPictures(
    std::string_view sheet, const std::set<std::string>& names, std::string* error = nullptr);

// The label of every entry a sheet describes, by the entry's name ("btn_smenu_20" -> "关闭计算机(U)"), a
// submenu's arrow left out; as far as the sheet can be read.
std::map<std::string, std::string> MenuSheetLabels(std::string_view sheet);

// The titles of the menu bar a sheet describes, as the application's live bar lays them: each title's
// label and the names of its pictures at rest and under the pointer, in order, and their pitch.
struct MenuBarTitles {
    std::vector<std::string> labels;
    std::vector<std::string> resting;
    std::vector<std::string> pressed;
    int pitch { 0 };
    std::uint32_t fill { 0xECE9D8 }; // the titles' fill at rest (0xRRGGBB), the bar's between them
};
// nullopt for a sheet without titles or with a line about them that cannot be read.
std::optional<MenuBarTitles> MenuBarTitlesOf(std::string_view sheet);

} // namespace mkcourse
