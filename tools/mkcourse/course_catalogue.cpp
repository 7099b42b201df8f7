/*
 * Adds question lines to a course catalogue held as tagged text lines. A first pass over the lines
 * gathers the subject, the chapters, the knowledge points and the question ids already present.
 * Each id not yet listed then gets a line, under a knowledge point the catalogue knows or under
 * one made for its hundred of ids. Last, old and new question lines are sorted together and the
 * text is joined again with them in one block.
 */
#include "tools/mkcourse/course_catalogue.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace mkcourse {

namespace {

    constexpr const char* kGeneratedChapter = "操作练习";

    // The value of a tag "<name:value>" of line, "" when it has none.
    std::string Field(const std::string& line, const std::string& name)
    {
        // The opening bracket is part of the search, so "id" is not found inside "zjid" or "tmid".
        const std::string open = "<" + name + ":";
        size_t at = line.find(open);
        if (at == std::string::npos)
            return "";
        at += open.size();
        // Without a closing bracket find gives npos, and the value runs to the end of the line.
        return line.substr(at, line.find('>', at) - at);
    }

    // A missing tag counts as 0, since atoi gives 0 for an empty text.
    int Number(const std::string& line, const std::string& name) { return std::atoi(Field(line, name).c_str()); }

    bool Kind(const std::string& line, const char* type)
    {
        // Searching backwards from position 0 tests the start of the line alone, so a type tag
        // further in does not count.
        return line.rfind(std::string("<type:") + type + ">", 0) == 0;
    }

    std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        size_t from = 0;
        // A text ending in a line feed yields no extra empty line, while blank lines inside it are
        // kept.
        while (from < text.size()) {
            size_t end = text.find('\n', from);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(from, end - from);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
            from = end + 1;
        }
        return lines;
    }

    // The ids a generated knowledge point covers: point 1 gives "1001-1100", point 3 gives
    // "1201-1300".
    std::string Range(int point)
    {
        return std::to_string(1001 + (point - 1) * 100) + "-" + std::to_string(1000 + point * 100);
    }

} // namespace

std::string WithGeneratedEntries(const std::string& catalogue, const std::vector<int>& ids, const TaskTexts& texts,
    std::vector<std::string>* warnings)
{
    std::vector<std::string> lines = Lines(catalogue);
    int subject = 1;
    int lastChapter = 0;
    std::set<int> listed;
    std::map<std::pair<int, int>, std::string> points; // chapter, point -> description
    size_t afterPoints = 0; // the index after the last chapter or knowledge-point line
    size_t afterQuestions = 0; // the index after the last operation-question line
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // The subject is taken from the first line alone; without it the subject stays 1.
        if (Kind(line, "km") && i == 0)
            subject = Number(line, "id");
        if (Kind(line, "zj")) {
            lastChapter = std::max(lastChapter, Number(line, "zjid"));
            afterPoints = i + 1;
        } else if (Kind(line, "zsd")) {
            points[{ Number(line, "zjid"), Number(line, "id") }] = Field(line, "desc");
            afterPoints = i + 1;
        } else if (Kind(line, "tm")) {
            listed.insert(Number(line, "tmid"));
            afterQuestions = i + 1;
        }
    }
    // Matters for a catalogue without question lines: the new ones then go behind its chapters and
    // knowledge points instead of at index 0.
    afterQuestions = std::max(afterQuestions, afterPoints);

    // One above the highest chapter number in use, so the added chapter cannot fall together with
    // one of the course's.
    const int chapter = lastChapter + 1;
    const std::string km = "<kmid:" + std::to_string(subject) + ">";
    std::vector<std::string> newPoints;
    std::vector<std::string> questions;
    for (int id : ids) {
        if (listed.count(id))
            continue;
        auto found = texts.find(id);
        TaskText task = found != texts.end() ? found->second : TaskText {};
        if (task.text.empty()) {
            task.text = "请完成第" + std::to_string(id) + "题的操作。";
            if (warnings)
                warnings->push_back("question " + std::to_string(id) + " has no task text in course/tasks");
        }
        if (!points.count({ task.chapter, task.point })) {
            if (warnings)
                warnings->push_back("question " + std::to_string(id)
                    + " names no knowledge point of the catalogue in course/tasks: listed under \"" + kGeneratedChapter
                    + "\"");
            task.chapter = chapter;
            // The inverse of Range: 1100 gives 99 / 100 + 1 = 1, and 1101 gives 100 / 100 + 1 = 2.
            task.point = (id - 1001) / 100 + 1;
            // The new point is entered in points too, so the next id of the same hundred finds it
            // and adds no second line. The chapter line goes in once, ahead of the first new
            // point.
            if (!points.count({ task.chapter, task.point })) {
                points[{ task.chapter, task.point }] = Range(task.point);
                if (newPoints.empty())
                    newPoints.push_back(
                        "<type:zj>" + km + "<zjid:" + std::to_string(chapter) + "><name:" + kGeneratedChapter + ">");
                newPoints.push_back("<type:zsd>" + km + "<zjid:" + std::to_string(chapter)
                    + "><id:" + std::to_string(task.point) + "><require:1><desc:" + Range(task.point) + ">");
            }
        }
        questions.push_back("<type:tm><tmid:" + std::to_string(id) + "><leix:0>" + km
            + "<zjid:" + std::to_string(task.chapter) + "><zsdid:" + std::to_string(task.point)
            + "><diff:1><disabled:1><jifen:1><zsddesc:" + points[{ task.chapter, task.point }] + "><tmdesc:" + task.text
            + ">");
    }
    // Every operation question, written or generated, stands in the order of its chapter, knowledge point and
    // id, where the catalogue's first one stood: the unit list runs through each chapter and point in turn.
    size_t firstQuestion = afterQuestions;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Kind(lines[i], "tm")) {
            questions.push_back(lines[i]);
            firstQuestion = std::min(firstQuestion, i);
        }
    }
    // Compares numbers, not text: knowledge point 2 comes before 10, which a comparison of the
    // strings would turn round.
    auto order = [](const std::string& line) {
        return std::tuple { Number(line, "zjid"), Number(line, "zsdid"), Number(line, "tmid") };
    };
    std::stable_sort(questions.begin(), questions.end(),
        [&order](const std::string& a, const std::string& b) { return order(a) < order(b); });
    std::vector<std::string> ordered;
    // The indices are those of the old lines, and i runs one past the last so that lines can also
    // be added at the very end. With a subject, chapter and point line followed by questions 1001
    // and 1003, adding 1002 under that point puts the block 1001, 1002, 1003 at index 3.
    for (size_t i = 0; i <= lines.size(); ++i) {
        if (i == afterPoints)
            ordered.insert(ordered.end(), newPoints.begin(), newPoints.end());
        // Tested after afterPoints, so that when both indices are equal the new chapter and its
        // points stand before the questions.
        if (i == firstQuestion)
            ordered.insert(ordered.end(), questions.begin(), questions.end());
        // The old question lines are dropped here because the sorted block already holds them.
        if (i < lines.size() && !Kind(lines[i], "tm"))
            ordered.push_back(lines[i]);
    }
    lines = std::move(ordered);
    std::string text;
    // Each line ends in a bare line feed, also where the catalogue read had CRLF or no end on its
    // last line.
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace mkcourse
