// Every class's screens read as the learner sees them: each class is walked along its path with the step hints
// shown, and at each step the words its hint quotes must be legible inside the hint's frame, no other label may
// share the frame, the hint's own box must leave it clear, and every pop-up menu the way opens must lie on the
// screen. The reading knows nothing of where the course builder drew anything: it looks at the pixels.
//
// Each shard writes what it read to the build folder (screen-reading-<shard>.txt: per class, the frames read,
// those failed and why, and those with no words to read, by the row that acts there). With STUDIO_CONTACT_SHEETS
// set to a folder, it also writes there, for a person to look at, each class's contact sheet (<id>.png: a row a
// step, the step as shown with its hint's frame, what the way on opens, and the step it leads to) and each of
// those pictures alone (<id>-<step>.png, <id>-<step>-menu.png, <id>-<step>-act.png); STUDIO_CLASSES (ids separated
// by commas) limits a run to those classes.

#include "engine/question_factory.h"
#include "engine/rule_book.h"
#include "engine/step_file.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_config.h"
#include "platform/gfx/gdi_objects.h"
#include "tests/engine/bank_runner.h"
#include "tests/questions/built_course.h"
#include "tests/questions/screen_reading.h"
#include "tests/shell/shell_harness.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/screen_sheet.h"
#include "tools/mkcourse/workbench.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace {

using namespace enginetest;
using screenreading::FrameReading;

// Frames that do not read, each with its reason: a target with no words of its own that the hint still quotes.
struct Unreadable {
    int id;
    int step;
    const char* reason;
};
const std::vector<Unreadable> kUnreadable = {
    { 1015, 1, "the Quick Launch toolbar shows its buttons' icons alone; the hint names it 快速启动" },
    { 1016, 3, "the Links toolbar's title was hidden on step 2: it shows its links' icons alone" },
    { 1052, 3, "the rename box holds the name being replaced: it has no caption to read" },
    { 1156, 2,
        "the class's rename box is one line high and narrower than 新建文件夹: the name wraps, the box shows its last "
        "line" },
    { 1387, 5, "the icons to choose from in Change Icon have no names" },
    { 1449, 10, "the line widths under the tool box are lines, with no words" },
    { 1518, 10, "the equation editor's template buttons show pictures of their boxes alone, wider than a tool" },
    { 1556, 3,
        "the paragraph is drawn at the document's own 31-pixel letters, larger than any face the reading draws" },
    { 1561, 1, "the row takes a press anywhere on the desktop beside its icons: there is no one place to frame" },
    { 1564, 13, "the pasted picture on the canvas has no words" },
    { 1570, 12, "the pasted part of the picture has no words" },
    { 1609, 10, "the icons to choose from in Change Icon have no names" },
    { 1628, 1, "the tool box's tools are pictures; the class's hot-spot is a button's size and takes in the canvas" },
    { 1628, 7, "the pasted picture on the canvas has no words" },
    { 1629, 1, "the tool box's tools are pictures; the class's hot-spot is a button's size and takes in the canvas" },
    { 1629, 4, "the tool box's tools are pictures; the class's hot-spot is a button's size and takes in the canvas" },
    { 1629, 5, "the fill styles under the tool box are pictures of a rectangle, with no words" },
    { 1629, 8, "the tool box's tools are pictures; the class's hot-spot is a button's size and takes in the canvas" },
    { 1629, 12, "the tool box's tools are pictures; the class's hot-spot is a button's size and takes in the canvas" },
    { 1631, 6, "the tool box's tools are pictures; the class's hot-spot is a button's size and takes in the canvas" },
};

const Unreadable* UnreadableEntry(int id, int step)
{
    auto entry = std::find_if(
        kUnreadable.begin(), kUnreadable.end(), [&](const Unreadable& u) { return u.id == id && u.step == step; });
    return entry == kUnreadable.end() ? nullptr : &*entry;
}

const mkcourse::ScreenSheets& Sheets()
{
    static const mkcourse::ScreenSheets sheets = [] {
        std::string error;
        std::optional<mkcourse::ScreenSheets> read = mkcourse::ReadScreenSheets(STUDIO_COURSE_DIR "/screens", &error);
        EXPECT_TRUE(read) << error;
        return read.value_or(mkcourse::ScreenSheets {});
    }();
    return sheets;
}

std::string WithoutAccessKey(std::string label)
{
    // "显示时钟(K)", "属性(&R)...": the words before the access key.
    for (const char* cut : { "(&", "(" })
        if (size_t at = label.find(cut); at != std::string::npos && at > 0 && label.back() == ')')
            label.erase(at);
    while (!label.empty() && (label.back() == '.' || label.back() == ' '))
        label.pop_back();
    return label;
}

// The words the step's screen may show: its sheet's labels and entries, and what every hint of the question quotes.
std::vector<std::string> LabelsOf(int id, int step, const CFrameMgr& question)
{
    std::set<std::string> labels;
    for (const mkcourse::ScreenItem* item : Sheets().ItemsOf(id, step)) {
        if (item->kind == mkcourse::ScreenKind::Hint || item->kind == mkcourse::ScreenKind::Name)
            continue;
        for (std::string entry : item->Entries()) {
            if (!entry.empty() && entry.front() == '*')
                entry.erase(0, 1);
            if (size_t tilde = entry.find('~'); tilde != std::string::npos)
                entry.erase(tilde);
            if (size_t tab = entry.find('\t'); tab != std::string::npos)
                entry.erase(tab);
            labels.insert(WithoutAccessKey(entry));
        }
    }
    for (int s = 1; s <= question.StepCount(); ++s)
        for (const CHelpLine* line : question.StepInfo(s)->m_help.m_lines)
            labels.insert(screenreading::QuotedTarget(line->m_strText.GetString()));
    std::vector<std::string> kept;
    for (const std::string& label : labels)
        if (label.size() >= 4) // two characters at least: one alone is found anywhere
            kept.push_back(label);
    return kept;
}

// The hint's frames of a step, on its window.
std::vector<RECT> FramesOf(const CFrameInfo& step)
{
    std::vector<RECT> frames;
    for (const FigureSpec& figure : ParseFocusSpec(step.m_strFocus.GetString()))
        if (figure.rectangle)
            frames.push_back(figure.rect);
    return frames;
}

void DrawFrame(Bitmap& screen, const RECT& r, COLORREF colour)
{
    for (LONG y = r.top - 1; y <= r.bottom + 1; ++y)
        for (LONG x = r.left - 1; x <= r.right + 1; ++x)
            if (x <= r.left + 1 || x >= r.right - 1 || y <= r.top + 1 || y >= r.bottom - 1)
                screen.SetPixel(int(x), int(y), colour);
}

// The pictures of one step on a class's contact sheet.
struct StepPictures {
    int step { 0 };
    std::string caption;
    bool failed { false };
    HBITMAP shown;
    HBITMAP during; // the last menu the way opened, else the step just before the way's action
};

// A class's contact sheet: a row a step, its caption above it, the step as shown, what its way on opens, and
// the step it leads to.
void WriteContactSheet(const std::string& path, const std::vector<StepPictures>& steps)
{
    constexpr int kGap = 8;
    constexpr int kCaption = 22;
    const int width = 3 * 800 + 4 * kGap;
    const int height = int(steps.size()) * (600 + kCaption + kGap) + kGap;
    HBITMAP sheet = Bitmap::Create(width, height);
    if (!sheet)
        return;
    UseProgramFonts();
    CFont font;
    font.CreateFont(16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, FF_SWISS, "宋体");
    CBitmap bitmap;
    bitmap.Attach(sheet);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, RGB(64, 64, 64));
    dc.SetBkMode(TRANSPARENT);
    dc.SelectObject(&font);
    auto place = [&](const HBITMAP& picture, int x, int y) {
        if (!picture)
            return;
        CBitmap shown;
        shown.Attach(picture);
        CDC from;
        from.CreateCompatibleDC(nullptr);
        from.SelectObject(&shown);
        dc.BitBlt(x, y, picture->Width(), picture->Height(), &from, 0, 0, SRCCOPY);
    };
    int y = kGap;
    for (size_t i = 0; i < steps.size(); ++i) {
        dc.SetTextColor(steps[i].failed ? RGB(255, 120, 120) : RGB(255, 255, 255));
        RECT caption { kGap, y, width - kGap, y + kCaption };
        dc.DrawText(steps[i].caption.c_str(), &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        y += kCaption;
        place(steps[i].shown, kGap, y);
        place(steps[i].during, 800 + 2 * kGap, y);
        if (i + 1 < steps.size())
            place(steps[i + 1].shown, 1600 + 3 * kGap, y);
        y += 600 + kGap;
    }
    sheet->WritePng(path);
}

std::string PlainHint(const std::string& html)
{
    std::string plain;
    bool inTag = false;
    for (char c : html) {
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            plain += c;
    }
    return plain;
}

// What one class's walk read.
struct ClassReading {
    int read { 0 };
    std::vector<std::string> failed; // "step 3: why"
    std::vector<std::string> noText; // "step 4 (key 13): the hint quotes nothing"
    std::vector<std::string> excepted; // failures the table of unreadable frames allows
    std::string fault; // the walk's own
};

class LearnerScreens : public BankRunner, public ::testing::WithParamInterface<int> {
protected:
    LearnerScreens()
    {
        shelltest::LoadCourseSharePacks(folder, subject);
        mkcourse::OfferBuiltSharePacks(
            STUDIO_PROGRAM_FOLDER "/db/share", mkcourse::ReadSharePacksDigest(questiontest::BuiltRecipes()));
    }
    ~LearnerScreens() override { g_pCurKM = nullptr; }

    ClassReading ReadClass(int id, const char* sheets)
    {
        ClassReading reading;
        mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(id, nullptr, mkcourse::Pictures::Described);
        const std::string container = questiontest::BuiltContainer(id, generated.recipe);
        if (!generated.error.empty() || container.empty()) {
            reading.fault = "its container is not the one its rules generate";
            return reading;
        }
        std::vector<StepPictures> pictures;
        reading.fault = Walk(id, container, [&](const WalkSight& sight) {
            if (sight.when == WalkSight::MenuOpen) {
                if (sight.menu.left < 0 || sight.menu.top < 0 || sight.menu.right > 800 || sight.menu.bottom > 600)
                    reading.failed.push_back("step " + std::to_string(sight.step) + ": a pop-up menu reaches past the "
                        + "screen, to (" + std::to_string(sight.menu.right) + "," + std::to_string(sight.menu.bottom)
                        + ")");
            }
            if (sheets && sight.when != WalkSight::Shown && !pictures.empty()) {
                pictures.back().during = sight.screen;
                const char* suffix = sight.when == WalkSight::MenuOpen ? "-menu.png" : "-act.png";
                sight.screen->WritePng(
                    std::string(sheets) + "/" + std::to_string(id) + "-" + std::to_string(sight.step) + suffix);
            }
            if (sight.when != WalkSight::Shown)
                return;
            StepPictures shown;
            shown.step = sight.step;
            shown.caption = "第" + std::to_string(sight.step) + "步";
            if (sight.way)
                ReadStep(id, sight, reading, shown);
            if (sheets) {
                shown.shown = sight.screen->Copy();
                for (const RECT& frame : FramesOf(*question->StepInfo(sight.step)))
                    DrawFrame(*shown.shown, frame, shown.failed ? RGB(255, 0, 255) : RGB(255, 0, 0));
                shown.shown->WritePng(
                    std::string(sheets) + "/" + std::to_string(id) + "-" + std::to_string(sight.step) + ".png");
                pictures.push_back(shown);
            }
        });
        if (sheets)
            WriteContactSheet(std::string(sheets) + "/" + std::to_string(id) + ".png", pictures);
        return reading;
    }

    // Reads the step's frame against its hint lines: the line it frames is the one whose words read there, else
    // the line of the way the walk takes on.
    void ReadStep(int id, const WalkSight& sight, ClassReading& reading, StepPictures& shown)
    {
        const CFrameInfo& step = *question->StepInfo(sight.step);
        const std::vector<CHelpLine*>& lines = step.m_help.m_lines;
        const int wayMethod
            = MethodStepOf(sight.way->rule.lead, sight.step) == sight.step ? sight.way->rule.lead.method : 1;
        std::vector<int> methods { wayMethod };
        for (int method = 1; size_t(method) <= lines.size(); ++method)
            if (method != wayMethod)
                methods.push_back(method);
        const std::vector<RECT> frames = FramesOf(step);
        const bool sayWhere = std::getenv("STUDIO_CONTACT_SHEETS") != nullptr;
        // A line read wins; else the first line's verdict, unless a later one finds the frame on something with no
        // words (a spot, a title bar's button). A line that quotes nothing tells nothing of the frame.
        FrameReading verdict { FrameReading::Failed, "the step has no frame" };
        std::string verdictHint;
        for (int method : methods) {
            if (method < 1 || size_t(method) > lines.size() || verdict.verdict == FrameReading::Read)
                continue;
            const std::string hint = lines[size_t(method - 1)]->m_strText.GetString();
            if (!verdictHint.empty() && screenreading::QuotedTarget(hint).empty())
                continue;
            for (const RECT& frame : frames) {
                FrameReading one = screenreading::ReadFrame(
                    *sight.screen, frame, hint, LabelsOf(id, sight.step, *question), sight.hintBox, sayWhere);
                if (verdictHint.empty() || one.verdict == FrameReading::Read
                    || (one.verdict == FrameReading::NoText && verdict.verdict == FrameReading::Failed)) {
                    verdict = one;
                    verdictHint = "方法" + std::to_string(method) + "：" + PlainHint(hint);
                }
            }
        }
        if (frames.empty() && !lines.empty()
            && screenreading::QuotedTarget(lines[size_t(std::max(wayMethod, 1) - 1)]->m_strText.GetString()).empty())
            verdict = { FrameReading::NoText, "no frame, the hint quotes nothing" };
        // A step whose rows record no way has no hint line, and so no frame: its blinking hot-spots show the way.
        if (lines.empty())
            verdict = { FrameReading::NoText, "no hint line: the step's rows record no way" };
        const std::string where = "step " + std::to_string(sight.step);
        shown.caption += " " + verdictHint + "  [" + verdict.why + "]";
        switch (verdict.verdict) {
        case FrameReading::Read:
            ++reading.read;
            break;
        case FrameReading::NoText:
            reading.noText.push_back(where + " (" + DescribeRule(sight.way->rule) + "): " + verdict.why);
            break;
        case FrameReading::Failed:
            if (const Unreadable* entry = UnreadableEntry(id, sight.step)) {
                reading.excepted.push_back(where + ": " + entry->reason);
            } else {
                reading.failed.push_back(where + " (" + verdictHint + "): " + verdict.why);
                shown.failed = true;
            }
            break;
        }
    }
};

std::vector<int> ClassesAsked()
{
    std::vector<int> ids;
    if (const char* asked = std::getenv("STUDIO_CLASSES")) {
        std::istringstream in(asked);
        for (std::string id; std::getline(in, id, ',');)
            ids.push_back(std::atoi(id.c_str()));
    } else {
        ids = RegisteredQuestionIds();
        std::sort(ids.begin(), ids.end());
    }
    return ids;
}

constexpr int kShards = 8;

TEST_P(LearnerScreens, EveryFrameReadsWhatItsHintQuotes)
{
    const char* sheets = std::getenv("STUDIO_CONTACT_SHEETS");
    if (sheets)
        std::filesystem::create_directories(sheets);
    std::ostringstream report;
    int read = 0;
    int failed = 0;
    int noText = 0;
    const std::vector<int> ids = ClassesAsked();
    // The classes asked for by name are all read in the first shard.
    const bool named = std::getenv("STUDIO_CLASSES") != nullptr;
    const size_t first = named ? (GetParam() == 0 ? 0 : ids.size()) : size_t(GetParam());
    for (size_t i = first; i < ids.size(); i += named ? 1 : kShards) {
        const int id = ids[i];
        const ClassReading reading = ReadClass(id, sheets);
        EXPECT_EQ(reading.fault, "") << id;
        EXPECT_TRUE(reading.failed.empty()) << id << ": " << reading.failed.front();
        read += reading.read;
        failed += int(reading.failed.size());
        noText += int(reading.noText.size());
        report << id << ": read " << reading.read << ", failed " << reading.failed.size() << ", no words "
               << reading.noText.size() << "\n";
        for (const std::string& fault : reading.failed)
            report << "    failed " << fault << "\n";
        for (const std::string& none : reading.noText)
            report << "    no words " << none << "\n";
        for (const std::string& allowed : reading.excepted)
            report << "    allowed " << allowed << "\n";
    }
    report << "shard " << GetParam() << ": frames read " << read << ", failed " << failed << ", with no words "
           << noText << "\n";
    std::ofstream(std::filesystem::path(STUDIO_COURSE_RECIPES).parent_path()
        / ("screen-reading-" + std::to_string(GetParam()) + ".txt"))
        << report.str();
}

INSTANTIATE_TEST_SUITE_P(Shards, LearnerScreens, ::testing::Range(0, kShards));

} // namespace

namespace {

// A white screen with labels written where a step's screen would write them, in the controls' font.
struct DrawnScreen {
    CBitmap bitmap;
    CDC dc;
    CFont font;
    DrawnScreen()
    {
        UseProgramFonts();
        bitmap.Attach(Bitmap::Create(400, 200));
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 400, 200, RGB(255, 255, 255));
        font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
            DEFAULT_QUALITY, FF_SWISS, "宋体");
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SelectObject(&font);
    }
    void Write(int x, int y, const char* text)
    {
        RECT rc { x, y, 400, 200 };
        dc.DrawText(text, &rc, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    FrameReading Read(const RECT& frame, const std::string& hint)
    {
        return screenreading::ReadFrame(*bitmap.GetSafeHandle(), frame, hint, { "确定", "取消" }, RECT {});
    }
};

} // namespace

// The reading machine itself: what it takes as read, as a picture, as a spot, and what it fails.
TEST(ScreenReadingMachine, ReadsLabelsWrappedLabelsPicturesAndSpotsAndFailsTheRest)
{
    DrawnScreen screen;
    screen.Write(20, 20, "确定");
    screen.Write(200, 20, "添加/删");
    screen.Write(200, 34, "除 Windows");
    screen.Write(200, 48, "组件");
    screen.dc.FillSolidRect(100, 100, 20, 20, RGB(0, 0, 160)); // an icon drawn alone
    struct Case {
        RECT frame;
        const char* hint;
        FrameReading::Verdict verdict;
        const char* why; // a part of the reason given
    } cases[] = {
        { { 16, 16, 60, 36 }, "单击“确定”按钮", FrameReading::Read, "" },
        { { 16, 16, 60, 36 }, "单击“取消”按钮", FrameReading::Failed, "it reads “确定”" },
        { { 196, 16, 280, 66 }, "单击“添加/删除 Windows 组件”按钮", FrameReading::Read, "" },
        { { 96, 96, 124, 124 }, "单击“地球”图标", FrameReading::NoText, "a picture" },
        { { 300, 100, 330, 130 }, "单击“地球”图标", FrameReading::Failed, "30 x 30 frame" }, // empty place
        { { 60, 150, 200, 190 }, "把“音量的滑块”拖到“高”", FrameReading::NoText, "a spot" },
    };
    for (const Case& c : cases) {
        const FrameReading reading = screen.Read(c.frame, c.hint);
        EXPECT_EQ(reading.verdict, c.verdict) << c.hint << ": " << reading.why;
        EXPECT_NE(reading.why.find(c.why), std::string::npos) << c.hint << ": " << reading.why;
    }
}
