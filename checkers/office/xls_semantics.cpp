/*
 * Turns the raw numbers of a parsed workbook into what a spreadsheet's object model reports: value
 * kinds, display formats, alignment, line, fill and colour constants, sizes in points, chart
 * types, pivot captions and dates. The public functions keep no state, so they can be called in
 * any order once the workbook has been read. Number formats take the longest path: a cell format
 * index leads to a format id, then to a stored or built-in code, which is either tested for date
 * letters and currency signs or rewritten for display. Stored codes outside the known range fall
 * back to a default constant.
 */
#include "checkers/office/xls_semantics.h"

#include "checkers/office/xls_formula.h"

#include <cmath>
#include <cstdio>
#include <string_view>

namespace office::xls {

namespace {

    // The default palette of colour indexes 8 to 63 (ColorIndex 1 to 56).
    constexpr std::uint32_t kDefaultPalette[56] = {
        0x000000,
        0xFFFFFF,
        0xFF0000,
        0x00FF00,
        0x0000FF,
        0xFFFF00,
        0xFF00FF,
        0x00FFFF,
        0x800000,
        0x008000,
        0x000080,
        0x808000,
        0x800080,
        0x008080,
        0xC0C0C0,
        0x808080,
        0x9999FF,
        0x993366,
        0xFFFFCC,
        0xCCFFFF,
        0x660066,
        0xFF8080,
        0x0066CC,
        0xCCCCFF,
        0x000080,
        0xFF00FF,
        0xFFFF00,
        0x00FFFF,
        0x800080,
        0x800000,
        0x008080,
        0x0000FF,
        0x00CCFF,
        0xCCFFFF,
        0xCCFFCC,
        0xFFFF99,
        0x99CCFF,
        0xFF99CC,
        0xCC99FF,
        0xFFCC99,
        0x3366FF,
        0x33CCCC,
        0x99CC00,
        0xFFCC00,
        0xFF9900,
        0xFF6600,
        0x666699,
        0x969696,
        0x003366,
        0x339966,
        0x003300,
        0x333300,
        0x993300,
        0x993366,
        0x333399,
        0x333333,
    };

    // The id is a search key and not an array position, because the ids have gaps: 22 is followed
    // by 27.
    struct BuiltInFormat {
        int id;
        const char* local;
    };

    // The built-in number formats that a file does not store, as the Chinese user interface shows them.
    constexpr BuiltInFormat kBuiltInFormats[] = {
        { 0, "G/通用格式" },
        { 1, "0" },
        { 2, "0.00" },
        { 3, "#,##0" },
        { 4, "#,##0.00" },
        { 5, "￥#,##0;￥-#,##0" },
        { 6, "￥#,##0;[红色]￥-#,##0" },
        { 7, "￥#,##0.00;￥-#,##0.00" },
        { 8, "￥#,##0.00;[红色]￥-#,##0.00" },
        { 9, "0%" },
        { 10, "0.00%" },
        { 11, "0.00E+00" },
        { 12, "# ?/?" },
        { 13, "# ?\?/?\?" },
        { 14, "yyyy-m-d" },
        { 15, "d-mmm-yy" },
        { 16, "d-mmm" },
        { 17, "mmm-yy" },
        { 18, "h:mm AM/PM" },
        { 19, "h:mm:ss AM/PM" },
        { 20, "h:mm" },
        { 21, "h:mm:ss" },
        { 22, "yyyy-m-d h:mm" },
        { 27, "yyyy年m月" },
        { 28, "m月d日" },
        { 29, "m月d日" },
        { 30, "m-d-yy" },
        { 31, "yyyy年m月d日" },
        { 32, "h时mm分" },
        { 33, "h时mm分ss秒" },
        { 34, "上午/下午h时mm分" },
        { 35, "上午/下午h时mm分ss秒" },
        { 36, "yyyy年m月" },
        { 37, "#,##0;-#,##0" },
        { 38, "#,##0;[红色]-#,##0" },
        { 39, "#,##0.00;-#,##0.00" },
        { 40, "#,##0.00;[红色]-#,##0.00" },
        { 45, "mm:ss" },
        { 46, "[h]:mm:ss" },
        { 47, "mm:ss.0" },
        { 48, "##0.0E+0" },
        { 49, "@" },
        { 50, "yyyy年m月" },
        { 51, "m月d日" },
        { 52, "yyyy年m月" },
        { 53, "m月d日" },
        { 54, "m月d日" },
        { 55, "上午/下午h时mm分" },
        { 56, "上午/下午h时mm分ss秒" },
        { 57, "yyyy年m月" },
        { 58, "m月d日" },
    };

    // These ranges must match the date and time rows of kBuiltInFormats. The gaps matter: 37 to 40
    // are amounts, 48 is scientific and 49 is text, so 39 gives false and 45 gives true.
    bool IsBuiltInDate(int id)
    {
        return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
    }

    // Points into book.cellFormats, so the result is valid only while that vector is unchanged. A
    // negative or too large index gives null, which both callers handle.
    const CellFormat* FormatOf(const Workbook& book, int xf)
    {
        return xf >= 0 && std::size_t(xf) < book.cellFormats.size() ? &book.cellFormats[std::size_t(xf)] : nullptr;
    }

    // The stored code of a number format; built-in ones the file does not store give their local form.
    std::string StoredCode(const Workbook& book, int id)
    {
        // A code stored in the file wins over the table, even for a built-in id.
        if (auto it = book.formats.find(id); it != book.formats.end())
            return it->second;
        for (const BuiltInFormat& format : kBuiltInFormats) {
            if (format.id == id)
                return format.local;
        }
        // An id found in neither place reads as a plain number in NumberKind and as G/通用格式 in
        // LocalCode.
        return "General";
    }

    // The letters of a format code that are not literal text, bracketed parts or fill and padding marks.
    std::string CodeLetters(std::string_view code)
    {
        std::string letters;
        for (std::size_t i = 0; i < code.size(); ++i) {
            char ch = code[i];
            // i moves to the closing quote and the loop steps past it. Without a closing quote the
            // rest of the code counts as literal text and the scan ends.
            if (ch == '"') {
                std::size_t end = code.find('"', i + 1);
                i = end == std::string_view::npos ? code.size() : end;
            } else if (ch == '\\' || ch == '_' || ch == '*') {
                // The character after one of these marks is never a field letter, so it is dropped
                // too: "0_d" leaves only "0".
                ++i;
            } else if (ch == '[') {
                std::size_t end = code.find(']', i + 1);
                std::string_view inside = code.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1);
                // "[h]" is kept so that elapsed time counts as time. "[Red]" has other letters and
                // is dropped, or its d would read as a day.
                if (inside.find_first_not_of("hHmMsS") == std::string_view::npos)
                    letters += inside; // elapsed time
                i = end == std::string_view::npos ? code.size() : end;
            } else {
                letters += ch;
            }
        }
        return letters;
    }

    bool IsDateCode(std::string_view code)
    {
        std::string letters = CodeLetters(code);
        if (letters == "General")
            return false;
        // One such letter is enough, because CodeLetters has already removed quoted text and
        // colour names.
        return letters.find_first_of("yYmMdDhHsS") != std::string::npos;
    }

    // Searches the raw code, unlike IsDateCode, because a currency sign can stand inside quotes or
    // brackets that CodeLetters would drop. The symbols are strings and not characters, as most of
    // them take more than one byte in UTF-8.
    bool IsCurrencyCode(std::string_view code)
    {
        for (std::string_view symbol : { "$", "￥", "¥", "€", "£" }) {
            if (code.find(symbol) != std::string_view::npos)
                return true;
        }
        return false;
    }

    // "[$￥-804]" gives "￥", "[$-804]" nothing; other bracketed parts stay, colour names in Chinese.
    std::string LocalBracket(std::string_view inside)
    {
        // Keeps what lies between the dollar sign and the hyphen. In "$-804" the hyphen is at 1,
        // so the length is 1 - 1 = 0; without a hyphen everything after the dollar sign is kept.
        if (!inside.empty() && inside[0] == '$')
            return std::string(inside.substr(
                1, inside.find('-') == std::string_view::npos ? std::string_view::npos : inside.find('-') - 1));
        static constexpr std::pair<std::string_view, std::string_view> kColours[] = {
            { "Red", "红色" },
            { "Black", "黑色" },
            { "Blue", "蓝色" },
            { "Green", "绿色" },
            { "White", "白色" },
            { "Yellow", "黄色" },
            { "Magenta", "洋红" },
            { "Cyan", "青色" },
        };
        for (auto [english, chinese] : kColours) {
            // Case is ignored, so "[RED]" also gives "[红色]". The sizes are compared first because
            // std::equal reads as many characters of english as inside has.
            if (inside.size() == english.size()
                && std::equal(inside.begin(), inside.end(), english.begin(), [](char a, char b) {
                       return std::tolower(static_cast<unsigned char>(a))
                           == std::tolower(static_cast<unsigned char>(b));
                   }))
                return "[" + std::string(chinese) + "]";
        }
        // Conditions such as "[>=100]" and elapsed time such as "[h]" keep their brackets and
        // text.
        return "[" + std::string(inside) + "]";
    }

    // Copies the code in one pass and drops the marks around literal text, while brackets go
    // through LocalBracket. The _ and * marks stay. For example, "[$￥-804]#,##0" gives "￥#,##0".
    std::string LocalCode(std::string_view code)
    {
        // Only a code that is General as a whole is renamed; within a longer code the word is
        // copied as it stands.
        if (code == "General" || code == "GENERAL")
            return "G/通用格式";
        std::string local;
        for (std::size_t i = 0; i < code.size(); ++i) {
            char ch = code[i];
            if (ch == '"') {
                std::size_t end = code.find('"', i + 1);
                if (end == std::string_view::npos)
                    end = code.size();
                local += code.substr(i + 1, end - i - 1);
                i = end;
            } else if (ch == '\\' && i + 1 < code.size()) {
                local += code[++i];
            } else if (ch == '[') {
                std::size_t end = code.find(']', i + 1);
                // An unclosed bracket is copied as it stands together with the rest of the code.
                if (end == std::string_view::npos) {
                    local += code.substr(i);
                    break;
                }
                local += LocalBracket(code.substr(i + 1, end - i - 1));
                i = end;
            } else {
                local += ch;
            }
        }
        return local;
    }

    // Counts years from 1 March, so that a leap day comes last in its year, in eras of 400 years
    // or 146097 days. For days = 0 the shifted count is 719468, era 4, dayOfEra 135080, yearOfEra
    // 369, dayOfYear 306 and mp 10, which gives 1970-01-01.
    void CivilFromDays(long long days, int& year, int& month, int& day)
    {
        // days since 1970-01-01 to a proleptic Gregorian date
        days += 719468;
        // Subtracting 146096 makes the division round down for negative counts as well.
        long long era = (days >= 0 ? days : days - 146096) / 146097;
        long long dayOfEra = days - era * 146097;
        long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        // mp numbers the months from March as 0, so 10 and 11 are January and February, which
        // belong to the next calendar year.
        long long mp = (5 * dayOfYear + 2) / 153;
        day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
        month = int(mp < 10 ? mp + 3 : mp - 9);
        year = int(yearOfEra + era * 400 + (month <= 2));
    }

    // A part of the name is enough, so "仿宋_GB2312" matches. Upper and lower case count as
    // different.
    bool IsCjkFont(std::string_view name)
    {
        for (std::string_view cjk :
            { "宋体", "黑体", "仿宋", "楷体", "隶书", "幼圆", "SimSun", "SimHei", "NSimSun", "FangSong", "KaiTi" }) {
            if (name.find(cjk) != std::string_view::npos)
                return true;
        }
        return false;
    }

    // The maximum digit width in pixels (96 dpi) of the normal font: half the em of the CJK fonts, whose
    // digits are half-width; about 0.55 em for the Latin sans fonts.
    int MaxDigitWidth(const Workbook& book)
    {
        // Font 0 is the normal font. Without any font, 240 twips are assumed: 12 points, an em of
        // 16 pixels and a digit width of 8.
        Font font = book.fonts.empty() ? Font { "宋体", 240, 400, 0x7FFF } : book.fonts[0];
        double em = font.heightTwips / 20.0 * 96 / 72;
        double width = IsCjkFont(font.name) ? em / 2 : em * 0.55;
        return std::max(1, int(width + 0.5));
    }

} // namespace

// Date is tested before currency, so a code with both a date letter and a currency sign is a date.
// An index without a cell format gives Number.
ValueKind NumberKind(const Workbook& book, int xf)
{
    const CellFormat* format = FormatOf(book, xf);
    if (!format)
        return ValueKind::Number;
    // The id alone decides only while the file stores no code for it; a stored code for id 14 is
    // judged by its letters below.
    if (!book.formats.contains(format->format) && IsBuiltInDate(format->format))
        return ValueKind::Date;
    std::string code = StoredCode(book, format->format);
    if (IsDateCode(code))
        return ValueKind::Date;
    // Ids 5 to 8 count as currency whatever sign a stored code for them shows.
    if (format->format >= 5 && format->format <= 8)
        return ValueKind::Currency;
    return IsCurrencyCode(code) ? ValueKind::Currency : ValueKind::Number;
}

// An unknown cell format is shown as id 0. Built-in codes are local already and pass through
// LocalCode unchanged.
std::string NumberFormatLocal(const Workbook& book, int xf)
{
    const CellFormat* format = FormatOf(book, xf);
    return LocalCode(StoredCode(book, format ? format->format : 0));
}

int HorizontalAlignment(int stored)
{
    switch (stored) {
    case 1:
        return kAlignLeft;
    case 2:
        return kAlignCenter;
    case 3:
        return kAlignRight;
    case 4:
        return 5; // fill
    case 5:
        return -4130; // justify
    case 6:
        return kHAlignCenterAcrossSelection;
    case 7:
        return -4117; // distributed
    default:
        return kHAlignGeneral;
    }
}

int VerticalAlignment(int stored)
{
    switch (stored) {
    case 0:
        return kAlignTop;
    case 1:
        return kAlignCenter;
    case 3:
        return -4130;
    case 4:
        return -4117;
    default:
        // Stored 2 is bottom and shares this branch with unknown values.
        return kAlignBottom;
    }
}

// One stored code holds both dash pattern and weight, which the model reports apart: 3 is a thin
// dash, 8 the same dash at medium weight.
LineFormat BorderLine(int storedStyle)
{
    constexpr int kThin = 2, kMedium = -4138, kThick = 4, kHairline = 1;
    constexpr int kContinuous = 1, kDash = -4115, kDot = -4118, kDouble = -4119, kDashDot = 4, kDashDotDot = 5;
    switch (storedStyle) {
    case 1:
        return { kContinuous, kThin };
    case 2:
        return { kContinuous, kMedium };
    case 3:
        return { kDash, kThin };
    case 4:
        return { kDot, kThin };
    case 5:
        return { kContinuous, kThick };
    case 6:
        return { kDouble, kThick };
    case 7:
        return { kContinuous, kHairline };
    case 8:
        return { kDash, kMedium };
    case 9:
        return { kDashDot, kThin };
    case 10:
        return { kDashDot, kMedium };
    case 11:
        return { kDashDotDot, kThin };
    case 12:
        return { kDashDotDot, kMedium };
    case 13:
        return { 13, kMedium }; // slanted dash-dot
    default:
        return { kNone, kThin };
    }
}

int FillPattern(int storedPattern)
{
    // The stored pattern is the array position, so the order must not change. From 9 to 18 the two
    // numbers are equal.
    static constexpr int kPatterns[]
        = { kNone, 1, -4125, -4126, -4124, -4128, -4166, -4121, -4162, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18 };
    if (storedPattern >= 0 && std::size_t(storedPattern) < std::size(kPatterns))
        return kPatterns[storedPattern];
    return kNone;
}

int ColorIndex(const Workbook& book, int stored)
{
    // The first eight codes never consult the palette: 2 gives 3.
    if (stored >= 0 && stored < 8)
        return stored + 1;
    if (stored < 8 || stored > 63)
        return kAutomatic;
    std::size_t entry = std::size_t(stored - 8);
    // Without a palette entry the position itself is the answer: 10 gives 3.
    if (entry >= book.palette.size())
        return stored - 7;
    std::uint32_t rgb = book.palette[entry];
    // The first match wins where the default palette repeats a colour: stored 33 with 0xFF00FF
    // gives 7, not 26.
    for (std::size_t i = 0; i < std::size(kDefaultPalette); ++i) {
        if (kDefaultPalette[i] == rgb)
            return int(i) + 1;
    }
    return stored - 7;
}

// A twip is a twentieth of a point, so 285 twips are 14.25 points.
double RowHeightPoints(const Sheet& sheet, int row)
{
    auto it = sheet.rows.find(row);
    int twips = it != sheet.rows.end() ? it->second.heightTwips : sheet.defaultRowHeightTwips;
    return twips / 20.0;
}

double ColumnWidthPoints(const Workbook& book, const Sheet& sheet, int column)
{
    int digit = MaxDigitWidth(book);
    const ColumnInfo* info = nullptr;
    // The loop does not stop at the first hit, so the last of several overlapping records wins.
    for (const ColumnInfo& candidate : sheet.columns) {
        if (column >= candidate.first && column <= candidate.last)
            info = &candidate;
    }
    int pixels;
    // A column record comes before the sheet's standard width, and that before the default in
    // characters. Stored widths are in 1/256 of a character: 2304 is 9 characters, or 72 pixels
    // with 8-pixel digits.
    if (info) {
        if (info->hidden)
            return 0;
        pixels = int(info->width / 256.0 * digit + 0.5);
    } else if (sheet.standardWidth) {
        pixels = int(*sheet.standardWidth / 256.0 * digit + 0.5);
    } else {
        // the default width in characters, padding added and rounded up to a multiple of 8 pixels
        pixels = (sheet.defaultColumnWidthChars * digit + 5 + 7) / 8 * 8;
    }
    // A pixel is 0.75 points at 96 dpi. A default of 8 characters of 8 pixels plus 5 is 69,
    // rounded up to 72 pixels, hence 54 points.
    return pixels * 0.75;
}

int ChartType(const Chart& chart)
{
    constexpr int kUnknown = -4111; // xlCombination: nothing the checks accept
    switch (chart.group) {
    case Chart::Group::Bar: {
        // percent is tested first, because a percent chart can have stacked set as well and would
        // otherwise count as merely stacked.
        int variant = chart.percent ? 2 : chart.stacked ? 1 : 0;
        if (chart.threeD) {
            if (!chart.clustered3D && variant == 0)
                return chart.transposed ? kUnknown : -4100; // xl3DColumn
            return (chart.transposed ? 60 : 54) + variant; // xl3DBarClustered, xl3DColumnClustered ...
        }
        return (chart.transposed ? 57 : 51) + variant; // xlBarClustered, xlColumnClustered ...
    }
    case Chart::Group::Line: {
        if (chart.threeD)
            return -4101; // xl3DLine
        bool markers = false;
        for (const ChartSeries& series : chart.series)
            markers = markers || series.markers;
        // One series with markers makes the whole chart a marker type: 65, 66 or 67. Without
        // markers the results are 4, 63 and 64.
        int variant = chart.percent ? 2 : chart.stacked ? 1 : 0;
        return markers ? 65 + variant
                       : (variant == 0 ? 4 : 62 + variant); // xlLineMarkers ..., xlLine, xlLineStacked ...
    }
    case Chart::Group::Pie:
        return chart.threeD ? -4102 : 5;
    case Chart::Group::Area:
        return chart.threeD ? -4098 : 1;
    case Chart::Group::Scatter:
        return -4169;
    default:
        return kUnknown;
    }
}

int LegendPosition(const Chart& chart, bool fromOtherProgram)
{
    constexpr int kBottom = -4107, kCorner = 2, kTop = -4160, kRight = -4152, kLeft = -4131, kCustom = -4161;
    constexpr int kChartUnits = 4000, kNear = kChartUnits / 10;
    switch (chart.legendType) {
    case 0:
        return kBottom;
    case 1:
        return kCorner;
    case 2:
        return kTop;
    case 3:
        return kRight;
    case 4:
        return kLeft;
    default: {
        // A legend at x 3300 with width 500 ends at 3800, beyond 4000 - 400, so with y at most 400
        // it counts as the corner.
        bool topRight = chart.legendY <= kNear && chart.legendX + chart.legendWidth >= kChartUnits - kNear;
        return fromOtherProgram && topRight ? kCorner : kCustom;
    }
    }
}

std::string PivotDataCaption(const PivotDataField& field, const std::string& fieldName)
{
    static constexpr const char* kCaptions[] = { "求和项:", "计数项:", "平均值项:", "最大值项:", "最小值项:", "乘积项:",
        "计数项:", "标准偏差项:", "标准偏差项:", "方差项:", "方差项:" };
    // A function number outside the table gives the field name without a prefix.
    std::string generated
        = (field.function >= 0 && std::size_t(field.function) < std::size(kCaptions) ? kCaptions[field.function] : "")
        + fieldName;
    if (!field.name)
        return generated;
    // another program's generated caption: "<function> - <field>"
    static constexpr std::string_view kOtherFunctions[] = { "Sum", "Count", "Average", "Max", "Min", "Product", "StDev",
        "StDevP", "Var", "VarP", "求和", "计数", "平均值", "最大值", "最小值", "乘积", "标准偏差", "方差" };
    const std::string& name = *field.name;
    for (std::string_view function : kOtherFunctions) {
        // A match is treated as if no name were given. The result follows field.function and not
        // the word that matched.
        if (name == std::string(function) + " - " + fieldName)
            return generated;
    }
    return name;
}

bool IsDateSerial(double serial)
{
    // 2958466 is 10000-01-01; a NaN fails both comparisons
    return serial >= 0 && serial < 2958466;
}

DateTime SerialToDate(double serial, bool dates1904)
{
    // Moves the serial to the 1900 system before the range check, as the 1904 system starts 1462
    // days later.
    if (dates1904)
        serial += 1462;
    // Every field is then 0, which is no real date, so DateText checks the range before calling.
    if (!IsDateSerial(serial))
        return {};
    long long days = (long long)std::floor(serial);
    long long seconds = std::llround((serial - double(days)) * 86400);
    // 0.999999 of a day rounds to 86400 seconds; without the carry it would show as hour 24.
    if (seconds >= 86400) {
        ++days;
        seconds -= 86400;
    }
    // 25569 is the serial of 1970-01-01. Small serials get one day more: 1 gives 1900-01-01 and 59
    // gives 1900-02-28, while 61 needs no correction for 1900-03-01.
    DateTime date {};
    // day 0 is 1899-12-30 for every serial after the fictitious 29 February 1900
    CivilFromDays(days - 25569 + (days < 61 && days > 0 ? 1 : 0), date.year, date.month, date.day);
    date.hour = int(seconds / 3600);
    date.minute = int(seconds / 60 % 60);
    date.second = int(seconds % 60);
    return date;
}

std::string DateText(double serial, bool dates1904)
{
    // The offset is added only for this check. SerialToDate gets the original serial, since it
    // adds the offset itself.
    if (!IsDateSerial(dates1904 ? serial + 1462 : serial))
        return NumberText(serial);
    DateTime date = SerialToDate(serial, dates1904);
    char text[64];
    if (date.hour == 0 && date.minute == 0 && date.second == 0)
        std::snprintf(text, sizeof text, "%d-%d-%d", date.year, date.month, date.day);
    else
        std::snprintf(text, sizeof text, "%d-%d-%d %d:%02d:%02d", date.year, date.month, date.day, date.hour,
            date.minute, date.second);
    return text;
}

} // namespace office::xls
