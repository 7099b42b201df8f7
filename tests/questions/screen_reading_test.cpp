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
#include "tools/mkcourse/screen_labels.h"
#include "tools/mkcourse/screen_sheet.h"
#include "tools/mkcourse/workbench.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace enginetest;
using screenreading::FrameReading;

// Frames the reading does not pass today, each with the verdict it gives and why it stands: a target with no words
// of its own that the hint still quotes, or a screen whose drawing must change. An exception is met where the
// reading gives that verdict, saying those words; one that reads otherwise, or is never met, fails.
struct Expected {
    int id;
    int step;
    FrameReading::Verdict verdict;
    const char* says; // a part of what the reading says
    const char* reason;
};
const std::vector<Expected> kExpected = {
    { 1015, 1, FrameReading::Failed, "not legible",
        "the Quick Launch toolbar shows its buttons' icons alone; the hint names it 快速启动" },
    { 1052, 3, FrameReading::Failed, "not legible",
        "the rename box holds the name being replaced: it has no caption to read" },
    { 1156, 2, FrameReading::Failed, "not legible",
        "the class's rename box is one line high and narrower than 新建文件夹: the name wraps, the box shows its last "
        "line" },
    { 1449, 10, FrameReading::Failed, "not legible", "the line widths under the tool box are lines, with no words" },
    { 1556, 3, FrameReading::Failed, "not legible",
        "the paragraph is drawn at the document's own 31-pixel letters, larger than any face the reading draws" },
    { 1564, 13, FrameReading::Failed, "not legible", "the pasted picture on the canvas has no words" },
    { 1570, 12, FrameReading::Failed, "not legible", "the pasted part of the picture has no words" },
    { 1628, 7, FrameReading::Failed, "not legible", "the pasted picture on the canvas has no words" },
    { 1631, 7, FrameReading::Failed, "nothing on the canvas shows where it is",
        "drawing: the text box's start and end on the picture must be shown the learner (the 起点 and 终点 the other "
        "drawing steps write beside them), or named in the task" },
};

const Expected* ExpectedAt(int id, int step)
{
    auto entry = std::find_if(
        kExpected.begin(), kExpected.end(), [&](const Expected& e) { return e.id == id && e.step == step; });
    return entry == kExpected.end() ? nullptr : &*entry;
}

// A label as a hint quotes it: "显示时钟(K)", "属性(&R)...", "打开(O)        Ctrl+O", "下一步(N) >": the words before
// the access key, the ellipsis, the shortcut and a submenu's mark.
std::string WithoutAccessKey(std::string label)
{
    for (const char* cut : { "\t", "  ", " >" })
        if (size_t at = label.find(cut); at != std::string::npos && at > 0)
            label.erase(at);
    auto trim = [&] {
        while (!label.empty() && (label.back() == '.' || label.back() == ' '))
            label.pop_back();
    };
    trim();
    if (size_t open = label.rfind('('); open != std::string::npos && open > 0 && label.back() == ')') {
        std::string key = label.substr(open + 1, label.size() - open - 2);
        if (key.starts_with("&"))
            key.erase(0, 1);
        if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0])))
            label.erase(open);
    }
    trim();
    return label;
}

RECT RectOf(const mkcourse::ScreenRect& r) { return RECT { r.x, r.y, r.x + r.width, r.y + r.height }; }

// What a step's screen draws, by its plan: the labels of its lines and of the screen's own parts (the desktop's
// icons, a folder window's bars, the Start button), what every hint of the question quotes, and where its
// windows, canvases, fields and bars stand.
screenreading::StepScreen StepScreenOf(const mkcourse::ScreenPlan& plan, const CFrameMgr& question)
{
    using mkcourse::ScreenKind;
    screenreading::StepScreen screen;
    std::set<std::string> labels { "开始" };
    auto add = [&](std::string label) {
        if (!label.empty() && label.front() == '*')
            label.erase(0, 1);
        labels.insert(WithoutAccessKey(label));
    };
    for (const mkcourse::ScreenItem& item : plan.items) {
        const RECT at = RectOf(mkcourse::ExtentOf(item));
        switch (item.kind) {
        case ScreenKind::Name:
            if (item.place && item.place->width > 0 && item.place->height > 0)
                screen.marked.push_back(at);
            break;
        case ScreenKind::Hint:
        case ScreenKind::Monitor:
        case ScreenKind::Desktop:
            break;
        case ScreenKind::Clock:
            // The taskbar's clock, by the time it shows.
            add(item.text);
            screen.named.push_back({ item.text, RECT { 710, 570, 800, 600 }, RECT { 710, 570, 800, 600 }, false });
            break;
        case ScreenKind::Window:
        case ScreenKind::Dialog:
            screen.frames.push_back(at);
            add(mkcourse::FrameTitle(item));
            break;
        case ScreenKind::Folder:
            screen.frames.push_back(at);
            add(mkcourse::FrameTitle(item));
            for (const auto& [title, name] : mkcourse::FolderMenuTitlesOf(mkcourse::ExtentOf(item)))
                add(name);
            for (const auto& [button, name] : mkcourse::FolderToolbarButtonsOf(item))
                add(name);
            add("地址");
            break;
        case ScreenKind::Paint:
            screen.canvases.push_back(RectOf(mkcourse::PaintLayoutOf(item).canvas));
            break;
        case ScreenKind::Edit:
        case ScreenKind::Combo:
            // A field's content is what the learner types or chooses, not a label.
            screen.fields.push_back(at);
            add(item.Entries().front());
            break;
        case ScreenKind::Page:
            screen.fields.push_back(at);
            break;
        case ScreenKind::ScrollBar:
        case ScreenKind::Slider:
            screen.bars.push_back(at);
            break;
        case ScreenKind::List:
            screen.bars.push_back(at);
            for (const std::string& entry : item.Entries())
                if (!entry.empty())
                    add(mkcourse::ListEntryOf(entry).columns.front());
            break;
        case ScreenKind::Figure:
            // A text typed on a canvas: 文字|colour|ground|words; else a shape or a colour's swatch.
            if (item.Entries().size() == 4 && item.Entries().front() == "文字")
                add(item.Entries().back());
            else
                screen.marked.push_back(at);
            break;
        case ScreenKind::StartMenu:
            for (const auto& [entry, label] : mkcourse::StartMenuEntriesOf(plan, item))
                add(label);
            break;
        case ScreenKind::Icon:
        case ScreenKind::File:
        case ScreenKind::Task:
        case ScreenKind::Button:
            add(item.Plain());
            break;
        case ScreenKind::Tabs:
        case ScreenKind::Menu:
        case ScreenKind::MenuBar:
        case ScreenKind::TaskBox:
            for (std::string entry : item.Entries())
                if (entry != "-" && !entry.starts_with("~"))
                    add(entry.substr(0, entry.find('~')));
            break;
        default:
            for (const std::string& entry : item.Entries())
                add(entry);
            break;
        }
    }
    for (const mkcourse::ScreenItem& icon : mkcourse::DesktopIconsOf(plan))
        add(icon.Plain());
    // What the screen names, with where its words are drawn; a frame's title names its title bar.
    const mkcourse::StepLabels spots(plan);
    for (const mkcourse::Spot& spot : spots.Spots()) {
        // A name line draws nothing, nor do the desktop and the taskbar as a whole; a button drawn as a picture
        // with its caption (the Start button, a toolbar's) has its words somewhere on it.
        const bool words = spot.label.width > 0 && spot.label.height > 0;
        if (spot.kind == mkcourse::ScreenKind::Name || (spot.screenPart && spot.name != "开始")
            || (!words && (spot.rect.width <= 0 || spot.rect.height <= 0)))
            continue;
        screen.named.push_back({ spot.name, RectOf(mkcourse::Union(spot.rect, words ? spot.label : spot.rect)),
            RectOf(words ? spot.label : spot.rect), spot.kind == mkcourse::ScreenKind::Text });
    }
    for (const mkcourse::ScreenItem& item : plan.items)
        if (mkcourse::IsFrame(item.kind)) {
            const mkcourse::ScreenRect frame = mkcourse::ExtentOf(item);
            screen.named.push_back(
                { mkcourse::FrameTitle(item), RectOf({ frame.x, frame.y, frame.width, mkcourse::kTitleBarHeight }),
                    RectOf(mkcourse::TitleTextOf(frame, item.kind != mkcourse::ScreenKind::Dialog)), false });
        }
    for (int s = 1; s <= question.StepCount(); ++s)
        for (const CHelpLine* line : question.StepInfo(s)->m_help.m_lines)
            labels.insert(screenreading::QuotedTarget(line->m_strText.GetString()));
    for (const std::string& label : labels)
        if (label.size() >= 4) // two characters at least: one alone is found anywhere
            screen.labels.push_back(label);
    return screen;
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

// What the walks read: the frames by verdict, the spots by region, the exceptions met, the failures.
struct Tally {
    int read { 0 };
    int pictures { 0 };
    int noText { 0 };
    std::map<std::string, int> spots; // by region
    int excepted { 0 };
    int failed { 0 };
    Tally& operator+=(const Tally& other)
    {
        read += other.read;
        pictures += other.pictures;
        noText += other.noText;
        for (const auto& [region, count] : other.spots)
            spots[region] += count;
        excepted += other.excepted;
        failed += other.failed;
        return *this;
    }
    std::string Describe() const
    {
        std::string text = "frames read " + std::to_string(read) + "; pictures " + std::to_string(pictures) + "; spots "
            + std::to_string(SpotCount()) + " (";
        for (const auto& [region, count] : spots)
            text += (text.back() == '(' ? "" : ", ") + region + " " + std::to_string(count);
        return text + "); quoting nothing " + std::to_string(noText) + "; exceptions " + std::to_string(excepted)
            + "; failed " + std::to_string(failed);
    }
    int SpotCount() const
    {
        int count = 0;
        for (const auto& [region, n] : spots)
            count += n;
        return count;
    }
};

// What one class's walk read.
struct ClassReading {
    Tally tally;
    std::vector<std::string> steps; // "step 3 read: “确定” 98% ..."
    std::vector<std::string> failed; // "step 3 (方法1：…): why"
    std::set<int> stepsRead;
    std::string fault; // the walk's own
};

// A step's verdict against the table of exceptions: counted, excepted or failed.
void Judge(int id, int step, const FrameReading& verdict, const std::string& hint, ClassReading& reading)
{
    const std::string where = "step " + std::to_string(step);
    reading.stepsRead.insert(step);
    reading.steps.push_back(where + " " + screenreading::VerdictName(verdict.verdict) + ": " + verdict.why);
    if (const Expected* expected = ExpectedAt(id, step)) {
        if (verdict.verdict == expected->verdict && verdict.why.find(expected->says) != std::string::npos) {
            ++reading.tally.excepted;
            reading.steps.back() += "  [exception: " + std::string(expected->reason) + "]";
            return;
        }
        ++reading.tally.failed;
        reading.failed.push_back(where + ": the exception expects " + screenreading::VerdictName(expected->verdict)
            + " saying \"" + expected->says + "\" (" + expected->reason + "), the reading gives "
            + screenreading::VerdictName(verdict.verdict) + ": " + verdict.why
            + (verdict.verdict == FrameReading::Failed ? "" : "; the exception is no longer needed"));
        return;
    }
    switch (verdict.verdict) {
    case FrameReading::Read:
        ++reading.tally.read;
        break;
    case FrameReading::Picture:
        ++reading.tally.pictures;
        break;
    case FrameReading::Spot:
        ++reading.tally.spots[screenreading::RegionName(verdict.region)];
        break;
    case FrameReading::NoText:
        ++reading.tally.noText;
        break;
    case FrameReading::Failed:
        ++reading.tally.failed;
        reading.failed.push_back(where + " (" + hint + "): " + verdict.why);
        break;
    }
}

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
                if (sight.menu.left < 0 || sight.menu.top < 0 || sight.menu.right > 800 || sight.menu.bottom > 600) {
                    ++reading.tally.failed;
                    reading.failed.push_back("step " + std::to_string(sight.step)
                        + ": a pop-up menu reaches past the screen, to (" + std::to_string(sight.menu.right) + ","
                        + std::to_string(sight.menu.bottom) + ")");
                }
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
            if (sight.way && size_t(sight.step) <= generated.screens.size())
                ReadStep(id, sight, generated.screens[size_t(sight.step - 1)], reading, shown);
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
        for (const Expected& expected : kExpected)
            if (expected.id == id && !reading.stepsRead.contains(expected.step)) {
                ++reading.tally.failed;
                reading.failed.push_back("step " + std::to_string(expected.step) + ": the exception (" + expected.reason
                    + ") is never met: the walk reads no frame there");
            }
        return reading;
    }

    // The row whose hint the step's frame stands for: the first row that leads on and acts on the screen (a row
    // that takes a key alone, with nothing to fill in first, has no frame: the next one's stands).
    const StepRule* FramedRow(int step, const StepRule* way) const
    {
        if (const std::vector<StepRule>* record = RuleRecord(question))
            for (const StepRule& row : *record)
                if (row.step == step && LeadsOn(row.rule.lead, step)
                    && (row.rule.on != On::Key || !row.rule.when.empty() || !row.rule.through.empty()))
                    return &row;
        return way;
    }

    // Where the live windows on the step's window stand (its hot-spots, fields, lists, sliders, spin boxes, the
    // live menu bar's titles), on its client area.
    std::vector<RECT> LiveControls(int step) const
    {
        std::vector<RECT> controls;
        CFrame* frame = question->StepFrame(step);
        if (!frame)
            return controls;
        std::vector<HWND> parents { frame->m_hWnd };
        while (!parents.empty()) {
            const HWND parent = parents.back();
            parents.pop_back();
            for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
                if (!::IsWindowVisible(child))
                    continue;
                RECT rc {};
                ::GetWindowRect(child, &rc);
                ::MapWindowPoints(nullptr, frame->m_hWnd, &rc);
                controls.push_back(rc);
                parents.push_back(child);
            }
        }
        return controls;
    }

    // Reads the step's frame against its own hint line: the line of the method of the row it stands for.
    void ReadStep(
        int id, const WalkSight& sight, const mkcourse::ScreenPlan& plan, ClassReading& reading, StepPictures& shown)
    {
        const CFrameInfo& step = *question->StepInfo(sight.step);
        const std::vector<CHelpLine*>& lines = step.m_help.m_lines;
        const std::vector<RECT> frames = FramesOf(step);
        const StepRule* framed = frames.empty() ? sight.way : FramedRow(sight.step, sight.way);
        const int method = MethodStepOf(framed->rule.lead, sight.step) == sight.step ? framed->rule.lead.method : 0;
        const std::string hint
            = method >= 1 && size_t(method) <= lines.size() ? lines[size_t(method - 1)]->m_strText.GetString() : "";
        const std::string hintName = "方法" + std::to_string(method) + "：" + screenreading::PlainText(hint);
        FrameReading verdict;
        if (lines.empty()) {
            // A step whose rows record no way has no hint line, and so no frame: its blinking hot-spots show the way.
            verdict = { FrameReading::NoText, "no hint line: the step's rows record no way" };
        } else if (hint.empty()) {
            verdict = { FrameReading::Failed,
                "the frame stands for method " + std::to_string(method) + ", which has no hint line on the step" };
        } else if (frames.empty()) {
            // A row that takes a press anywhere on the screen has no one place to frame.
            const bool anywhere = framed->rule.area.empty() && framed->rule.on != On::Key && !framed->rule.control
                && framed->rule.when.empty() && framed->rule.through.empty() && !framed->rule.hotSpot.stem;
            verdict = screenreading::QuotedTarget(hint).empty()
                ? FrameReading { FrameReading::NoText, "no frame, the hint quotes nothing" }
                : anywhere ? FrameReading { FrameReading::Spot,
                      "no frame: the row takes a press anywhere on the screen", "", screenreading::Region::Anywhere }
                           : FrameReading { FrameReading::Failed,
                                 "the hint quotes “" + screenreading::QuotedTarget(hint) + "”, the step has no frame" };
        } else {
            screenreading::StepScreen screen = StepScreenOf(plan, *question);
            screen.controls = LiveControls(sight.step);
            if (std::getenv("DEBUG_NAMED"))
                for (const auto& n : screen.named)
                    std::cerr << "named " << n.name << " control " << n.control.left << "," << n.control.top << ","
                              << n.control.right << "," << n.control.bottom << " words " << n.words.left << ","
                              << n.words.top << "," << n.words.right << "," << n.words.bottom << "\n";
            verdict = screenreading::ReadFrame(*sight.screen, frames.front(), hint, screen, sight.hintBox,
                std::getenv("STUDIO_CONTACT_SHEETS") != nullptr);
        }
        shown.caption += " " + hintName + "  [" + verdict.why + "]";
        const int failedBefore = reading.tally.failed;
        Judge(id, sight.step, verdict, hintName, reading);
        shown.failed = reading.tally.failed > failedBefore;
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
    Tally tally;
    const std::vector<int> ids = ClassesAsked();
    // The classes asked for by name are all read in the first shard.
    const bool named = std::getenv("STUDIO_CLASSES") != nullptr;
    const size_t first = named ? (GetParam() == 0 ? 0 : ids.size()) : size_t(GetParam());
    for (size_t i = first; i < ids.size(); i += named ? 1 : kShards) {
        const int id = ids[i];
        const ClassReading reading = ReadClass(id, sheets);
        EXPECT_EQ(reading.fault, "") << id;
        EXPECT_TRUE(reading.failed.empty()) << id << ": " << reading.failed.front();
        tally += reading.tally;
        report << id << ": " << reading.tally.Describe() << "\n";
        for (const std::string& fault : reading.failed)
            report << "    FAILED " << fault << "\n";
        for (const std::string& step : reading.steps)
            report << "    " << step << "\n";
    }
    report << "shard " << GetParam() << ": " << tally.Describe() << "\n";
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
        return screenreading::ReadFrame(
            *bitmap.GetSafeHandle(), frame, hint, { .labels = { "确定", "取消" } }, RECT {});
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
