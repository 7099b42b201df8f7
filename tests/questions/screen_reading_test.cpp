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
#include "tests/questions/watched_questions.h"
#include "tests/shell/shell_harness.h"
#include "tools/mkcourse/drawn_things.h"
#include "tools/mkcourse/hint_quotes.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/screen_labels.h"
#include "tools/mkcourse/screen_sheet.h"
#include "tools/mkcourse/workbench.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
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
};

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
        labels.insert(mkcourse::EntryName(label));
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
            screen.lists.push_back(at);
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
    screen.drawn = mkcourse::DrawnThingsOf(plan);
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
            RectOf(words ? spot.label : spot.rect), spot.kind == mkcourse::ScreenKind::Text,
            spot.kind == mkcourse::ScreenKind::Group });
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
            labels.insert(mkcourse::FirstQuoteOf(line->m_strText.GetString()));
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

const Expected* ExpectedIn(const std::vector<Expected>& table, int id, int step)
{
    auto entry
        = std::find_if(table.begin(), table.end(), [&](const Expected& e) { return e.id == id && e.step == step; });
    return entry == table.end() ? nullptr : &*entry;
}

// A step's verdict against a table of exceptions: counted, excepted or failed.
void Judge(const std::vector<Expected>& table, int id, int step, const FrameReading& verdict, const std::string& hint,
    ClassReading& reading)
{
    const std::string where = "step " + std::to_string(step);
    reading.stepsRead.insert(step);
    reading.steps.push_back(where + " " + screenreading::VerdictName(verdict.verdict) + ": " + verdict.why);
    if (const Expected* expected = ExpectedIn(table, id, step)) {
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

// The exceptions of a table for a class that its walk never met: each a failure, an exception no longer needed.
void JudgeUnmet(const std::vector<Expected>& table, int id, ClassReading& reading)
{
    for (const Expected& expected : table)
        if (expected.id == id && !reading.stepsRead.contains(expected.step)) {
            ++reading.tally.failed;
            reading.failed.push_back("step " + std::to_string(expected.step) + ": the exception (" + expected.reason
                + ") is never met: the walk reads no frame there");
        }
}

// Walks classes along their paths and reads each step's frame against its own hint line.
class ScreenWalker : public BankRunner {
protected:
    ScreenWalker()
    {
        shelltest::LoadCourseSharePacks(folder, subject);
        mkcourse::OfferBuiltSharePacks(
            STUDIO_PROGRAM_FOLDER "/db/share", mkcourse::ReadSharePacksDigest(questiontest::BuiltRecipes()));
    }
    ~ScreenWalker() override { g_pCurKM = nullptr; }

    // The built container of class id and what it was made from; "" where the build's is not the one its rules
    // generate.
    std::string ContainerOf(int id, mkcourse::GeneratedQuestion& generated)
    {
        generated = mkcourse::GenerateQuestion(id, nullptr, mkcourse::Pictures::Described);
        return generated.error.empty() ? questiontest::BuiltContainer(id, generated.recipe) : "";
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

    // The step's own hint line, the line of the method of the row its frame stands for; "" where the step has no
    // such line.
    std::string OwnHintLine(int step, const StepRule* row, int* method = nullptr) const
    {
        const std::vector<CHelpLine*>& lines = question->StepInfo(step)->m_help.m_lines;
        const int own = MethodStepOf(row->rule.lead, step) == step ? row->rule.lead.method : 0;
        if (method)
            *method = own;
        return own >= 1 && size_t(own) <= lines.size() ? lines[size_t(own - 1)]->m_strText.GetString() : "";
    }

    // A watched step's hint line, the first (method 1); "" where the step has none.
    std::string WatchedHintLine(int step, int* method) const
    {
        const std::vector<CHelpLine*>& lines = question->StepInfo(step)->m_help.m_lines;
        *method = 1;
        return lines.empty() ? "" : lines.front()->m_strText.GetString();
    }

    // Where the live windows on the step's window stand (its hot-spots, fields, lists, sliders, spin boxes, the
    // live menu bar's titles), on its client area, into the screen's controls, its scroll bars and sliders also
    // into its bars.
    void AddLiveControls(int step, screenreading::StepScreen& screen) const
    {
        std::vector<RECT>& controls = screen.controls;
        CFrame* frame = question->StepFrame(step);
        if (!frame)
            return;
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
                CString kind;
                ::GetClassName(child, kind);
                if (std::string(kind.GetString()) == WC_SCROLLBAR || std::string(kind.GetString()) == TRACKBAR_CLASS)
                    screen.bars.push_back(rc);
                parents.push_back(child);
            }
        }
    }

    // Reads the step's frame, or another frame put in its place, against a hint line (its own, or one changed to
    // quote something else).
    FrameReading ReadStepFrame(const WalkSight& sight, const mkcourse::ScreenPlan& plan, const std::string& hint,
        std::optional<RECT> instead = std::nullopt)
    {
        const std::vector<RECT> frames = FramesOf(*question->StepInfo(sight.step));
        if (frames.empty())
            return { FrameReading::Failed, "the step has no frame" };
        screenreading::StepScreen screen = StepScreenOf(plan, *question);
        AddLiveControls(sight.step, screen);
        return screenreading::ReadFrame(*sight.screen, instead.value_or(frames.front()), hint, screen, sight.hintBox,
            std::getenv("STUDIO_CONTACT_SHEETS") != nullptr);
    }
};

class LearnerScreens : public ScreenWalker, public ::testing::WithParamInterface<int> {
protected:
    ClassReading ReadClass(int id, const char* sheets)
    {
        ClassReading reading;
        mkcourse::GeneratedQuestion generated;
        const std::string container = ContainerOf(id, generated);
        if (container.empty()) {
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
            if ((sight.way || sight.watched) && size_t(sight.step) <= generated.screens.size())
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
        JudgeUnmet(kExpected, id, reading);
        return reading;
    }

    // Reads the step's frame against its own hint line: the line of the method of the row it stands for.
    void ReadStep(
        int id, const WalkSight& sight, const mkcourse::ScreenPlan& plan, ClassReading& reading, StepPictures& shown)
    {
        const CFrameInfo& step = *question->StepInfo(sight.step);
        const bool framed = !FramesOf(step).empty();
        const StepRule* row = framed ? FramedRow(sight.step, sight.way) : sight.way;
        int method = 0;
        // A watched step's frame stands for its one hint line.
        const std::string hint
            = sight.watched ? WatchedHintLine(sight.step, &method) : OwnHintLine(sight.step, row, &method);
        const std::string hintName = "方法" + std::to_string(method) + "：" + mkcourse::WithoutTags(hint);
        FrameReading verdict;
        if (step.m_help.m_lines.empty() && sight.watched) {
            verdict = { FrameReading::Failed, "no hint line: nothing tells what the watched step shows" };
        } else if (step.m_help.m_lines.empty()) {
            // A step whose rows record no way has no hint line, and so no frame: its blinking hot-spots show the way.
            verdict = { FrameReading::NoText, "no hint line: the step's rows record no way" };
        } else if (hint.empty()) {
            verdict = { FrameReading::Failed,
                "the frame stands for method " + std::to_string(method) + ", which has no hint line on the step" };
        } else if (!framed && sight.watched) {
            verdict = mkcourse::FirstQuoteOf(hint).empty()
                ? FrameReading { FrameReading::NoText, "no frame, the hint quotes nothing" }
                : FrameReading { FrameReading::Failed,
                      "the hint quotes “" + mkcourse::FirstQuoteOf(hint) + "”, the step has no frame" };
        } else if (!framed) {
            // A row that takes a press anywhere on the screen has no one place to frame.
            const Rule& rule = row->rule;
            const bool anywhere = rule.area.empty() && rule.on != On::Key && !rule.control && rule.when.empty()
                && rule.through.empty() && !rule.hotSpot.stem;
            verdict = mkcourse::FirstQuoteOf(hint).empty()
                ? FrameReading { FrameReading::NoText, "no frame, the hint quotes nothing" }
                : anywhere ? FrameReading { FrameReading::Spot,
                      "no frame: the row takes a press anywhere on the screen", "", screenreading::Region::Anywhere }
                           : FrameReading { FrameReading::Failed,
                                 "the hint quotes “" + mkcourse::FirstQuoteOf(hint) + "”, the step has no frame" };
        } else {
            verdict = ReadStepFrame(sight, plan, hint);
        }
        shown.caption += " " + hintName + "  [" + verdict.why + "]";
        const int failedBefore = reading.tally.failed;
        Judge(kExpected, id, sight.step, verdict, hintName, reading);
        if (framed) {
            const RECT frame = FramesOf(step).front();
            reading.steps.back() += "  [frame " + std::to_string(frame.left) + "," + std::to_string(frame.top) + ","
                + std::to_string(frame.right) + "," + std::to_string(frame.bottom) + "]";
        }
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
        if (questiontest::kWatchedNotYetDrawn.contains(id))
            continue; // its sheet does not draw its steps yet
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

// The wrong frames of the issue that asked for a stricter reading, made as it made them: the step's own hint line
// changed to quote a neighbouring label, the frame left where the course draws it. Each is caught with the label the
// frame reads instead; the step's own line reads.
class CourseFrames : public ScreenWalker {
protected:
    // Walks question id and runs check once on step's screen as shown, with the screen's plan and the hint
    // line of the method its row records.
    void OnShownStep(int id, int step,
        const std::function<void(const WalkSight&, const mkcourse::ScreenPlan&, const std::string& own)>& check)
    {
        mkcourse::GeneratedQuestion generated;
        const std::string container = ContainerOf(id, generated);
        ASSERT_FALSE(container.empty()) << id;
        bool seen = false;
        EXPECT_EQ(
            Walk(id, container,
                [&](const WalkSight& sight) {
                    if (sight.when != WalkSight::Shown || sight.step != step || !sight.way)
                        return;
                    seen = true;
                    check(sight, generated.screens[size_t(step - 1)], OwnHintLine(step, FramedRow(step, sight.way)));
                }),
            "")
            << id;
        EXPECT_TRUE(seen) << id << " step " << step;
    }
};

TEST_F(CourseFrames, EachFrameQuotedAsItsNeighbourIsCaughtWithTheLabelItReadsAndReadsItsOwnLine)
{
    struct Case {
        int id;
        int step;
        const char* own; // what the step's own hint line quotes
        const char* wrong; // what the changed line quotes
        const char* reads; // what the frame reads instead
    } cases[] = {
        { 1291, 2, "高级", "常规", "高级" }, // a tab: the picture rule took it for a button drawn as a picture
        { 1113, 3, "下一步", "上一步", "下一步" }, // scored 0.78 on the neighbour's letters
        { 1153, 3, "本地磁盘 (D:)", "本地磁盘 (C:)", "本地磁盘 (D:)" }, // scored 0.93, beside the “+”
        { 1291, 4, "确定", "取消", "确定" },
    };
    for (const Case& c : cases)
        OnShownStep(
            c.id, c.step, [&](const WalkSight& sight, const mkcourse::ScreenPlan& plan, const std::string& own) {
                ASSERT_EQ(mkcourse::FirstQuoteOf(own), c.own) << c.id << " step " << c.step;
                const FrameReading right = ReadStepFrame(sight, plan, own);
                EXPECT_EQ(right.verdict, FrameReading::Read) << c.id << ": " << right.why;
                std::string wrong = own;
                wrong.replace(wrong.find(c.own), std::string(c.own).size(), c.wrong);
                const FrameReading caught = ReadStepFrame(sight, plan, wrong);
                EXPECT_EQ(caught.verdict, FrameReading::Failed) << c.id << ": " << caught.why;
                EXPECT_EQ(caught.reads, c.reads) << c.id << ": " << caught.why;
            });
}

// Wrong frames, each put back on its real screen (the step's own frame read with a line changed to quote what it
// does not stand on, or a frame moved to where it does not belong, or one the course drew before the reading
// caught it): each is caught, saying why; the course's own frame of the step reads its own line.
TEST_F(CourseFrames, EachWrongFrameOnItsRealScreenIsCaughtAndTheCoursesOwnFrameReads)
{
    struct Case {
        int id;
        int step;
        RECT wrong; // {}: the step's own frame
        const char* says; // a part of what the reading says of the wrong frame
        const char* hint = nullptr; // the line read with it, where not the step's own
    } cases[] = {
        // A label that holds the quoted words, or is held in them, names something else.
        { 1217, 3, {}, "shares the frame with “应用到所有文件夹”", "单击“应用”按钮" },
        { 1049, 3, {}, "shares the frame with “自定义桌面”", "单击“桌面”选项卡" },
        // A picture is told from its neighbour by what the builder drew there.
        { 1629, 2, { 75, 518, 95, 539 }, "stands on the picture of “黄色”" }, // the red swatch's frame
        { 1629, 1, { 28, 178, 51, 199 }, "stands on the picture of “曲线”" }, // the line tool's frame
        { 1076, 1, { 697, 23, 718, 44 }, "stands on the picture of “最大化”" }, // the close button's frame
        // A spot is judged by the thing its words name.
        { 1033, 5, { 215, 118, 255, 148 }, "it lies on the picture of “附件”" }, // 文件夹窗口的空白处
        { 1425, 4, { 200, 252, 240, 270 }, "it lies on no scroll bar" }, // on a list's row
        { 1425, 4, { 329, 468, 404, 491 }, "it lies on no scroll bar" }, // on 确定
        { 1445, 9, { 303, 211, 343, 241 }, "it lies in the 圆角矩形, not in a 椭圆" }, // 圆的内部
        { 1598, 11, { 400, 300, 440, 330 }, "pixels from the icon “声音”" }, // 声音图标下方的编辑区
        { 1598, 11, { 4, 78, 158, 103 }, "it does not lie below the icon “声音”" }, // on the font box
        // The frame keeps to what is drawn, not to the sheet's cell.
        { 1604, 1, { 359, 394, 462, 514 }, "reaches" }, // 工具, its icon and name 50 x 45 in a 99 x 116 cell
        { 1564, 1, { 598, 266, 700, 369 }, "reaches" }, // 画图
        // A group box is none of the things in it: a frame on the whole box, or from its caption to a field in it
        // under another label.
        { 1278, 2, { 306, 148, 365, 315 }, "shares the frame with “时间”",
            "在“时”中输入“11”，在“分”中输入“06”，在“秒”中输入“06”，然后单击“确定”按钮" },
        { 1539, 6, { 288, 148, 452, 342 }, "reaches",
            "在“时间”框中把小时改为“8”、秒改为“08”（分钟保持“08”），然后单击“确定”按钮" },
        { 1346, 4, { 78, 148, 462, 358 }, "reaches", "把“设置”中的滑块拖到最上面的“阻止所有 Cookie”" },
        { 1588, 4, { 402, 572, 482, 598 }, "it lies on “我的文档”" }, // 任务栏的空白处 on the task button
        { 1389, 1, { 105, 572, 122, 598 }, "it lies on “Internet Explorer”" }, // 任务栏 on a quick-launch icon
        { 1590, 1, { -1, 567, 726, 601 }, "it lies on “开始”" }, // the whole band
        // the close button's frame read with the line for the window's title bar
        { 1076, 1, { 720, 23, 741, 44 }, "stands on the picture of “关闭”",
            "右击“我的文档”窗口的标题栏，在快捷菜单中选择“关闭”" },
    };
    for (const Case& c : cases)
        OnShownStep(
            c.id, c.step, [&](const WalkSight& sight, const mkcourse::ScreenPlan& plan, const std::string& own) {
                const FrameReading right = ReadStepFrame(sight, plan, own);
                if (!ExpectedIn(kExpected, c.id, c.step)) { // a course frame still to be drawn anew
                    EXPECT_NE(right.verdict, FrameReading::Failed) << c.id << ": " << right.why;
                }
                const bool moved = c.wrong.right > c.wrong.left;
                const FrameReading caught = ReadStepFrame(
                    sight, plan, c.hint ? c.hint : own, moved ? std::optional<RECT>(c.wrong) : std::nullopt);
                EXPECT_EQ(caught.verdict, FrameReading::Failed) << c.id << ": " << caught.why;
                EXPECT_NE(caught.why.find(c.says), std::string::npos) << c.id << ": " << caught.why;
            });
}

} // namespace

namespace {

using screenreading::Beside;
using screenreading::Region;

// An 800 x 600 screen drawn for the reading: the desktop's blue, the taskbar's band, a dialog with labels written
// where a step's screen would write them (in the controls' font), a field, a picture drawn without words, a canvas
// with a drag's start marked on it; and what its sheet would say it draws.
struct DrawnScreen {
    CBitmap bitmap;
    CDC dc;
    CFont font;
    screenreading::StepScreen step;
    DrawnScreen()
    {
        UseProgramFonts();
        bitmap.Attach(Bitmap::Create(800, 600));
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, 800, 570, RGB(58, 110, 165));
        dc.FillSolidRect(0, 570, 800, 30, RGB(40, 95, 215));
        font.CreateFont(12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
            DEFAULT_QUALITY, FF_SWISS, "宋体");
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SelectObject(&font);
        // The dialog.
        dc.FillSolidRect(100, 50, 400, 300, RGB(236, 233, 216));
        step.frames.push_back({ 100, 50, 500, 350 });
        Control(120, 300, "确定");
        Control(200, 300, "取消");
        Control(120, 100, "上一步");
        Control(200, 100, "下一步");
        Control(300, 200, "< 上一步");
        Control(138, 150, "高级");
        Control(188, 150, "常规");
        Control(420, 320, "应用");
        Control(230, 175, "应用到所有文件夹");
        // Two buttons' words, the second's a little worn (a column of its letters under a window's edge): it reads
        // a little worse than the first, well above legible.
        Control(120, 325, "完成");
        Control(170, 325, "浏览");
        dc.FillSolidRect(176, 322, 1, 16, RGB(236, 233, 216));
        // A tree's rows with their expanders.
        Control(316, 100, "本地磁盘 (C:)");
        Control(316, 120, "本地磁盘 (D:)");
        dc.FillSolidRect(302, 102, 9, 9, RGB(128, 128, 128));
        dc.FillSolidRect(302, 122, 9, 9, RGB(128, 128, 128));
        // A field to type in, and a picture with no words.
        dc.FillSolidRect(120, 230, 160, 40, RGB(255, 255, 255));
        step.fields.push_back({ 120, 230, 280, 270 });
        dc.FillSolidRect(402, 152, 20, 20, RGB(0, 0, 160));
        // What a window the sheet does not draw covers: the taskbar's band and the desktop.
        dc.FillSolidRect(600, 572, 100, 26, RGB(255, 255, 255));
        dc.FillSolidRect(560, 400, 140, 100, RGB(160, 160, 160));
        // A list's scroll bar.
        dc.FillSolidRect(470, 60, 16, 120, RGB(200, 200, 200));
        step.bars.push_back({ 470, 60, 486, 180 });
        // A canvas, a drag's start marked on it.
        dc.FillSolidRect(520, 50, 260, 250, RGB(120, 200, 120));
        step.canvases.push_back({ 520, 50, 780, 300 });
        Write(604, 80, "起点");
        step.labels.push_back("起点");
        // What stands on the taskbar and the desktop: the Start button, the quick-launch toolbar (its 显示桌面 icon
        // a picture; the toolbar named by a name line), a task button, a desktop icon with its name under it.
        Thing({ 0, 570, 100, 600 }, RGB(60, 150, 60), "开始");
        dc.FillSolidRect(112, 578, 12, 14, RGB(240, 240, 240));
        dc.FillSolidRect(114, 580, 8, 6, RGB(20, 40, 120));
        step.named.push_back({ "显示桌面", { 110, 572, 127, 598 }, { 110, 572, 127, 598 }, false });
        step.marked.push_back({ 108, 570, 160, 600 });
        Thing({ 420, 572, 500, 598 }, RGB(80, 140, 240), "我的文档");
        dc.FillSolidRect(40, 20, 32, 32, RGB(200, 200, 60));
        Write(32, 60, "我的电脑");
        step.named.push_back({ "我的电脑", { 20, 20, 90, 80 }, { 32, 60, 80, 72 }, false });
        step.labels.push_back("我的电脑");
    }
    // A button on the taskbar: its face and its words.
    void Thing(const RECT& at, COLORREF face, const char* text)
    {
        dc.FillSolidRect(at.left, at.top, RectWidth(at), RectHeight(at), face);
        Write(int(at.left) + 24, int(at.top) + 8, text);
        step.named.push_back({ text, at, { at.left + 24, at.top + 8, at.right, at.top + 20 }, false });
        step.labels.push_back(text);
    }
    // A label, named by its words where they are drawn.
    void Control(int x, int y, const char* text)
    {
        Write(x, y, text);
        const SIZE size = font.MeasureText(text);
        const RECT words { x, y, x + LONG(size.cx), y + LONG(size.cy) };
        std::string name = text;
        if (name.rfind("< ", 0) == 0)
            name.erase(0, 2);
        step.named.push_back({ name, words, words, false });
        step.labels.push_back(text);
    }
    void Write(int x, int y, const char* text)
    {
        RECT rc { x, y, 800, 600 };
        dc.DrawText(text, &rc, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    FrameReading Read(const RECT& frame, const std::string& hint, const RECT& hintBox = {})
    {
        return screenreading::ReadFrame(*bitmap.GetSafeHandle(), frame, hint, step, hintBox);
    }
};

} // namespace

// The reading machine, rule by rule: a frame each rule passes, and a wrong frame (or a frame that breaks the rule)
// that it fails, with what the reading says and the label the frame reads instead.
TEST(ScreenReadingMachine, EachRuleReadsTheFrameItHoldsForAndFailsTheFrameThatBreaksIt)
{
    DrawnScreen screen;
    struct Case {
        const char* rule;
        RECT frame;
        const char* hint;
        FrameReading::Verdict verdict;
        const char* why; // a part of what the reading says
        const char* reads = ""; // the label a failed frame reads instead
        Region region = Region::None;
    } cases[] = {
        { "the words read", { 116, 296, 148, 316 }, "单击“确定”按钮", FrameReading::Read, "“确定”" },
        { "the words read", { 116, 296, 148, 316 }, "单击“取消”按钮", FrameReading::Failed, "not legible", "确定" },
        { "a neighbour is no reading", { 196, 96, 240, 116 }, "单击“下一步”按钮", FrameReading::Read, "“下一步”" },
        { "a neighbour is no reading", { 196, 96, 240, 116 }, "单击“上一步”按钮", FrameReading::Failed,
            "reads no better than", "下一步" },
        { "a neighbour is no reading", { 300, 98, 310, 112 }, "单击“本地磁盘 (C:)”左边的“+”号", FrameReading::Read,
            "beside it" },
        { "a neighbour is no reading", { 300, 118, 310, 132 }, "单击“本地磁盘 (C:)”左边的“+”号", FrameReading::Failed,
            "reads no better than", "本地磁盘 (D:)" },
        { "no other label shares the frame", { 116, 296, 230, 316 }, "单击“确定”按钮", FrameReading::Failed,
            "shares the frame with", "取消" },
        { "a label that holds the words is another's", { 226, 171, 330, 191 }, "单击“应用”按钮", FrameReading::Failed,
            "shares the frame with", "应用到所有文件夹" },
        { "a label that holds the words is another's", { 226, 171, 330, 191 }, "单击“应用到所有文件夹”按钮",
            FrameReading::Read, "“应用到所有文件夹”" },
        { "the words beat another label by a margin", { 116, 321, 200, 341 }, "单击“完成”按钮", FrameReading::Failed,
            "shares the frame with", "浏览" },
        { "the frame keeps to its words", { 330, 230, 495, 345 }, "单击“应用”按钮", FrameReading::Failed, "reaches" },
        { "a picture holds no label", { 399, 149, 425, 175 }, "单击“地球”图标", FrameReading::Picture, "picture" },
        { "a picture holds no label", { 134, 146, 166, 166 }, "单击“安全”选项卡", FrameReading::Failed, "not legible",
            "高级" },
        { "a picture holds no label", { 134, 146, 166, 166 }, "单击“常规”选项卡", FrameReading::Failed, "not legible",
            "高级" },
        { "a picture holds no label", { 399, 149, 425, 175 }, "单击“确定”按钮", FrameReading::Failed,
            "not legible" }, // 确定 is written elsewhere: a frame on the picture is not on it
        { "the hint's box leaves the frame", { 116, 296, 148, 316 }, "单击“确定”按钮", FrameReading::Failed,
            "the hint's box covers" },
        { "a quote may begin with <", { 296, 196, 352, 218 }, "单击“< 上一步”按钮", FrameReading::Read, "“< 上一步”" },
        { "a key quotes nothing", { 116, 296, 148, 316 }, "按<b>Enter</b>键", FrameReading::NoText, "quotes nothing" },
        { "the taskbar's band", { 300, 572, 400, 598 }, "右击“任务栏”", FrameReading::Spot, "(taskbar)", "",
            Region::Taskbar },
        { "the taskbar's band", { 300, 520, 400, 550 }, "右击“任务栏”", FrameReading::Failed,
            "does not lie on the taskbar's band", "", Region::Taskbar },
        { "the taskbar's band", { 610, 574, 690, 596 }, "右击“任务栏”", FrameReading::Failed,
            "does not show the taskbar's band", "", Region::Taskbar },
        { "a blank part of the taskbar", { 418, 572, 502, 598 }, "右击“任务栏”的空白处", FrameReading::Failed,
            "it lies on “我的文档”", "", Region::Taskbar },
        { "a blank part of the taskbar", { 108, 572, 129, 598 }, "右击“任务栏”，选择“属性”", FrameReading::Failed,
            "it lies on “显示桌面”", "", Region::Taskbar },
        { "a blank part of the taskbar", { 0, 570, 800, 600 }, "右击“任务栏”", FrameReading::Failed,
            "it lies on “开始”", "", Region::Taskbar },
        { "a thing in the taskbar", { 108, 572, 129, 598 }, "单击“任务栏”快速启动栏中的“显示桌面”按钮",
            FrameReading::Picture, "“显示桌面”" },
        { "a thing in the taskbar", { 300, 572, 400, 598 }, "单击“任务栏”快速启动栏中的“显示桌面”按钮",
            FrameReading::Failed, "not legible" },
        { "a part of the taskbar", { 106, 570, 162, 600 }, "右击“任务栏”上的快速启动工具栏，选择“显示标题”",
            FrameReading::Spot, "(taskbar)", "", Region::Taskbar },
        { "a part of the taskbar", { 300, 572, 400, 598 }, "右击“任务栏”上的快速启动工具栏，选择“显示标题”",
            FrameReading::Failed, "it lies on nothing of 快速启动工具栏", "", Region::Taskbar },
        { "the desktop outside every window", { 20, 400, 80, 450 }, "右击“桌面空白处”", FrameReading::Spot, "(desktop)",
            "", Region::Desktop },
        { "a blank part of the desktop", { 18, 18, 92, 86 }, "右击“桌面”，选择“属性”", FrameReading::Failed,
            "it lies on “我的电脑”", "", Region::Desktop },
        { "the desktop outside every window", { 80, 300, 140, 360 }, "右击“桌面空白处”", FrameReading::Failed,
            "outside every window", "", Region::Desktop },
        { "the desktop outside every window", { 570, 410, 690, 490 }, "右击“桌面空白处”", FrameReading::Failed,
            "does not show the desktop", "", Region::Desktop },
        { "a drawing's point on the canvas", { 580, 90, 610, 120 }, "从“直线的起点”拖到“直线的终点”",
            FrameReading::Spot, "(canvas)", "", Region::Canvas },
        { "a drawing's point on the canvas", { 700, 220, 730, 250 }, "从“直线的起点”拖到“直线的终点”",
            FrameReading::Failed, "nothing on the canvas shows where it is", "", Region::Canvas },
        { "a drawing's point on the canvas", { 20, 400, 50, 430 }, "从“直线的起点”拖到“直线的终点”",
            FrameReading::Failed, "does not lie on the canvas", "", Region::Canvas },
        { "an edit area in its field", { 130, 235, 260, 265 }, "在“记事本的编辑区”中输入“abc”", FrameReading::Spot,
            "(field)", "", Region::Field },
        { "an edit area in its field", { 380, 200, 440, 230 }, "在“记事本的编辑区”中输入“abc”", FrameReading::Failed,
            "does not show a field's white", "", Region::Field },
        { "an edit area in its field", { 20, 400, 80, 450 }, "在“记事本的编辑区”中输入“abc”", FrameReading::Failed,
            "does not lie in a field", "", Region::Field },
        { "a blank part shows no label", { 380, 260, 440, 290 }, "右击“窗口空白处”", FrameReading::Spot, "(window)", "",
            Region::Window },
        { "a blank part shows no label", { 110, 290, 170, 320 }, "右击“窗口空白处”", FrameReading::Failed,
            "the blank part shows “确定”", "", Region::Window },
        { "a blank part shows no label", { 110, 60, 450, 340 }, "右击“窗口空白处”", FrameReading::Failed,
            "the blank part shows", "", Region::Window },
        { "a scroll bar", { 468, 150, 488, 180 }, "单击“列表的滚动条”", FrameReading::Spot, "(bar)", "", Region::Bar },
        { "a scroll bar", { 400, 260, 440, 280 }, "单击“列表的滚动条”", FrameReading::Failed, "no scroll bar", "",
            Region::Bar },
    };
    const RECT hintBoxOverOk { 110, 290, 160, 320 };
    for (const Case& c : cases) {
        const bool covered = std::string(c.why) == "the hint's box covers";
        const FrameReading reading = screen.Read(c.frame, c.hint, covered ? hintBoxOverOk : RECT {});
        EXPECT_EQ(reading.verdict, c.verdict) << c.rule << ": " << c.hint << ": " << reading.why;
        EXPECT_NE(reading.why.find(c.why), std::string::npos) << c.rule << ": " << c.hint << ": " << reading.why;
        EXPECT_EQ(reading.reads, c.reads) << c.rule << ": " << c.hint << ": " << reading.why;
        EXPECT_EQ(reading.region, c.region) << c.rule << ": " << c.hint << ": " << reading.why;
    }
}

// What a hint line's frame stands on: the words it quotes first (a leading “<” its own, not a tag's), a mark beside
// them on the side its words say, or a spot and the region it lies in; a place quoted first with the part of it or
// the thing in it the clause names.
TEST(ScreenReadingMachine, TheTargetIsTheFirstQuoteOfTheLineWithTheSpotOrMarkItNames)
{
    struct Case {
        const char* hint;
        const char* words;
        Beside beside;
        Region spot;
        const char* part = "";
    } cases[] = {
        { "单击“< 上一步”按钮", "< 上一步", Beside::No, Region::None },
        { "单击“< 上一步”或“下一步(N) >”按钮", "< 上一步", Beside::No, Region::None },
        { "单击“下一步(N) >”按钮", "下一步(N) >", Beside::No, Region::None },
        { "按<b>Ctrl+C</b>键", "", Beside::No, Region::None },
        { "在“<b>文件名</b>”中输入“a.txt”", "文件名", Beside::No, Region::None },
        { "单击“本地磁盘 (C:)”左边的“+”号", "本地磁盘 (C:)", Beside::LabelRight, Region::None },
        { "单击“后退”右边的“<”按钮", "后退", Beside::LabelLeft, Region::None },
        { "双击“我的文档”窗口标题栏左端的图标", "我的文档", Beside::LabelRight, Region::None },
        { "右击“任务栏”，在快捷菜单中选择“属性”", "任务栏", Beside::No, Region::Taskbar },
        { "右击“任务栏”的空白处，在快捷菜单中指向“工具栏”", "任务栏", Beside::No, Region::Taskbar },
        { "将“任务栏”的上边缘向上拖到“目标区域”中", "任务栏", Beside::No, Region::Taskbar },
        { "右击“任务栏”上的快速启动工具栏，在快捷菜单中选择“显示标题”", "任务栏", Beside::No, Region::Taskbar,
            "快速启动工具栏" },
        { "单击“任务栏”快速启动栏中的“显示桌面”按钮", "显示桌面", Beside::No, Region::None },
        { "双击“任务栏和「开始」菜单”图标", "任务栏和「开始」菜单", Beside::No, Region::None },
        { "右击“桌面空白处”", "桌面空白处", Beside::No, Region::Desktop },
        { "从“文字框的起点”拖到“文字框的终点”", "文字框的起点", Beside::No, Region::Canvas },
        { "在“记事本的编辑区”中输入“abc”", "记事本的编辑区", Beside::No, Region::Field },
        { "右击“文件夹窗口的空白处”", "文件夹窗口的空白处", Beside::No, Region::Window },
        { "拖动“设置列表的滚动条”", "设置列表的滚动条", Beside::No, Region::Bar },
        { "单击“屏幕任意位置”", "屏幕任意位置", Beside::No, Region::Anywhere },
    };
    for (const Case& c : cases) {
        const screenreading::Target target = screenreading::TargetOf(c.hint);
        EXPECT_EQ(target.words, c.words) << c.hint;
        EXPECT_EQ(target.beside, c.beside) << c.hint;
        EXPECT_EQ(target.spot, c.spot) << c.hint;
        EXPECT_EQ(target.part, c.part) << c.hint;
    }
}

// An exception names the class, the step and the verdict it expects: met only by that verdict saying those words,
// failing where the reading gives another (no longer needed once the frame reads) or where the walk never comes.
TEST(ScreenReadingMachine, AnExceptionHoldsOnlyForTheVerdictItExpectsAndFailsOnceUnneeded)
{
    const std::vector<Expected> table = {
        { 9001, 2, FrameReading::Failed, "not legible", "a picture of a line" },
        { 9001, 5, FrameReading::Failed, "not legible", "a step the walk never comes to" },
    };
    struct Case {
        FrameReading verdict;
        int excepted;
        const char* failure; // a part of the failure, "" where none
    } cases[] = {
        { { FrameReading::Failed, "“粗线” is not legible in the 46 x 22 frame" }, 1, "" },
        { { FrameReading::Read, "“粗线” 100.0% in 46 x 22" }, 0, "the exception is no longer needed" },
        { { FrameReading::Failed, "“粗线” 100.0% shares the frame with “细线”" }, 0, "the exception expects failed" },
        { { FrameReading::Picture, "a control drawn as a picture: “粗线”" }, 0, "no longer needed" },
    };
    for (const Case& c : cases) {
        ClassReading reading;
        Judge(table, 9001, 2, c.verdict, "方法1：单击“粗线”", reading);
        EXPECT_EQ(reading.tally.excepted, c.excepted) << c.verdict.why;
        EXPECT_EQ(reading.failed.empty(), std::string(c.failure).empty()) << c.verdict.why;
        if (!reading.failed.empty()) {
            EXPECT_NE(reading.failed.front().find(c.failure), std::string::npos) << reading.failed.front();
        }
        JudgeUnmet(table, 9001, reading);
        ASSERT_FALSE(reading.failed.empty());
        EXPECT_NE(reading.failed.back().find("step 5: the exception (a step the walk never comes to) is never met"),
            std::string::npos)
            << reading.failed.back();
    }
    // A frame that fails where no exception stands fails the class.
    ClassReading reading;
    Judge(table, 9002, 2, { FrameReading::Failed, "“粗线” is not legible" }, "方法1：单击“粗线”", reading);
    EXPECT_EQ(reading.tally.failed, 1);
}
