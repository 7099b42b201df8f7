/*
 * Gathers the task texts of a folder's sheets into one map keyed by question id. Each line is
 * checked in full before it enters the map, and the first bad one stops the reading with sheet
 * name, line number and reason. The same map passes from sheet to sheet, which is how an id
 * repeated in another sheet is caught.
 */
#include "tools/mkcourse/task_sheet.h"

#include "tools/mkcourse/container.h"
#include "tools/mkcourse/sheet_lines.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace mkcourse {

namespace {

    constexpr int kFirstId = 1001;
    constexpr int kLastId = 1643;

    bool ReadChapter(std::string_view text, TaskText& task)
    {
        // "2.1" gives chapter 2, point 1; "2" has no dot and "0.1" no positive chapter, so both
        // are refused.
        size_t dot = text.find('.');
        return dot != std::string_view::npos && ReadSheetInt(text.substr(0, dot), task.chapter)
            && ReadSheetInt(text.substr(dot + 1), task.point) && task.chapter > 0 && task.point > 0;
    }

    // The reason a line cannot be taken, or "" with id and task filled in.
    std::string ReadLine(std::string_view line, const TaskTexts& texts, int& id, TaskText& task)
    {
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return "no tab between the id and the text";
        if (!ReadSheetInt(line.substr(0, tab), id) || id < kFirstId || id > kLastId)
            return "the id is not a question id from 1001 to 1643";
        // Holds the lines accepted so far, from earlier sheets too when the caller passes the same
        // map on.
        if (texts.count(id))
            return "question " + std::to_string(id) + " has a text already";
        std::string_view rest = line.substr(tab + 1);
        size_t second = rest.find('\t');
        if (second != std::string_view::npos && !ReadChapter(rest.substr(second + 1), task))
            return "the chapter is not written \"chapter.point\"";
        // Without a second tab the count is npos and the whole rest is the text; chapter and point
        // then stay 0.
        task.text = std::string(rest.substr(0, second));
        std::string gbk;
        if (task.text.empty())
            return "the text is empty";
        if (task.text.find_first_of("<>") != std::string::npos)
            return "the text holds '<' or '>', which end a catalogue field";
        // Only whether the conversion succeeds matters: its result is dropped and the text stays
        // UTF-8.
        if (!ToGbk(task.text, gbk))
            return "the text holds characters GBK cannot hold";
        return "";
    }

} // namespace

bool ReadTaskSheet(std::string_view text, const std::string& name, TaskTexts& texts, std::string* error)
{
    return ForEachSheetLine(text, [&](std::string_view line, int number) {
        int id = 0;
        TaskText task;
        std::string reason = ReadLine(line, texts, id, task);
        if (!reason.empty()) {
            if (error)
                *error = name + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
        // Lines accepted before a bad one remain in the caller's map; ReadTaskSheets discards its
        // map on failure.
        texts.emplace(id, std::move(task));
        return true;
    });
}

std::optional<TaskTexts> ReadTaskSheets(const std::string& folder, std::string* error)
{
    TaskTexts texts;
    for (const std::string& sheet : SheetFiles(folder))
        if (!ReadTaskSheet(ReadSheetFile(sheet), fs::path(sheet).filename().string(), texts, error))
            return std::nullopt;
    return texts;
}

} // namespace mkcourse
