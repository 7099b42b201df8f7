#include "tools/mkcourse/task_sheet.h"

#include "tools/mkcourse/container.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace mkcourse {

namespace {

    constexpr int kFirstId = 1001;
    constexpr int kLastId = 1643;

    bool ReadInt(std::string_view text, int& value)
    {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        return ec == std::errc() && end == text.data() + text.size();
    }

    bool ReadChapter(std::string_view text, TaskText& task)
    {
        size_t dot = text.find('.');
        return dot != std::string_view::npos && ReadInt(text.substr(0, dot), task.chapter)
            && ReadInt(text.substr(dot + 1), task.point) && task.chapter > 0 && task.point > 0;
    }

    // The reason a line cannot be taken, or "" with id and task filled in.
    std::string ReadLine(std::string_view line, const TaskTexts& texts, int& id, TaskText& task)
    {
        size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return "no tab between the id and the text";
        if (!ReadInt(line.substr(0, tab), id) || id < kFirstId || id > kLastId)
            return "the id is not a question id from 1001 to 1643";
        if (texts.count(id))
            return "question " + std::to_string(id) + " has a text already";
        std::string_view rest = line.substr(tab + 1);
        size_t second = rest.find('\t');
        if (second != std::string_view::npos && !ReadChapter(rest.substr(second + 1), task))
            return "the chapter is not written \"chapter.point\"";
        task.text = std::string(rest.substr(0, second));
        std::string gbk;
        if (task.text.empty())
            return "the text is empty";
        if (task.text.find_first_of("<>") != std::string::npos)
            return "the text holds '<' or '>', which end a catalogue field";
        if (!ToGbk(task.text, gbk))
            return "the text holds characters GBK cannot hold";
        return "";
    }

} // namespace

bool ReadTaskSheet(std::string_view text, const std::string& name, TaskTexts& texts, std::string* error)
{
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (number == 1 && line.substr(0, 3) == "\xEF\xBB\xBF")
            line.remove_prefix(3);
        if (line.empty() || line.front() == '#')
            continue;
        int id = 0;
        TaskText task;
        std::string reason = ReadLine(line, texts, id, task);
        if (!reason.empty()) {
            if (error)
                *error = name + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
        texts.emplace(id, std::move(task));
    }
    return true;
}

std::optional<TaskTexts> ReadTaskSheets(const std::string& folder, std::string* error)
{
    TaskTexts texts;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return texts;
    std::vector<fs::path> sheets;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            sheets.push_back(entry.path());
    std::sort(sheets.begin(), sheets.end());
    for (const fs::path& sheet : sheets) {
        std::ifstream in(sheet, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!ReadTaskSheet(text, sheet.filename().string(), texts, error))
            return std::nullopt;
    }
    return texts;
}

} // namespace mkcourse
