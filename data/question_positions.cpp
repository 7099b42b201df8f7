// The question positions "db\tmpos.dat": one line "id:x,y" a question, the offset the demonstration adds
// to its coordinates. A line without ':' or ',' and an id without a record are skipped.

#include "data/course_records.h"
#include "data/globals.h"
#include "platform/base/files.h"
#include "state/globals.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

int DecimalOf(const std::string& text, size_t at) { return int(std::strtol(text.c_str() + at, nullptr, 10)); }

void ApplyPosition(const std::string& line)
{
    size_t colon = line.find(':');
    size_t comma = line.find(',');
    if (colon == std::string::npos || comma == std::string::npos)
        return;
    int id = DecimalOf(line, 0);
    for (CTM* tm : g_tmList) {
        if (tm->m_nId == id) {
            tm->m_posX = DecimalOf(line, colon + 1);
            tm->m_posY = DecimalOf(line, comma + 1);
            return;
        }
    }
}

} // namespace

void Globals::loadTMPos()
{
    std::optional<std::string> text = ReadWholeFile((g_appPath + "\\db\\tmpos.dat").view());
    if (!text)
        return;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = std::min(text->find('\n', start), text->size());
        // A zero byte ends the line, as it ends the C string the line is read into.
        std::string line = text->substr(start, end - start);
        ApplyPosition(line.substr(0, line.find('\0')));
        start = end + 1;
    }
}
