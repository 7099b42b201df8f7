/*
 * Reads the numbered keys of a step file into step records and takes apart the small formats
 * inside their values. ParseStepFile goes through the steps in order, asks CourseSection for each
 * key and has ParseHintLine read the hint lines. It stores the focus value as plain text;
 * ParseFocusSpec turns such text into figures in a separate call. The parsing helpers report
 * malformed input as nullopt, and their callers decide whether to skip the piece or keep an empty
 * one.
 */
#include "engine/step_file.h"

#include "engine/question_factory.h"
#include "platform/base/gbk.h"
#include "platform/base/profile.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Values are read as into a buffer of 1023 bytes.
constexpr size_t kValueBytes = 1022;
constexpr size_t kMaxFigureText = 255;

class CourseSection {
public:
    explicit CourseSection(std::string_view gbkText)
        : m_document(gbkText)
    {
    }

    // The value of a key, "" when it is missing.
    std::string Text(const char* format, int n, int k = 0) const
    {
        char key[256];
        FormatBounded(key, format, n, k);
        std::optional<std::string> value = m_document.Get("Course", key);
        // Callers cannot tell a missing key from an empty value; ParseStepFile treats both alike,
        // for instance as the end of the steps.
        return value ? TruncateToGbkBytes(*value, kValueBytes) : std::string();
    }

    // The value as the profile functions read a number: decimal, or hexadecimal after "0x"; 0 when it
    // holds none, the default when the key is missing or empty.
    int Number(const char* format, int n) const
    {
        std::string text = Text(format, n);
        if (text.empty())
            return 0;
        // The base is chosen by hand so that a leading zero does not mean octal: "010" is 10 and
        // "0x1F" is 31. Text after the digits is ignored.
        bool hex = text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
        return int(std::strtol(text.c_str() + (hex ? 2 : 0), nullptr, hex ? 16 : 10));
    }

private:
    IniDocument m_document;
};

POINT ParsePoint(const std::string& text)
{
    POINT pt {};
    int x = 0;
    int y = 0;
    // Only the numbers actually read are taken over: "120" gives the point 120, 0.
    int read = std::sscanf(text.c_str(), "%d,%d", &x, &y);
    if (read >= 1)
        pt.x = x;
    if (read >= 2)
        pt.y = y;
    return pt;
}

// "(r,g,b)" at the start of text; nullopt when it is not there.
std::optional<COLORREF> ParseColor(std::string_view text)
{
    std::string copy(text);
    int r = 0;
    int g = 0;
    int b = 0;
    // The result counts the numbers only, so a missing closing parenthesis goes unnoticed here;
    // ParseFigure and ParseHintLine look for it themselves.
    if (std::sscanf(copy.c_str(), "(%d,%d,%d)", &r, &g, &b) != 3)
        return std::nullopt;
    // Only the low byte of each part counts, so 256 becomes 0 and -1 becomes 255. (0,0,255) gives
    // 0xFF0000.
    return COLORREF(r & 0xFF) | COLORREF(g & 0xFF) << 8 | COLORREF(b & 0xFF) << 16;
}

// A whole decimal number, spaces around it allowed.
std::optional<int> ParseInt(std::string_view text)
{
    std::string copy(text);
    char* end = nullptr;
    long value = std::strtol(copy.c_str(), &end, 10);
    if (end == copy.c_str())
        return std::nullopt;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end != '\0')
        return std::nullopt;
    return int(value);
}

// The result has at least one part, even for empty text, so ParseFigure may call front()
// unchecked. Empty parts are kept, and the parts point into text, which must outlive them.
std::vector<std::string_view> SplitCommas(std::string_view text)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return parts;
        start = comma + 1;
    }
}

// The text between an opening bracket and its closing one.
std::optional<FigureSpec> ParseFigure(std::string_view body)
{
    if (body.size() > kMaxFigureText)
        return std::nullopt;
    std::optional<COLORREF> color = ParseColor(body);
    size_t paren = body.find(')');
    // The search starts at the parenthesis because the colour has commas of its own.
    size_t comma = paren == std::string_view::npos ? paren : body.find(',', paren);
    if (!color || comma == std::string_view::npos)
        return std::nullopt;
    std::vector<std::string_view> parts = SplitCommas(body.substr(comma + 1));
    std::optional<int> count = ParseInt(parts.front());
    if (!count || *count < 2)
        return std::nullopt;
    // An odd count drops its last value: 6 needs six values for three points, 5 needs four for two
    // points.
    int needed = *count == 4 ? 4 : *count / 2 * 2;
    // One part is the count itself. Checking before the loop keeps the index below within parts,
    // however large the count; surplus values are ignored.
    if (int(parts.size()) - 1 < needed)
        return std::nullopt;
    std::vector<int> values;
    for (int i = 1; i <= needed; ++i) {
        std::optional<int> value = ParseInt(parts[size_t(i)]);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    FigureSpec figure;
    figure.color = *color;
    figure.rectangle = *count == 4;
    if (figure.rectangle) {
        figure.rect = RECT { values[0], values[1], values[2], values[3] };
        return figure;
    }
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        figure.points.push_back(POINT { values[i], values[i + 1] });
    return figure;
}

} // namespace

std::optional<HintLineSpec> ParseHintLine(std::string_view value)
{
    std::optional<COLORREF> color = ParseColor(value);
    size_t paren = value.find(')');
    size_t comma = paren == std::string_view::npos ? paren : value.find(',', paren);
    if (!color || comma == std::string_view::npos)
        return std::nullopt;
    // Later commas belong to the text: "(255,0,0),Open, then save" gives "Open, then save".
    // Nothing after the comma is accepted as empty text.
    return HintLineSpec { *color, CString(value.substr(comma + 1)) };
}

std::vector<FigureSpec> ParseFocusSpec(std::string_view value)
{
    std::vector<FigureSpec> figures;
    size_t from = 0;
    while (true) {
        size_t open = value.find('<', from);
        if (open == std::string_view::npos)
            break;
        size_t close = value.find('>', open);
        if (close == std::string_view::npos)
            break;
        // A malformed figure is passed over and the search goes on behind its bracket, while a
        // missing closing bracket ends it.
        if (std::optional<FigureSpec> figure = ParseFigure(value.substr(open + 1, close - open - 1)))
            figures.push_back(std::move(*figure));
        from = close;
    }
    return figures;
}

std::vector<StepSpec> ParseStepFile(std::string_view gbkText, const std::function<bool(const CString&)>& hasImage)
{
    CourseSection course(gbkText);
    std::vector<StepSpec> steps;
    for (int n = 1; n <= kMaxSteps; ++n) {
        StepSpec step;
        step.back = course.Text("backG_%d", n);
        // A gap ends the reading: with backG_1 and backG_3 but no backG_2, only step 1 is
        // returned. So step n is always at index n - 1. hasImage must be callable, as an empty
        // std::function throws when called.
        if (step.back.IsEmpty() || !hasImage(step.back))
            break;
        if (std::string pos = course.Text("BGPos_%d", n); !pos.empty())
            step.ptBack = ParsePoint(pos);
        step.vice = course.Text("ViceG_%d", n);
        if (std::string pos = course.Text("VGPos_%d", n); !step.vice.IsEmpty() && !pos.empty())
            step.ptVice = ParsePoint(pos);
        step.focus = course.Text("focus_%d", n);
        std::string box = course.Text("TISHI_%d", n);
        // Fields the value does not reach keep their 0: "10,20" sets the position and leaves width
        // and height 0.
        std::sscanf(box.c_str(), "%d,%d,%d,%d", &step.boxX, &step.boxY, &step.boxWidth, &step.boxHeight);
        step.trans = course.Number("TISHI_%d_TRANS", n);
        // A zero or negative count makes no lines, as the loop below then never runs.
        int lineCount = std::min(course.Number("TISHI_%d_LC", n), kMaxHintLines);
        for (int k = 1; k <= lineCount; ++k)
            step.lines.push_back(ParseHintLine(course.Text("TISHI_%d_LINE_%d", n, k)).value_or(HintLineSpec {}));
        steps.push_back(std::move(step));
    }
    return steps;
}
