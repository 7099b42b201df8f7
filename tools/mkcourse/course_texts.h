#pragma once
// What the course source gives every generated question, read once a source: its screen sheets and task sheets
// (course/screens, course/tasks), and its shared packs' menu sheets (db/share/NAME.dll/*.menus.txt): the labels
// of their pictures, the applications' menu bars, the shell's Start button and the Start menu's main panel.

#include "tools/mkcourse/screen_sheet.h"
#include "tools/mkcourse/step_screen.h"
#include "tools/mkcourse/task_sheet.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mkcourse {

// The course's screen sheets and task sheets, read once per course source; the first fault met.
struct CourseTexts {
    std::string folder {};
    ScreenSheets screens {};
    TaskTexts tasks {};
    std::map<std::string, std::string> menuLabels {}; // "menu_smenu\\btn_smenu_20" (lower case) -> its label
    std::shared_ptr<const std::vector<MenuBarPictures>> menuBars {}; // the applications' bars
    HBITMAP startButton {}; // the shell's Start button at rest
    std::shared_ptr<const StartMenuPictures> startMenu {}; // the shell's Start menu's main panel
    std::string error {};
};

// Where the course source lies: this tree's course folder until SetCourseSource names another.
std::string& CourseSource();
// The texts of the course source named now, read again whenever it is another than the last time.
const CourseTexts& TextsOfCourse();

// The label a shared pack's menu sheet gives a picture ("Menu_SMenu\\btn_smenu_07" -> "所有程序", as a hint quotes
// it), "" when no sheet draws it.
std::string PictureLabel(const CourseTexts& texts, const std::string& stem);

} // namespace mkcourse
