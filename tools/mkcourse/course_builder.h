#pragma once
// Builds a program folder from a course source kept as plain files. The source mirrors the program
// folder; every file is copied as it is, except:
//
//   NAME.enc.txt   UTF-8 text, written as NAME in GBK and enciphered ("db/main.dll.enc.txt" is the
//                  catalogue, "contact.dat.enc.txt" the contact text, "course.dat.enc.txt" a step file)
//   NAME.gbk.txt   UTF-8 text, written as NAME in GBK ("cfg.ini.gbk.txt", "db/tmpos.dat.gbk.txt")
//   NAME.img.txt   a picture description (picture.h), written as NAME in its format ("1.jpg.img.txt")
//   NAME.dll/      a folder whose name ends in ".dll" becomes the container NAME.dll: its files are the
//                  entries, after the rules above, and its sub-folders are folder entries. A file "MAGIC"
//                  in it chooses the magic: its text "2C3RIJUEHUESAPSPPPOSA" or "This is a file list ."
//                  (the default). A file "NAME.menus.txt" in it is a menu sheet (menu_sheet.h): it
//                  becomes an entry for every picture it describes.
//
// The folders "tasks" and "screens" at the top hold the task sheets and screen sheets of the generated
// questions (task_sheet.h, screen_sheet.h); they are not copied. Entries and files are taken in name order, so a source
// always builds the same bytes.

#include <string>
#include <vector>

namespace mkcourse {

constexpr const char* kTaskSheetFolder = "tasks";
constexpr const char* kScreenSheetFolder = "screens";
// A file of this name keeps its folder in the source though it holds nothing else; it is not copied.
constexpr const char* kFolderMark = ".folder";

struct BuildReport {
    std::vector<std::string> written; // program-folder paths, relative, in the order they were written
    std::string error; // the first problem; empty on success
};

// Builds programFolder from sourceFolder; false (with report.error) at the first problem.
bool BuildCourse(const std::string& sourceFolder, const std::string& programFolder, BuildReport& report);

} // namespace mkcourse
