#pragma once
// Task sheets: the Chinese task texts of the generated questions, written by the people who write the
// question classes, one sheet per range under course/tasks/ (UTF-8):
//
//   # Shut-down and log-off questions
//   1001	请使用“开始”菜单重新启动计算机。
//   1002	请使用“开始”菜单关闭计算机。	2.1
//
// A line is the question id, a tab and the task text; a second tab may follow with "chapter.point", the
// catalogue's chapter and knowledge point the question is listed under (the course's own chapters). Blank
// lines and lines starting with '#' are skipped. Every id appears once over all sheets.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mkcourse {

struct TaskText {
    std::string text; // UTF-8
    int chapter { 0 }; // 0: not given
    int point { 0 };
};

using TaskTexts = std::map<int, TaskText>;

// Adds the lines of one sheet (named name in messages) to texts; false with the reason ("1001.txt:3:
// ...") at the first bad line: no tab, an id outside 1001..1643, an id already given, an empty text, a
// text GBK cannot hold or a chapter that is not "n.m".
bool ReadTaskSheet(std::string_view text, const std::string& name, TaskTexts& texts, std::string* error);

// Every "*.txt" of folder, in name order; an empty set when the folder does not exist.
std::optional<TaskTexts> ReadTaskSheets(const std::string& folder, std::string* error);

} // namespace mkcourse
