#include "tools/mkcourse/question_generator.h"

#include "engine/frame.h"
#include "engine/frame_mgr.h"
#include "engine/help_dlg.h"
#include "engine/question_rules.h"
#include "engine/step_file.h"
#include "platform/base/cstring.h"
#include "platform/wnd/controls/ccontrols.h"
#include "platform/wnd/menus/cmenu.h"
#include "platform/wnd/menus/menu_api.h"
#include "shell/tb_xp_smenu.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/course_builder.h"
#include "tools/mkcourse/demo_script_writer.h"
#include "tools/mkcourse/hint_quotes.h"
#include "tools/mkcourse/menu_sheet.h"
#include "tools/mkcourse/picture.h"
#include "tools/mkcourse/screen_labels.h"
#include "tools/mkcourse/screen_sheet.h"
#include "tools/mkcourse/sheet_lines.h"
#include "tools/mkcourse/step_screen.h"
#include "tools/mkcourse/task_sheet.h"
#include "tools/mkcourse/workbench.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <tuple>

#ifndef STUDIO_COURSE_DIR
#define STUDIO_COURSE_DIR "course"
#endif

namespace mkcourse {

namespace {

    constexpr int kLabelMargin = 2; // between a label's letters and the hint's frame around it
    constexpr SIZE kSpotFrame { 40, 30 }; // the frame around a spot a name line marks at a point in a larger box
    constexpr SIZE kControlBox { 120, 80 }; // a box larger than this either way holds more than a blank spot
    constexpr int kTimerScreens = 2; // screens a step timer passes through before the last step
    constexpr int kFewSteps = 16; // the steps of the first trial container; a longer question gets kMaxSteps
    constexpr int kManySteps = 100;
    constexpr SIZE kStandInButton { 75, 23 };
    constexpr SIZE kStandInPicture { 32, 32 };
    constexpr int kDialogMargin = 16;
    constexpr int kSettle = 600; // longer than the double-click time, between two clicks on one place
    // The demonstration's pace, as a learner can follow it: a look at each new screen, a rest on the target
    // before the press (a button shows itself pressed), a pause after it, and a menu held open on its
    // chosen entry.
    constexpr int kLookAtStep = 600;
    constexpr int kRestOnTarget = 400;
    constexpr int kAfterPress = 400;
    constexpr int kMenuOpens = 500;
    constexpr int kMenuMoves = 300;
    constexpr int kMenuHeld = 1000;

    std::string& CourseSource()
    {
        static std::string folder = STUDIO_COURSE_DIR;
        return folder;
    }

    // The course's screen sheets and task sheets, read once per course source; the first fault met.
    struct CourseTexts {
        std::string folder {};
        ScreenSheets screens {};
        TaskTexts tasks {};
        std::map<std::string, std::string> menuLabels {}; // "menu_smenu\\btn_smenu_20" (lower case) -> its label
        std::shared_ptr<const std::vector<MenuBarPictures>> menuBars {}; // the applications' bars
        HBITMAP startButton {}; // the shell's Start button at rest
        std::shared_ptr<const StartMenuPictures> startMenu {}; // the shell's Start menu's main panel
        std::string error {};
    };

    std::string Lower(std::string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    }

    // The labels of the shared packs' menu sheets (db/share/NAME.dll/*.menus.txt), by "name\\entry".
    std::map<std::string, std::string> MenuLabelsOf(const std::string& shareFolder)
    {
        std::map<std::string, std::string> labels;
        std::error_code ec;
        for (const auto& pack : std::filesystem::directory_iterator(shareFolder, ec)) {
            const std::string packName = pack.path().filename().string();
            if (!pack.is_directory() || !packName.ends_with(".dll"))
                continue;
            for (const auto& file : std::filesystem::directory_iterator(pack.path(), ec)) {
                if (!file.path().filename().string().ends_with(".menus.txt"))
                    continue;
                for (const auto& [entry, label] : MenuSheetLabels(ReadSheetFile(file.path().string())))
                    labels[Lower(packName.substr(0, packName.size() - 4) + "\\" + entry)] = label;
            }
        }
        return labels;
    }

    // The application menu bars the shared packs' menu sheets describe, with their title pictures, in the
    // order of the packs' names.
    std::shared_ptr<const std::vector<MenuBarPictures>> MenuBarsOf(const std::string& shareFolder)
    {
        auto bars = std::make_shared<std::vector<MenuBarPictures>>();
        std::vector<std::filesystem::path> sheets;
        std::error_code ec;
        for (const auto& pack : std::filesystem::directory_iterator(shareFolder, ec))
            for (const auto& file : std::filesystem::directory_iterator(pack.path(), ec))
                if (file.path().filename().string().ends_with(".menus.txt"))
                    sheets.push_back(file.path());
        std::sort(sheets.begin(), sheets.end());
        for (const auto& path : sheets)
            if (std::optional<MenuBarPictures> bar
                = MenuBarPicturesOf(ReadSheetFile(path.string()), path.filename().string()))
                bars->push_back(std::move(*bar));
        return bars;
    }

    // The Start button at rest as the shell shows it: the picture "btn_start_out.jpg" of the shared packs' menu
    // sheets; none where no sheet describes it.
    HBITMAP StartButtonOf(const std::string& shareFolder)
    {
        std::error_code ec;
        for (const auto& pack : std::filesystem::directory_iterator(shareFolder, ec))
            for (const auto& file : std::filesystem::directory_iterator(pack.path(), ec)) {
                if (!file.path().filename().string().ends_with(".menus.txt"))
                    continue;
                const auto pictures = MenuSheetPictures(ReadSheetFile(file.path().string()), { "btn_start_out.jpg" });
                if (pictures && !pictures->empty()) {
                    const std::string& bytes = pictures->front().second;
                    return Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
                }
            }
        return HBITMAP();
    }

    // The Start menu's main panel as the shell shows it: the background "bk_smenu.jpg" of the shared packs' menu
    // sheets and its twenty entries' pictures at rest, each where the shell puts it, with its label; none where
    // no sheet describes the panel.
    std::shared_ptr<const StartMenuPictures> StartMenuOf(const std::string& shareFolder)
    {
        constexpr int kEntries = 20;
        auto decode = [](const std::string& bytes) {
            return Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        };
        std::error_code ec;
        for (const auto& pack : std::filesystem::directory_iterator(shareFolder, ec))
            for (const auto& file : std::filesystem::directory_iterator(pack.path(), ec)) {
                if (!file.path().filename().string().ends_with(".menus.txt"))
                    continue;
                const std::string sheet = ReadSheetFile(file.path().string());
                std::set<std::string> names { "bk_smenu.jpg" };
                for (int n = 1; n <= kEntries; ++n) {
                    char name[32];
                    std::snprintf(name, sizeof name, "btn_smenu_%02d_out.jpg", n);
                    names.insert(name);
                }
                const auto pictures = MenuSheetPictures(sheet, names);
                if (!pictures || pictures->empty())
                    continue;
                const std::map<std::string, std::string> labels = MenuSheetLabels(sheet);
                auto menu = std::make_shared<StartMenuPictures>();
                for (const auto& [name, bytes] : *pictures) {
                    if (name == "bk_smenu.jpg") {
                        menu->panel = decode(bytes);
                        continue;
                    }
                    const int n = std::atoi(name.c_str() + std::strlen("btn_smenu_"));
                    const std::string entry = name.substr(0, name.size() - std::strlen("_out.jpg"));
                    const auto label = labels.find(entry);
                    const POINT at = XPStartMenuEntryAt(n - 1);
                    menu->entries.push_back(
                        { .at = at, .picture = decode(bytes), .label = label != labels.end() ? label->second : "" });
                }
                if (menu->panel)
                    return menu;
            }
        return nullptr;
    }

    const CourseTexts& TextsOfCourse()
    {
        static std::mutex guard;
        static CourseTexts texts { .folder = "-" };
        std::lock_guard lock(guard);
        if (texts.folder != CourseSource()) {
            texts = CourseTexts { .folder = CourseSource() };
            std::optional<ScreenSheets> screens
                = ReadScreenSheets(CourseSource() + "/" + kScreenSheetFolder, &texts.error);
            std::optional<TaskTexts> tasks = ReadTaskSheets(CourseSource() + "/" + kTaskSheetFolder, &texts.error);
            if (screens)
                texts.screens = std::move(*screens);
            if (tasks)
                texts.tasks = std::move(*tasks);
            texts.menuLabels = MenuLabelsOf(CourseSource() + "/db/share");
            texts.menuBars = MenuBarsOf(CourseSource() + "/db/share");
            texts.startButton = StartButtonOf(CourseSource() + "/db/share");
            texts.startMenu = StartMenuOf(CourseSource() + "/db/share");
        }
        return texts;
    }

    bool OnTheStepWindow(On on)
    {
        return on == On::Press || on == On::Release || on == On::DoubleClick || on == On::RightPress
            || on == On::RightRelease || on == On::Drag || on == On::Draw || on == On::Select || on == On::Pointer
            || on == On::Move || on == On::PanelItem;
    }

    // Where a drag row's drag is begun: the middle of its first start box, else its anchor.
    POINT DragStart(const Rule& rule)
    {
        if (!rule.drag || rule.drag->from.empty())
            return rule.drag ? rule.drag->anchor : POINT {};
        const Box& b = rule.drag->from.front();
        return { (b.left + b.right) / 2, (b.top + b.bottom) / 2 };
    }

    // The keys that answer a pop-up menu with command: Down to its entry (through the submenu that holds
    // it, opened with Right, which makes its first entry hot), then Enter. Empty when the menu does not
    // hold it.
    std::vector<UINT> MenuKeys(CMenu* menu, UINT command, bool firstHot = false)
    {
        int downs = firstHot ? -1 : 0;
        for (int pos = 0; menu && pos < int(menu->GetMenuItemCount()); ++pos) {
            UINT id = menu->GetMenuItemID(pos);
            CMenu* submenu = menu->GetSubMenu(pos);
            if (id == 0 && !submenu)
                continue; // a separator
            ++downs;
            std::vector<UINT> keys(size_t(std::max(0, downs)), VK_DOWN);
            if (id == command) {
                keys.push_back(VK_RETURN);
                return keys;
            }
            if (std::vector<UINT> inner = submenu ? MenuKeys(submenu, command, true) : std::vector<UINT> {};
                !inner.empty()) {
                keys.push_back(VK_RIGHT);
                keys.insert(keys.end(), inner.begin(), inner.end());
                return keys;
            }
        }
        return {};
    }

    ScreenRect ToScreen(const RECT& rc) { return { rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top }; }

    ScreenRect BoxRect(const Box& box)
    {
        return { box.left, box.top, box.right - box.left + 1, box.bottom - box.top + 1 };
    }

    POINT Centre(const ScreenRect& r) { return { r.x + r.width / 2, r.y + r.height / 2 }; }

    // Captions of the buttons the question tables name most, by the stem's word after "btn_"; else the first
    // line of the tooltip; "" when neither says.
    std::string CaptionOfStem(const std::string& stem, const char* tip)
    {
        static const std::map<std::string, std::string> kCaptions { { "ok", "确定" }, { "ok1", "确定" },
            { "ok2", "确定" }, { "qx", "取消" }, { "qx1", "取消" }, { "qx2", "取消" }, { "cancel", "取消" },
            { "app", "应用" }, { "apply", "应用" }, { "yes", "是" }, { "no", "否" }, { "close", "关闭" },
            { "next", "下一步" }, { "back", "上一步" }, { "prev", "上一步" }, { "finish", "完成" }, { "help", "帮助" },
            { "browse", "浏览" }, { "start", "开始" }, { "save", "保存" }, { "open", "打开" } };
        std::string word = stem.rfind("btn_", 0) == 0 ? stem.substr(4) : stem;
        auto found = kCaptions.find(word);
        if (found != kCaptions.end())
            return found->second;
        if (!tip || !*tip)
            return "";
        // A tooltip's first line names the button ("待机(S)\r\n\r\n将您的计算机…"); the rest explains it.
        const std::string text = tip;
        return text.substr(0, text.find_first_of("\r\n"));
    }

    // What the course builder read of one row while its question was open.
    struct RowShape {
        StepRule row;
        std::optional<ScreenRect> button {}; // a hot-spot's rectangle at its pictures' size
        std::optional<ScreenRect> control {}; // the row's control (a kit control, or a shell menu's item)
        // The buttons that bring a shell menu's item into sight, and whether each (the item last) lies within
        // the step window: a menu bar's panels do, the Start menu's pop-up panels do not.
        std::vector<ScreenRect> through {};
        std::vector<bool> inStep {};
        std::vector<std::string> throughNames {}; // a shell menu's entries named by their pictures, "" unknown
        std::string controlName {}; // the same of the row's control
        // The panels the way opens (the Start menu, a drop-down and its submenus), each whole: the hint window
        // keeps off them, their foot and blank parts as well as the entries.
        std::vector<ScreenRect> panels {};
        std::string caption {}; // a hot-spot's caption from its picture's name or tooltip, "" when neither says
        bool captionOfEntry { false }; // the caption is a shared menu entry's label, not a push button's
    };

    // A step's screen and what names the things on it.
    struct PlannedStep {
        ScreenPlan plan;
        std::unique_ptr<StepLabels> labels;
        std::map<const RowShape*, size_t> drawnAt; // a hot-spot row -> the plan's item that draws its button
    };

    class Generator {
    public:
        Generator(int id, QuestionMaker make, Pictures pictures)
            : m_id(id)
            , m_make(make)
            , m_drawn(pictures == Pictures::Drawn)
            , m_bench(CourseSource() + "/db/share")
            , m_texts(TextsOfCourse())
        {
        }

        GeneratedQuestion Run();

    private:
        bool Walk(int provisionalSteps);
        void ReadRows();
        void PlanScreens();
        void WritePath(GeneratedQuestion& out);
        void GlideAlongEntry(POINT entry, POINT target, int focusMode);
        void WriteRow(const RowShape& shape);
        void WriteGate(const Gate& gate);
        void WriteTyping(CWnd* field, const std::string& text);
        void WriteAction(const RowShape& shape);
        void WriteMenuChoice(const MenuChoice& menu);
        void WritePanelItem(const Rule& rule, POINT at);
        void WriteSteps(GeneratedQuestion& out);
        void WritePictures(GeneratedQuestion& out);
        void AddPicture(GeneratedQuestion& out, const std::string& name, std::string recipe, std::string bytes);
        static std::string RecipeOf(const QuestionSource& source, const std::vector<std::string>& recipes);
        PlannedStep PlanOf(int step);
        int ReachedFrom(int step, const RowShape*& way) const;
        bool ClosesItsDialog(const RowShape& shape) const;
        std::string HintOf(const RowShape& shape) const;
        std::string TargetOf(const RowShape& shape) const;
        std::string GatePhrase(const Gate& gate, int step) const;
        std::string TypedVariant(const Gate& gate) const;
        std::string PictureLabel(const std::string& stem) const;
        std::string ShellEntryName(CWnd* entry) const;
        std::string NameAt(int step, const ScreenRect& r) const;
        std::string NameOf(int step, CWnd* control) const;
        std::string ThroughName(const RowShape& shape, size_t i) const;
        void CheckTold(int step);
        void CheckTask();
        void Untold(int step, const std::string& what);
        POINT PointOf(const RowShape& shape) const;
        ScreenRect InFrame(CWnd* wnd) const;
        ScreenRect PanelReach(const RowShape& shape) const;
        std::optional<ScreenRect> MenuReach(const RowShape& shape) const;
        std::optional<ScreenRect> FirstClickOf(const RowShape& shape, const std::optional<ScreenRect>& on) const;
        bool OnAnotherStep(int step, CWnd* control) const;
        std::optional<ScreenRect> FrameOf(const RowShape& shape, const std::optional<ScreenRect>& on) const;
        std::string HintShownFor(const RowShape& shape) const;
        ScreenRect WithLabel(int step, const ScreenRect& first, const std::string& hint) const;
        std::vector<const RowShape*> RowsOf(int step) const;
        const RowShape* HotSpotNaming(const std::string& picture) const;
        const RowShape* DragImageNaming(const std::string& picture) const;
        void CutDragImages(int step, const std::string& atRest, HBITMAP screen);
        std::string Fault(int step, const std::string& what) const
        {
            return "question " + std::to_string(m_id) + ", step " + std::to_string(step) + ": " + what;
        }

        // A picture cut from a step's screen, at rest or under the pointer: its description and, where the
        // pictures are drawn, its bytes; none where the hot-spot reaches past the screen's edge.
        struct Face {
            bool cut { false };
            std::string recipe {};
            std::string bytes {};
        };

        int m_id;
        QuestionMaker m_make;
        bool m_drawn; // the pictures are drawn and encoded, not only described
        Workbench m_bench;
        const CourseTexts& m_texts;
        CFrameMgr* m_question { nullptr };
        int m_last { 0 };
        std::vector<RowShape> m_rows;
        std::vector<std::string> m_missing;
        std::map<int, PlannedStep> m_screens; // step -> its screen
        std::map<std::string, Face> m_faces; // a hot-spot's picture name -> its picture
        std::vector<std::string> m_recipes; // what each picture of the source shows, in the source's order
        std::vector<std::string> m_untold;
        DemoScriptWriter m_script;
    };

    // The size the hint window takes for lines, as the trainer works it out from their texts.
    SIZE HintBoxSize(const std::vector<std::string>& lines)
    {
        std::vector<CString> texts;
        for (const std::string& line : lines)
            texts.push_back(ParseHintLine(line).value_or(HintLineSpec {}).text);
        return HintWindowSize(texts);
    }

    // How much of boxes a window covers: how many of them, then how much of them.
    std::pair<size_t, long> Covered(const ScreenRect& window, const std::vector<ScreenRect>& boxes)
    {
        std::pair<size_t, long> covered { 0, 0 };
        for (const ScreenRect& box : boxes) {
            if (!Intersects(window, box))
                continue;
            const long across = std::min(window.x + window.width, box.x + box.width) - std::max(window.x, box.x);
            const long down = std::min(window.y + window.height, box.y + box.height) - std::max(window.y, box.y);
            ++covered.first;
            covered.second += across * down;
        }
        return covered;
    }

    // Where the hint window stands: the first of the screen's corners (low on the left first) that leaves the
    // hint's frame clear (what the learner is to act on first, and its label) and covers nothing the step's rows
    // act on, else where it covers the least of the frame, then the fewest of the rows' boxes, and of those the least:
    // the blank end of a menu's entry rather than the entries of a panel; of corners alike, the one that
    // leaves clear where the pointer stands as the step opens (what the way from the step before acted on:
    // the window stands aside while the pointer is over it, and the learner would arrive to no hint), then
    // covers least of the panels the rows' ways open (the Start menu's foot, a drop-down's other entries,
    // which the learner reads on the way), then of what the screen shows the learner to work with (a paint
    // window's tools, colours and canvas).
    std::string HintBoxBeside(const std::vector<std::string>& lines, const std::optional<ScreenRect>& frame,
        const std::vector<ScreenRect>& boxes, const std::vector<ScreenRect>& arrival,
        const std::vector<ScreenRect>& panels, const std::vector<ScreenRect>& shown)
    {
        const SIZE size = HintBoxSize(lines);
        const int low = kTaskbarTop - 10 - size.cy;
        const int right = kScreenWidth - 20 - size.cx;
        const POINT corners[] = { { 20, std::max(low, 20) }, { 20, 20 }, { right, std::max(low, 20) }, { right, 20 } };
        POINT best = corners[0];
        std::tuple<long, size_t, long, long, long, long> fewest { LONG_MAX, 0, 0, 0, 0, 0 };
        for (const POINT& corner : corners) {
            const ScreenRect window { corner.x, corner.y, size.cx, size.cy };
            const long onFrame = frame ? Covered(window, { *frame }).second : 0;
            const auto [acted, onActed] = Covered(window, boxes);
            const std::tuple<long, size_t, long, long, long, long> covered { onFrame, acted, onActed,
                Covered(window, arrival).second, Covered(window, panels).second, Covered(window, shown).second };
            if (covered < fewest) {
                fewest = covered;
                best = corner;
            }
        }
        return std::to_string(best.x) + "," + std::to_string(best.y) + ",0,0";
    }

    QuestionSource ProvisionalSource(int steps)
    {
        QuestionSource source;
        for (int n = 0; n < steps; ++n)
            source.steps.push_back({ .background = "screen.jpg" });
        // The same plain screen for every question: encoded once.
        static const std::string screen = ScreenPicture(kScreenWidth, kScreenHeight, 0x3A6EA5);
        source.images.push_back({ "screen.jpg", screen });
        return source;
    }

    std::vector<StepRule> RecordOf(const CFrameMgr* question)
    {
        const std::vector<StepRule>* record = RuleRecord(question);
        return record ? *record : std::vector<StepRule> {};
    }

    bool HasRows(const std::vector<StepRule>& record, int step)
    {
        return std::any_of(record.begin(), record.end(), [step](const StepRule& row) { return row.step == step; });
    }

    const char* VerbOf(On on)
    {
        switch (on) {
        case On::DoubleClick:
        case On::HotSpotDoubleClick:
            return "双击";
        case On::RightPress:
        case On::RightRelease:
        case On::HotSpotRightButton:
            return "右击";
        case On::Hover:
        case On::Pointer:
        case On::Move:
            return "指向";
        default:
            return "单击";
        }
    }

    std::string ModifierKeys(unsigned mods)
    {
        std::string keys;
        for (auto [bit, name] : { std::pair { kCtrl, "Ctrl+" }, { kShift, "Shift+" }, { kAlt, "Alt+" } })
            if (mods & bit)
                keys += name;
        return keys;
    }

    // "按住Ctrl键" before a press made with modifiers held.
    std::string Holding(unsigned mods)
    {
        std::string keys = ModifierKeys(mods);
        if (keys.empty())
            return "";
        keys.pop_back();
        return "按住" + keys + "键";
    }

    // What a named thing is called in a hint: a push button "“确定”按钮", an icon "“我的电脑”图标", a tab
    // "“高级”选项卡", a taskbar button "“记事本”任务栏按钮", anything else by its name alone.
    std::string Noun(const std::string& name, ScreenKind kind)
    {
        if (name.empty())
            return "";
        switch (kind) {
        case ScreenKind::Button:
            return name == "开始" ? "“开始”按钮" : Quoted(name) + "按钮";
        case ScreenKind::Icon:
            return Quoted(name) + "图标";
        case ScreenKind::Tabs:
            return Quoted(name) + "选项卡";
        case ScreenKind::Task:
            return Quoted(name) + "任务栏按钮";
        default:
            return Quoted(name);
        }
    }

    // The entries of menu down to command: the submenus that hold it, then its own; empty when it holds
    // none.
    std::vector<std::string> EntriesTo(CMenu* menu, UINT command)
    {
        for (int pos = 0; menu && pos < int(menu->GetMenuItemCount()); ++pos) {
            CString text;
            menu->GetMenuString(UINT(pos), text, MF_BYPOSITION);
            if (menu->GetMenuItemID(pos) == command && command != 0)
                return { EntryName(text.str()) };
            if (CMenu* submenu = menu->GetSubMenu(pos)) {
                std::vector<std::string> inner = EntriesTo(submenu, command);
                if (!inner.empty()) {
                    inner.insert(inner.begin(), EntryName(text.str()));
                    return inner;
                }
            }
        }
        return {};
    }

    // How a hint says to choose a pop-up menu's command: "在快捷菜单中选择“属性”", or through its submenus
    // "在快捷菜单中指向“排列图标”，选择“修改时间”"; a menu a left click opens (a menu bar's title, a button's
    // menu) is no shortcut menu: "在弹出的菜单中选择…". "" when the menu does not hold the command.
    std::string MenuChoiceText(UINT resource, UINT command, bool rightButton)
    {
        CMenu menu;
        if (!menu.LoadMenu(resource))
            return "";
        const std::vector<std::string> entries = EntriesTo(menu.GetSubMenu(0), command);
        if (entries.empty())
            return "";
        std::string text = rightButton ? "在快捷菜单中" : "在弹出的菜单中";
        for (size_t i = 0; i + 1 < entries.size(); ++i)
            text += "指向" + Quoted(entries[i]) + "，";
        return text + "选择" + Quoted(entries.back());
    }

} // namespace

// Shows step after step until the first step at or after the furthest one reached has no rows.
bool Generator::Walk(int provisionalSteps)
{
    m_question = m_bench.Open(m_id, m_make, ProvisionalSource(provisionalSteps));
    if (!m_question)
        return false;
    int reach = 1;
    for (int n = 1; n < m_question->StepCount(); ++n) {
        m_question->GotoStep(n);
        const std::vector<StepRule> record = RecordOf(m_question);
        if (!HasRows(record, n) && n >= reach) {
            m_last = n;
            return true;
        }
        for (const StepRule& row : record)
            if (row.step == n && LeadsOn(row.rule.lead, n))
                reach = std::max(reach, StepAfter(row.rule.lead, n) + (RunsTimer(row.rule.lead) ? kTimerScreens : 0));
    }
    return false;
}

ScreenRect Generator::InFrame(CWnd* wnd) const
{
    RECT rc {};
    wnd->GetWindowRect(&rc);
    m_question->StepFrame(m_question->m_nCurStep)->ScreenToClient(&rc);
    return ToScreen(rc);
}

const RowShape* Generator::DragImageNaming(const std::string& picture) const
{
    for (const RowShape& shape : m_rows)
        if (shape.row.rule.drag && shape.row.rule.drag->image && EqualsNoCase(shape.row.rule.drag->image, picture))
            return &shape;
    return nullptr;
}

const RowShape* Generator::HotSpotNaming(const std::string& picture) const
{
    for (const RowShape& shape : m_rows)
        if (shape.button)
            for (bool hover : { false, true })
                if (EqualsNoCase(HotSpotPicture(shape.row.rule.hotSpot, hover), picture))
                    return &shape;
    return nullptr;
}

void Generator::ReadRows()
{
    for (const StepRule& row : RecordOf(m_question)) {
        RowShape shape { .row = row };
        const HotSpotAt& at = row.rule.hotSpot;
        if (at.stem) {
            SIZE size = at.width > 0 && at.height > 0 ? SIZE { at.width, at.height } : kStandInButton;
            shape.button = ScreenRect { at.x, at.y, size.cx, size.cy };
            shape.caption = PictureLabel(at.stem);
            shape.captionOfEntry = !shape.caption.empty();
            if (shape.caption.empty())
                shape.caption = EntryName(CaptionOfStem(at.stem, at.tip));
        }
        if (row.rule.control && row.rule.on != On::PanelItem) {
            shape.control = InFrame(row.rule.control);
            shape.controlName = ShellEntryName(row.rule.control);
        }
        if (row.rule.on == On::PanelItem) // the item stands where the right press shows its panel
            shape.controlName = ShellEntryName(row.rule.control);
        for (CWnd* on : row.rule.through) {
            shape.through.push_back(InFrame(on));
            shape.throughNames.push_back(ShellEntryName(on));
        }
        HWND step = m_question->StepFrame(row.step)->m_hWnd;
        for (CWnd* on : row.rule.through)
            shape.inStep.push_back(::IsChild(step, on->m_hWnd));
        if (row.rule.control)
            shape.inStep.push_back(::IsChild(step, row.rule.control->m_hWnd));
        // Past the first button (the Start button, a bar's title), each entry stands on a panel the way opens.
        std::vector<CWnd*> opened(
            row.rule.through.begin() + std::min<size_t>(1, row.rule.through.size()), row.rule.through.end());
        if (row.rule.control && !row.rule.through.empty() && row.rule.on != On::PanelItem)
            opened.push_back(row.rule.control);
        for (CWnd* entry : opened)
            if (CWnd* panel = entry->GetParent(); panel && panel->m_hWnd != step)
                shape.panels.push_back(InFrame(panel));
        m_rows.push_back(std::move(shape));
    }
}

// The label a shared pack's menu sheet gives a picture ("Menu_SMenu\\btn_smenu_07" -> "所有程序(P)"), ""
// when no sheet draws it.
std::string Generator::PictureLabel(const std::string& stem) const
{
    std::string key = Lower(stem);
    for (const char* end : { ".jpg", "_out", "_in" })
        if (key.ends_with(end))
            key.erase(key.size() - std::strlen(end));
    auto found = m_texts.menuLabels.find(key);
    return found == m_texts.menuLabels.end() ? "" : EntryName(found->second);
}

// A shell menu's entry names its pictures in its text: the label its menu sheet draws on them.
std::string Generator::ShellEntryName(CWnd* entry) const
{
    CString stem;
    if (entry && entry->m_hWnd)
        entry->GetWindowText(stem);
    return stem.IsEmpty() ? "" : PictureLabel(stem.str());
}

std::vector<const RowShape*> Generator::RowsOf(int step) const
{
    std::vector<const RowShape*> rows;
    for (const RowShape& shape : m_rows)
        if (shape.row.step == step)
            rows.push_back(&shape);
    return rows;
}

// Where a pop-up panel stands once the right press of its row shows it: at the press (where the
// demonstration makes it, in the middle of the row's area), flipped at the screen's edges.
ScreenRect Generator::PanelReach(const RowShape& shape) const
{
    const ScreenRect panel = InFrame(shape.row.rule.panel);
    const POINT at = PanelPlace(PointOf(shape), { panel.width, panel.height });
    return { at.x, at.y, panel.width, panel.height };
}

// Where the pop-up menu a row's action opens stands on the screen, as the step shows it.
std::optional<ScreenRect> Generator::MenuReach(const RowShape& shape) const
{
    const std::optional<MenuChoice>& choice = shape.row.rule.menu;
    CMenu menu;
    if (!choice || !menu.LoadMenu(choice->resource) || !menu.GetSubMenu(0))
        return std::nullopt;
    POINT at = choice->at ? *choice->at : PointOf(shape);
    ++at.y; // the kit shows a menu one pixel below the pointer
    const RECT place
        = PopupMenuPlace(*menu.GetSubMenu(0), choice->flags, at, RECT { 0, 0, kScreenWidth, kScreenHeight });
    return ScreenRect { int(place.left), int(place.top), int(place.right - place.left), int(place.bottom - place.top) };
}

POINT Generator::PointOf(const RowShape& shape) const
{
    // A hot-spot whose click is a press on the step window is clicked where the press rows look.
    if (shape.button && shape.row.rule.on != On::Press)
        return Centre(*shape.button);
    if (shape.control)
        return Centre(*shape.control);
    const Rule& rule = shape.row.rule;
    if (rule.area.empty())
        return { 400, 300 };
    const Box& b = rule.area.front();
    POINT centre { (b.left + b.right) / 2, (b.top + b.bottom) / 2 };
    return InArea(rule, centre) ? centre : POINT { b.left, b.top };
}

namespace {

    // Whether a scroll bar's arrows and page clicks, which stop one short of its range's end, cannot bring it
    // to value: only its scroll box, dragged, reaches the end.
    bool OnlyTheScrollBoxReaches(const CScrollBar& bar, int value)
    {
        int low = 0;
        int high = 0;
        bar.GetScrollRange(&low, &high);
        return value >= high && high > low;
    }

    // The middle of a scroll bar's box, in the step window's pixels, the bar standing at r.
    POINT ScrollBoxCentre(const CScrollBar& bar, const ScreenRect& r)
    {
        SCROLLBARINFO info {};
        ::GetScrollBarInfo(bar.m_hWnd, OBJID_CLIENT, &info);
        const int along = (info.xyThumbTop + info.xyThumbBottom) / 2;
        return r.height > r.width ? POINT { r.x + r.width / 2, r.y + along }
                                  : POINT { r.x + along, r.y + r.height / 2 };
    }

    // The same of a position gate's control, when it is a scroll bar.
    bool ReachesOnlyByScrollBox(const Gate& gate)
    {
        auto* bar = dynamic_cast<CScrollBar*>(GateControl(gate));
        return bar && OnlyTheScrollBoxReaches(*bar, gate.value);
    }

    // Whether gate asks a radio button to be clear that choosing the rule's radio button clears anyway: the
    // demonstration does not click it (a click would choose it) and the hint does not name it.
    bool ClearedByTheChosenRadio(const Rule& rule, const Gate& gate)
    {
        auto isRadio = [](const Gate& g) {
            return dynamic_cast<CButton*>(GateControl(g)) && (GateControl(g)->GetStyle() & 0xF) == BS_AUTORADIOBUTTON;
        };
        const bool choosesRadio = std::any_of(
            rule.when.begin(), rule.when.end(), [&](const Gate& g) { return g.test == Gate::Checked && isRadio(g); });
        return choosesRadio && gate.test == Gate::Unchecked && isRadio(gate);
    }

    // Whether the hint asks the learner to bring gate's control to its value: not where the control already
    // holds it ("选中" a ticked box would have it cleared), nor where choosing the rule's radio button does.
    bool AskedFor(const Rule& rule, const Gate& gate)
    {
        return !ClearedByTheChosenRadio(rule, gate) && !(GateControl(gate) && GateHolds(gate));
    }

} // namespace

// Brings a gate's control to its value as a hand does: a click, arrow keys, typing, arrow clicks, a drag of
// a scroll box.
void Generator::WriteGate(const Gate& gate)
{
    CWnd* control = GateControl(gate);
    // A click would choose the option again: the row's chosen option of the group clears it.
    if (!control || GateHolds(gate) || (gate.test == Gate::Unchecked && IsRadioButton(control)))
        return;
    const ScreenRect r = InFrame(control);
    const POINT centre = Centre(r);
    switch (gate.test) {
    case Gate::Checked:
    case Gate::Unchecked:
        m_script.GlideTo(centre);
        m_script.Delay(kRestOnTarget);
        m_script.LeftClick();
        m_script.Delay(kAfterPress);
        break;
    case Gate::TextIs:
        WriteTyping(control, TypedVariant(gate));
        break;
    case Gate::Selected: {
        auto* combo = dynamic_cast<CComboBox*>(control);
        int from = combo ? combo->GetCurSel() : 0;
        m_script.GlideTo({ r.x + 4, centre.y });
        m_script.Delay(kRestOnTarget);
        m_script.LeftClick();
        for (int i = from; i != gate.value; i += gate.value > from ? 1 : -1) {
            m_script.Delay(kMenuMoves);
            m_script.Key(gate.value > from ? VK_DOWN : VK_UP);
        }
        m_script.Delay(kAfterPress);
        break;
    }
    case Gate::PosIs:
    case Gate::PosAtLeast: {
        if (CWnd* field = FieldToTypeInto(gate)) { // a number far away is typed into the spin button's field
            WriteTyping(field, std::to_string(gate.value));
            break;
        }
        if (auto* bar = dynamic_cast<CScrollBar*>(control); bar && OnlyTheScrollBoxReaches(*bar, gate.value)) {
            // The arrows and the page clicks stop one short of the range's end: the scroll box is dragged
            // past the bar's far end.
            const POINT box = ScrollBoxCentre(*bar, r);
            const bool vertical = r.height > r.width;
            const POINT beyond = vertical ? POINT { box.x, r.y + r.height + 10 } : POINT { r.x + r.width + 10, box.y };
            m_script.GlideTo(box);
            m_script.Delay(kRestOnTarget);
            m_script.BeginMouse();
            m_script.MoveTo(box);
            m_script.LeftDown();
            m_script.Delay(kAfterPress);
            m_script.MoveTo(beyond);
            m_script.Delay(kAfterPress);
            m_script.LeftUp();
            m_script.EndMouse();
            break;
        }
        int from = 0;
        int clicks = 0;
        POINT up {};
        POINT down {};
        bool vertical = r.height > r.width;
        const bool slider = dynamic_cast<CSliderCtrl*>(control) != nullptr;
        if (slider) {
            // A click pages the thumb towards the pointer: at the far end for the range's ends.
            auto* bar = static_cast<CSliderCtrl*>(control);
            int lo = bar->GetRangeMin();
            int hi = bar->GetRangeMax();
            int page = std::max(1, int(bar->SendMessage(TBM_GETPAGESIZE)));
            from = bar->GetPos();
            // Aim along the slider's channel at the point that stands for the value, rounded as the slider
            // rounds a point to a position, so that a wide range still stops on the value itself.
            RECT channel {};
            bar->GetChannelRect(&channel);
            const int start = vertical ? channel.top : channel.left;
            const int length = (vertical ? channel.bottom - channel.top : channel.right - channel.left) - 1;
            const int span = hi - lo;
            const int along = span > 0 && length > 0 ? start + ((gate.value - lo) * length + span / 2) / span
                                                     : (vertical ? r.height : r.width) / 2;
            down = up = vertical ? POINT { centre.x, r.y + along } : POINT { r.x + along, centre.y };
            clicks = (std::abs(gate.value - from) + page - 1) / page;
        } else {
            from = dynamic_cast<CScrollBar*>(control)     ? static_cast<CScrollBar*>(control)->GetScrollPos()
                : dynamic_cast<CSpinButtonCtrl*>(control) ? static_cast<CSpinButtonCtrl*>(control)->GetPos()
                                                          : 0;
            bool spin = dynamic_cast<CSpinButtonCtrl*>(control) != nullptr;
            if (spin) // its arrows lie one above the other unless its style says side by side, square or not
                vertical = (control->GetStyle() & UDS_HORZ) == 0;
            POINT low = vertical ? POINT { centre.x, r.y + 4 } : POINT { r.x + 4, centre.y };
            POINT high = vertical ? POINT { centre.x, r.y + r.height - 5 } : POINT { r.x + r.width - 5, centre.y };
            // A scroll bar grows towards its lower or right arrow, a spin button towards its upper one.
            up = spin && vertical ? low : high;
            down = spin && vertical ? high : low;
            clicks = std::abs(gate.value - from);
        }
        if (gate.test == Gate::PosAtLeast && from >= gate.value)
            clicks = 0;
        // A slider pages towards the system cursor: it moves there for the clicks.
        m_script.GlideTo(gate.value >= from ? up : down);
        m_script.Delay(kRestOnTarget);
        if (slider)
            m_script.BeginMouse();
        m_script.MoveTo(gate.value >= from ? up : down);
        for (int i = 0; i < clicks; ++i) {
            m_script.LeftClick();
            m_script.Delay(kSettle);
        }
        if (slider)
            m_script.EndMouse();
        break;
    }
    }
}

// A click into the field, then the text typed there. A field of several lines tells no change when its
// whole text is put in it, as the script puts what it types: the text goes in with a blank after it, and a
// real Backspace, which the field tells, takes the blank away.
void Generator::WriteTyping(CWnd* field, const std::string& text)
{
    const bool lines = (field->GetStyle() & ES_MULTILINE) != 0;
    m_script.GlideTo(Centre(InFrame(field)));
    m_script.Delay(kRestOnTarget);
    m_script.LeftClick();
    m_script.Delay(kAfterPress); // the field takes the focus before the text comes
    m_script.TypeText(lines ? text + " " : text);
    if (lines)
        m_script.Key(VK_BACK);
    m_script.Delay(kAfterPress);
}

void Generator::WriteAction(const RowShape& shape)
{
    const Rule& rule = shape.row.rule;
    const POINT at = PointOf(shape);
    // While a pop-up menu is open the system cursor stays where the menu was asked for, wherever the
    // learner's own pointer was: an entry under it would take the keys' place.
    if (rule.menu) {
        m_script.BeginMouse();
        m_script.Keys(rule.menu->mods, true); // held until the menu returns
    }
    if (rule.on != On::Key) {
        m_script.GlideTo(at);
        m_script.Delay(kRestOnTarget); // under the pointer, a button shows itself pressed
    }
    switch (rule.on) {
    case On::Press:
    case On::Release:
    case On::Click:
        m_script.MoveTo(at);
        m_script.Keys(rule.mods, true); // the modifiers the row needs, held for the click
        m_script.LeftClick();
        m_script.Keys(rule.mods, false);
        if (rule.on == On::Press && m_question->StepFrame(shape.row.step)->m_bDblClickMode)
            m_script.Delay(kSettle); // in double-click mode the step takes a press once no second one can come
        break;
    case On::DoubleClick:
    case On::HotSpotDoubleClick:
        m_script.MoveTo(at);
        m_script.LeftDoubleClick();
        break;
    case On::RightPress:
        // The press alone opens the menu: a release coming with it would fall on the menu's entries.
        m_script.MoveTo(at);
        m_script.RightDown();
        break;
    case On::RightRelease:
    case On::HotSpotRightButton:
        m_script.MoveTo(at);
        m_script.RightClick();
        break;
    case On::Hover:
        m_script.Delay(300);
        break;
    case On::Leave:
        m_script.Delay(300);
        m_script.GlideTo({ 2, 2 });
        break;
    case On::Key:
        m_script.Delay(kRestOnTarget);
        m_script.Key(rule.key, rule.mods);
        break;
    case On::Change:
        if (rule.when.empty()) {
            m_script.MoveTo(at);
            m_script.LeftClick();
        }
        break;
    case On::Drag:
    case On::Draw:
    case On::Select: {
        // The button held on the way, with the modifiers the row needs, the moves telling the window so.
        const POINT from = DragStart(rule);
        m_script.FocusMode(1);
        m_script.GlideTo(from);
        m_script.Delay(kRestOnTarget);
        const bool right = rule.drag && rule.drag->rightButton;
        m_script.Keys(rule.mods, true);
        right ? m_script.RightDown() : m_script.LeftDown();
        m_script.MoveMode(right ? MK_RBUTTON : MK_LBUTTON);
        m_script.MoveTo({ (from.x + at.x) / 2, (from.y + at.y) / 2 });
        m_script.Delay(100);
        m_script.GlideTo(at);
        m_script.Delay(kRestOnTarget);
        right ? m_script.RightUp() : m_script.LeftUp();
        m_script.MoveMode(0);
        m_script.Keys(rule.mods, false);
        break;
    }
    case On::Pointer:
    case On::Move:
        m_script.Delay(100);
        break;
    case On::PanelItem:
        WritePanelItem(rule, at);
        break;
    }
    if (rule.menu && !rule.menu->commands.empty())
        WriteMenuChoice(*rule.menu);
    if (rule.menu && rule.on == On::RightPress)
        m_script.RightUp();
    if (rule.menu) {
        m_script.Keys(rule.menu->mods, false);
        m_script.EndMouse();
    }
    m_script.Delay(kAfterPress);
}

// A pop-up panel's item: a right click at the point shows the panel there (flipped at the screen's edges),
// then a click on the item where it stands now.
void Generator::WritePanelItem(const Rule& rule, POINT at)
{
    m_script.RightClick();
    m_script.Delay(kMenuOpens);
    if (!rule.panel || !rule.control)
        return;
    const ScreenRect panel = InFrame(rule.panel);
    const ScreenRect item = InFrame(rule.control);
    const POINT place = PanelPlace(at, { panel.width, panel.height });
    const POINT centre = Centre(item);
    m_script.GlideTo({ place.x + centre.x - panel.x, place.y + centre.y - panel.y });
    m_script.Delay(kRestOnTarget);
    m_script.LeftClick();
}

// The pop-up menu is answered from the keyboard, an entry at a time, and held open on the chosen entry
// for a learner to read before it is taken.
void Generator::WriteMenuChoice(const MenuChoice& choice)
{
    CMenu menu;
    m_script.Delay(kMenuOpens);
    if (!menu.LoadMenu(choice.resource))
        return;
    std::vector<UINT> keys = MenuKeys(menu.GetSubMenu(0), choice.commands.front());
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool last = i + 1 == keys.size();
        if (last)
            m_script.Delay(kMenuHeld);
        m_script.Key(keys[i]);
        if (!last)
            m_script.Delay(kMenuMoves);
    }
}

// From an entry that opened a submenu to a target in that submenu, the pointer first goes sideways along
// the entry's row into the submenu, as a hand does: a slant would cross the entries below it, whose hover
// closes the submenu before the pointer gets there. The replay plays a run of moves as one straight path:
// the focus mode written again (focusMode, unchanged) ends the run at the corner.
void Generator::GlideAlongEntry(POINT entry, POINT target, int focusMode)
{
    if (target.x == entry.x)
        return;
    m_script.GlideTo({ target.x, entry.y });
    m_script.FocusMode(focusMode);
}

void Generator::WriteRow(const RowShape& shape)
{
    const Rule& rule = shape.row.rule;
    // The replay sends a button command to the deepest window under the pointer within the step window
    // (FocusMode 1), or as the device's input where the pointer is (0), the way to the Start menu's pop-up
    // panels, which are no children of the step window.
    m_script.FocusMode(1);
    for (const Gate& gate : rule.when)
        if (!ClearedByTheChosenRadio(rule, gate))
            WriteGate(gate);
    if (!shape.through.empty()) {
        // A shell menu's item: a click on each button on the way, then on the item itself, each sent the way
        // its panel takes input.
        for (size_t i = 0; i < shape.through.size(); ++i) {
            m_script.FocusMode(shape.inStep[i] ? 1 : 0);
            if (i > 1) // from an entry of a panel, not from the title or the Start button
                GlideAlongEntry(Centre(shape.through[i - 1]), Centre(shape.through[i]), shape.inStep[i] ? 1 : 0);
            m_script.GlideTo(Centre(shape.through[i]));
            m_script.Delay(kRestOnTarget);
            m_script.LeftClick();
            m_script.Delay(kAfterPress);
        }
        m_script.FocusMode(shape.inStep.back() ? 1 : 0);
        if (shape.through.size() > 1 && shape.control) // the last way in is an entry of a panel
            GlideAlongEntry(Centre(shape.through.back()), Centre(*shape.control), shape.inStep.back() ? 1 : 0);
    }
    WriteAction(shape);
}

void Generator::WritePath(GeneratedQuestion& out)
{
    int step = 1;
    while (step < m_last) {
        const RowShape* onward = nullptr;
        for (const RowShape* shape : RowsOf(step))
            if (!onward && LeadsOn(shape->row.rule.lead, step))
                onward = shape;
        if (!onward) {
            out.error = Fault(step, "no rule leads on");
            return;
        }
        m_script.Goto(step);
        m_script.Delay(kLookAtStep);
        WriteRow(*onward);
        const Lead& lead = onward->row.rule.lead;
        if (RunsTimer(lead)) {
            // The timer shows the remaining steps by itself, one a second: a wait for each.
            m_script.Delay(100);
            for (int passing = step; passing < m_last; ++passing)
                m_script.Delay(1000);
            m_script.Delay(300);
            return;
        }
        // A step in double-click mode takes a single click only once the double-click time has passed.
        if (m_question->StepFrame(step)->m_bDblClickMode)
            m_script.Delay(kSettle);
        step = StepAfter(lead, step);
    }
}

std::string Generator::TypedVariant(const Gate& gate) const
{
    if (gate.texts.empty())
        return "";
    // The form the task text asks for ("，。" rather than ",."), where the task quotes one of them.
    auto task = m_texts.tasks.find(m_id);
    if (task != m_texts.tasks.end())
        for (const std::string& variant : gate.texts)
            if (!variant.empty() && Quotes(task->second.text, variant))
                return variant;
    return gate.texts.front();
}

// The name the step's screen gives what lies in r, "" when nothing names it.
std::string Generator::NameAt(int step, const ScreenRect& r) const
{
    auto found = m_screens.find(step);
    if (found == m_screens.end())
        return "";
    const Spot* spot = found->second.labels->Naming(r);
    return spot ? spot->name : "";
}

std::string Generator::ThroughName(const RowShape& shape, size_t i) const
{
    return !shape.throughNames[i].empty() ? shape.throughNames[i] : NameAt(shape.row.step, shape.through[i]);
}

std::string Generator::NameOf(int step, CWnd* control) const { return control ? NameAt(step, InFrame(control)) : ""; }

// What a gate asks of its control, in the hint's words: "选中“显示时钟”", "在“文件名”中输入“abc”".
std::string Generator::GatePhrase(const Gate& gate, int step) const
{
    const std::string name = NameOf(step, GateControl(gate));
    switch (gate.test) {
    case Gate::Checked:
        return (dynamic_cast<CButton*>(GateControl(gate)) && (GateControl(gate)->GetStyle() & 0xF) == BS_AUTORADIOBUTTON
                       ? "选择"
                       : "选中")
            + Quoted(name);
    case Gate::Unchecked:
        return "取消选中" + Quoted(name);
    case Gate::Selected: {
        CString item;
        if (auto* combo = dynamic_cast<CComboBox*>(GateControl(gate)); combo && gate.value < combo->GetCount())
            combo->GetLBText(gate.value, item);
        const std::string chosen = item.IsEmpty() ? "第" + std::to_string(gate.value + 1) + "项" : Quoted(item.str());
        return (name.empty() ? "" : "在" + Quoted(name) + "中") + "选择" + chosen;
    }
    case Gate::PosIs:
    case Gate::PosAtLeast:
        if (ReachesOnlyByScrollBox(gate))
            return "将" + Quoted(name) + "的滚动块拖到"
                + (GateControl(gate)->GetStyle() & SBS_VERT ? "最底部" : "最右端");
        return "将" + Quoted(name) + "调整到" + std::to_string(gate.value)
            + (gate.test == Gate::PosAtLeast ? "或以上" : "");
    case Gate::TextIs:
        return (name.empty() ? "" : "在" + Quoted(name) + "中") + "输入" + Quoted(TypedVariant(gate));
    }
    return "";
}

// What the row's action falls on, as the hint names it ("“确定”按钮", "“我的电脑”图标"); "" when nothing on
// the screen names it.
std::string Generator::TargetOf(const RowShape& shape) const
{
    const int step = shape.row.step;
    const Rule& rule = shape.row.rule;
    auto noun = [&](const ScreenRect& r) {
        auto found = m_screens.find(step);
        const Spot* spot = found == m_screens.end() ? nullptr : found->second.labels->Naming(r);
        return spot ? Noun(spot->name, spot->kind) : "";
    };
    if (shape.button) {
        // A hot-spot's own caption goes before the screen's general names (the taskbar it lies on).
        auto found = m_screens.find(step);
        const Spot* spot = found == m_screens.end() ? nullptr : found->second.labels->Naming(*shape.button);
        if (spot && (!spot->screenPart || shape.caption.empty()))
            return Noun(spot->name, spot->kind);
        return Noun(shape.caption, shape.captionOfEntry ? ScreenKind::Name : ScreenKind::Button);
    }
    if (shape.control && !shape.controlName.empty())
        return Quoted(shape.controlName);
    if (shape.control)
        return noun(*shape.control);
    if (!rule.area.empty())
        return noun(BoxRect(rule.area.front()));
    return "";
}

std::string Generator::HintOf(const RowShape& shape) const
{
    const int step = shape.row.step;
    const Rule& rule = shape.row.rule;
    std::vector<std::string> parts;
    for (const Gate& gate : rule.when)
        if (AskedFor(rule, gate))
            parts.push_back(GatePhrase(gate, step));
    for (size_t i = 0; i < shape.through.size(); ++i)
        parts.push_back((i == 0 ? "单击" : "指向") + Quoted(ThroughName(shape, i)));
    const std::string target = TargetOf(shape);
    switch (rule.on) {
    case On::Key:
        parts.push_back("按<b>" + ModifierKeys(rule.mods) + KeyCapName(rule.key) + "</b>键");
        break;
    case On::Change:
        if (rule.when.empty())
            parts.push_back("单击" + target);
        break;
    case On::Leave:
        parts.push_back("将鼠标移出" + target);
        break;
    case On::Drag:
    case On::Draw: {
        std::string from = rule.drag && !rule.drag->from.empty() ? NameAt(step, BoxRect(rule.drag->from.front())) : "";
        const bool right = rule.drag && rule.drag->rightButton;
        parts.push_back(Holding(rule.mods)
            + (rule.on == On::Draw ? "按住鼠标左键从"
                    : right        ? "用鼠标右键将"
                                   : "将")
            + Quoted(from) + (rule.on == On::Draw ? "拖动到" : "拖到") + target);
        break;
    }
    case On::Select:
        parts.push_back("拖动鼠标选定" + target);
        break;
    case On::PanelItem:
        parts.push_back("右击" + target + "，在弹出的菜单中单击" + Quoted(shape.controlName));
        break;
    default:
        if (rule.area.empty() && !shape.button && !shape.control)
            parts.push_back(std::string(VerbOf(rule.on)) + "屏幕任意位置");
        else
            parts.push_back(Holding(rule.mods) + VerbOf(rule.on) + target);
        break;
    }
    if (rule.menu && !rule.menu->commands.empty())
        parts.push_back(MenuChoiceText(rule.menu->resource, rule.menu->commands.front(),
            rule.on == On::RightPress || rule.on == On::RightRelease || rule.on == On::HotSpotRightButton
                || (rule.drag && rule.drag->rightButton)));
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() && !rule.when.empty() && !rule.menu ? "，然后" : "，") + parts[i];
    return text;
}

void Generator::Untold(int step, const std::string& what) { m_untold.push_back(Fault(step, what)); }

// Every thing a step's rows act on must be named on its screen, and every frame titled.
void Generator::CheckTold(int step)
{
    auto at = [](const ScreenRect& r) { return " at (" + std::to_string(r.x) + "," + std::to_string(r.y) + ")"; };
    std::set<std::string> told; // each fault once, however many rows share the thing
    auto need = [&](const std::string& name, const std::string& what) {
        if (name.empty() && told.insert(what).second)
            Untold(step, what + " has no text in the screen sheet");
    };
    // What the learner is to act on must be drawn where the row takes it: a name line over a place that
    // shows something else (or nothing) sends the learner to look in vain.
    const StepLabels& labels = *m_screens[step].labels;
    auto shown = [&](const ScreenRect& r, const std::string& what) {
        if (const Spot* drawn = labels.Misnamed(r); drawn && told.insert(what).second)
            Untold(step,
                what + " is named \"" + labels.Naming(r)->name + "\", but the screen draws \"" + drawn->name
                    + "\" there");
    };
    for (const RowShape* shape : RowsOf(step)) {
        const Rule& rule = shape->row.rule;
        if (shape->button) {
            const std::string what = "the hot-spot \"" + std::string(rule.hotSpot.stem) + "\"" + at(*shape->button);
            need(TargetOf(*shape), what);
            shown(*shape->button, what);
        } else if (shape->control) {
            need(TargetOf(*shape), "the control" + at(*shape->control));
            if (shape->controlName.empty())
                shown(*shape->control, "the control" + at(*shape->control));
        } else if (!rule.area.empty() && rule.on != On::Key && rule.on != On::Pointer) {
            need(TargetOf(*shape), "the box" + at(BoxRect(rule.area.front())));
            shown(BoxRect(rule.area.front()), "the box" + at(BoxRect(rule.area.front())));
        }
        for (size_t i = 0; i < shape->through.size(); ++i) {
            need(ThroughName(*shape, i), "the menu entry" + at(shape->through[i]));
            if (shape->throughNames[i].empty())
                shown(shape->through[i], "the menu entry" + at(shape->through[i]));
        }
        if (rule.drag && !rule.drag->from.empty() && rule.on != On::Draw) {
            const ScreenRect from = BoxRect(rule.drag->from.front());
            need(NameAt(step, from), "the drag's start" + at(from));
            shown(from, "the drag's start" + at(from));
        }
        for (const Gate& gate : rule.when)
            if (GateControl(gate)) {
                need(NameOf(step, GateControl(gate)), "the control" + at(InFrame(GateControl(gate))));
                shown(InFrame(GateControl(gate)), "the control" + at(InFrame(GateControl(gate))));
            }
    }
    for (const std::string& fault : LabelsOutsideFrames(m_screens[step].plan))
        Untold(step, fault);
    // A push button or a field standing half off its dialog (a close box or OK beyond the frame's edge, a name
    // box left of it) is a frame drawn too small or in the wrong place for the controls the class puts there.
    for (const std::string& fault : ControlsOutsideFrames(m_screens[step].plan))
        Untold(step, fault);
    // A folder window's drawn menu bar lies under the live one the question shows on it, title on title: a
    // folder placed a few pixels off the live bar (at 0,0 where the bar needs -4,-4) shows a bar that jumps.
    // Two pixels off are not seen: the live titles' pictures cover the drawn text, which stands 4 pixels inside
    // its 20-pixel row and 8 in from its left, and show the same face.
    for (const RowShape* shape : RowsOf(step)) {
        if (shape->through.empty())
            continue;
        const ScreenRect live = shape->through.front();
        const ScreenItem* folder = nullptr;
        for (const ScreenItem& item : m_screens[step].plan.items)
            if (item.kind == ScreenKind::Folder
                && Contains(ExtentOf(item), live.x + live.width / 2, live.y + live.height / 2))
                folder = &item;
        if (!folder)
            continue;
        for (const auto& [title, name] : FolderMenuTitlesOf(ExtentOf(*folder)))
            if (Contains(title, live.x + live.width / 2, live.y + live.height / 2)
                && (std::abs(title.x - live.x) > 2 || std::abs(title.y - live.y) > 2)
                && told.insert("bar" + name).second)
                Untold(step,
                    "the live menu bar's \"" + name + "\"" + at(live) + " stands off the folder's drawn title"
                        + at(title) + (folder->where.empty() ? "" : " (" + folder->where + ")"));
    }
    for (const ScreenItem& item : m_screens[step].plan.items) {
        const bool frame
            = item.kind == ScreenKind::Window || item.kind == ScreenKind::Dialog || item.kind == ScreenKind::Folder;
        if (frame && FrameTitle(item).empty())
            Untold(step, std::string("the ") + ScreenKindName(item.kind) + at(ExtentOf(item)) + " has no title");
    }
}

void Generator::CheckTask()
{
    auto task = m_texts.tasks.find(m_id);
    const std::string named = "question " + std::to_string(m_id) + ": ";
    if (task == m_texts.tasks.end()) {
        m_untold.push_back(named + "no task sheet gives its task text");
        return;
    }
    if (!NamesATarget(task->second.text))
        m_untold.push_back(named + "the task text names nothing to act on (quote it: “…”)");
    if (std::string vague = VagueWordIn(task->second.text); !vague.empty())
        m_untold.push_back(named + "the task text says \"" + vague + "\" where it should name the thing");
}

// A step's screen: its sheet's lines, the hot-spots no line draws as push buttons with their captions, and
// a dialog around the step's controls where the sheet puts them in no frame and not on the desktop.
PlannedStep Generator::PlanOf(int step)
{
    PlannedStep planned;
    ScreenPlan& plan = planned.plan;
    plan.menuBars = m_texts.menuBars;
    plan.startButton = m_texts.startButton;
    plan.startMenu = m_texts.startMenu;
    std::optional<ScreenItem> untitled;
    for (const ScreenItem* item : m_texts.screens.ItemsOf(m_id, step)) {
        if (item->kind == ScreenKind::Hint)
            continue;
        if (item->kind == ScreenKind::Dialog && !item->place)
            untitled = *item; // placed around the controls below
        else
            plan.items.push_back(*item);
    }
    // The sheet's labels keep inside the frames the sheet draws; a dialog placed around the controls below
    // is drawn from the rows' boxes, not from the labels, and holds no label to check.
    PlaceInFrames(plan);
    // A step whose sheet gives it a frame, or puts it on the desktop (a rename box under an icon), gets no
    // dialog around its controls.
    const bool framed = std::any_of(plan.items.begin(), plan.items.end(),
        [](const ScreenItem& item) { return IsFrame(item.kind) || item.kind == ScreenKind::Desktop; });
    std::optional<ScreenRect> around;
    auto take = [&around](const ScreenRect& r) {
        if (r.y < kTaskbarTop)
            around = around ? Union(*around, r) : r;
    };
    const StepLabels sheetOnly(plan);
    for (const RowShape* shape : RowsOf(step)) {
        if (shape->button && !sheetOnly.Naming(*shape->button)) {
            planned.drawnAt[shape] = plan.items.size();
            plan.items.push_back(
                { .kind = ScreenKind::Button, .place = *shape->button, .text = shape->caption, .where = "row" });
        } else if (shape->button) {
            // The sheet's line draws it (or the frame whose button it is): its picture is cut from the screen.
            const Spot* spot = sheetOnly.Naming(*shape->button);
            for (size_t i = 0; i < plan.items.size(); ++i)
                if (Intersects(ExtentOf(plan.items[i]), spot->rect)
                    && (plan.items[i].kind == spot->kind || (spot->ofFrame && IsFrame(plan.items[i].kind))))
                    planned.drawnAt[shape] = i;
            // A name line draws nothing: the picture is cut from what the screen draws under the hot-spot's
            // middle (a tab row, an icon), the last line drawn there.
            if (spot->kind == ScreenKind::Name) {
                const ScreenRect& r = *shape->button;
                for (size_t i = 0; i < plan.items.size(); ++i)
                    if (plan.items[i].kind != ScreenKind::Name && !IsFrame(plan.items[i].kind)
                        && Contains(ExtentOf(plan.items[i]), r.x + r.width / 2, r.y + r.height / 2))
                        planned.drawnAt[shape] = i;
            }
        }
        // A push button stands in a dialog; a menu's entry does not.
        if (shape->button && !shape->caption.empty() && !shape->captionOfEntry)
            take(*shape->button);
        const Rule& rule = shape->row.rule;
        if (shape->control && shape->through.empty() && rule.on == On::Change)
            take(*shape->control);
        for (const Gate& gate : rule.when)
            if (GateControl(gate))
                take(InFrame(GateControl(gate)));
    }
    if (framed || !around)
        return planned;
    ScreenRect frame { around->x - kDialogMargin, around->y - kDialogMargin - kTitleBarHeight,
        around->width + 2 * kDialogMargin, around->height + 2 * kDialogMargin + kTitleBarHeight };
    int left = std::max(0, frame.x);
    int top = std::max(0, frame.y);
    int right = std::min(kScreenWidth, frame.x + frame.width);
    int bottom = std::min(kTaskbarTop, frame.y + frame.height);
    if (right - left < kScreenWidth - 40 && bottom - top < kTaskbarTop - 20) {
        ScreenItem dialog = untitled.value_or(ScreenItem { .kind = ScreenKind::Dialog });
        dialog.place = ScreenRect { left, top, right - left, bottom - top };
        plan.items.insert(plan.items.begin(), dialog);
        std::map<const RowShape*, size_t> shifted;
        for (auto [shape, index] : planned.drawnAt)
            shifted[shape] = index + 1;
        planned.drawnAt = shifted;
    }
    return planned;
}

// The step a learner comes to step from on the way on, and the row that leads there (its first): the nearest
// step before it with a row leading to it, else the one before it, which the timer leaves (way null).
int Generator::ReachedFrom(int step, const RowShape*& way) const
{
    int from = 0;
    way = nullptr;
    for (const RowShape& shape : m_rows) {
        const int at = shape.row.step;
        if (at < step && at > from && LeadsOn(shape.row.rule.lead, at) && StepAfter(shape.row.rule.lead, at) == step) {
            from = at;
            way = &shape;
        }
    }
    return from > 0 ? from : step - 1;
}

// Whether a row closes the dialog it acts in: a press of its OK, Cancel, Yes, No, Finish, Save or Open button
// or of its close box, Enter or Esc.
bool Generator::ClosesItsDialog(const RowShape& shape) const
{
    const Rule& rule = shape.row.rule;
    if (rule.on == On::Key)
        return rule.key == VK_RETURN || rule.key == VK_ESCAPE;
    std::string name;
    if (shape.button)
        name = NameAt(shape.row.step, *shape.button);
    else if (!rule.area.empty() && !shape.control && shape.through.empty())
        name = NameAt(shape.row.step, BoxRect(rule.area.front()));
    if (shape.button && (name.empty() || name == "桌面"))
        name = EntryName(shape.caption);
    const char* const closing[] = { "确定", "取消", "是", "否", "完成", "关闭", "保存", "打开" };
    return std::find(std::begin(closing), std::end(closing), name) != std::end(closing);
}

// Plans every step's screen and names what is on it; a hot-spot whose row gives no size takes the size of
// the sheet's line that draws it (an icon's cell, a list's entry), of the frame's button it stands on (a
// close, "?" or toolbar button), or of the line that starts exactly at its corner (a wide push button, a
// named caption button).
void Generator::PlanScreens()
{
    for (int step = 1; step <= m_last; ++step) {
        PlannedStep planned = PlanOf(step);
        // The dialogs still open on the step it is reached from stay drawn behind the step's own.
        const RowShape* way = nullptr;
        if (auto from = m_screens.find(ReachedFrom(step, way)); from != m_screens.end()) {
            ComposedPlan composed = OverDialogsLeftOpen(from->second.plan, planned.plan, !way || ClosesItsDialog(*way));
            planned.plan = std::move(composed.plan);
            for (auto& [shape, index] : planned.drawnAt)
                index = composed.placed[index];
        }
        planned.labels = std::make_unique<StepLabels>(planned.plan);
        for (RowShape& shape : m_rows) {
            const HotSpotAt& at = shape.row.rule.hotSpot;
            if (shape.row.step != step || !shape.button || (at.width > 0 && at.height > 0))
                continue;
            const Spot* spot = planned.labels->Naming(*shape.button);
            const bool cornerToCorner = spot && spot->rect.x == at.x && spot->rect.y == at.y;
            if (spot && spot->rect.width > 0 && spot->rect.height > 0
                && (cornerToCorner || spot->ofFrame
                    || (spot->kind != ScreenKind::Name && spot->kind != ScreenKind::Button)))
                shape.button = ScreenRect { at.x, at.y, spot->rect.width - (at.x - spot->rect.x),
                    spot->rect.height - (at.y - spot->rect.y) };
        }
        m_screens[step] = std::move(planned);
    }
}

void Generator::WriteSteps(GeneratedQuestion& out)
{
    std::map<int, std::map<int, std::string>> lines; // step -> method -> hint text, the first row's
    std::map<int, ScreenRect> focus; // step -> where its first way on is
    std::map<int, std::vector<ScreenRect>> boxes; // step -> what its rows act on
    std::map<int, std::vector<ScreenRect>> panels; // step -> the panels its rows' ways open
    std::map<int, std::vector<ScreenRect>> arrival; // step -> where the ways leading to it acted last
    for (const RowShape& shape : m_rows) {
        const Lead& lead = shape.row.rule.lead;
        const int step = shape.row.step;
        if (const int methodStep = MethodStepOf(lead, step))
            lines[methodStep].emplace(lead.method, HintOf(shape));
        std::optional<ScreenRect> on = shape.button ? shape.button : shape.control;
        if (!on && !shape.row.rule.area.empty() && OnTheStepWindow(shape.row.rule.on))
            on = BoxRect(shape.row.rule.area.front());
        if (on) {
            boxes[step].push_back(*on);
            if (LeadsOn(lead, step))
                arrival[StepAfter(lead, step)].push_back(*on);
        }
        // A drag's area is where it ends; where it starts (a title bar, an icon) is acted on as well.
        if (shape.row.rule.on == On::Drag && shape.row.rule.drag)
            for (const Box& from : shape.row.rule.drag->from)
                boxes[step].push_back(BoxRect(from));
        // The hint window keeps off the panel a right press opens: the learner chooses its item there.
        if (shape.row.rule.on == On::PanelItem && shape.row.rule.panel)
            boxes[step].push_back(PanelReach(shape));
        // Nor the pop-up menu a row opens: the learner reads and chooses its entry there.
        if (const std::optional<ScreenRect> reach = MenuReach(shape))
            boxes[step].push_back(*reach);
        boxes[step].insert(boxes[step].end(), shape.through.begin(), shape.through.end());
        panels[step].insert(panels[step].end(), shape.panels.begin(), shape.panels.end());
        for (const Gate& gate : shape.row.rule.when)
            if (GateControl(gate))
                boxes[step].push_back(InFrame(GateControl(gate)));
        if (!focus.count(step) && LeadsOn(lead, step))
            if (const std::optional<ScreenRect> frame = FrameOf(shape, on))
                focus[step] = *frame;
    }
    for (int step = 1; step <= m_last; ++step) {
        const std::string name = std::to_string(step) + ".jpg";
        StepSource source { .background = name };
        std::map<int, std::string>& methods = lines[step];
        for (const ScreenItem* item : m_texts.screens.ItemsOf(m_id, step))
            if (item->kind == ScreenKind::Hint)
                methods[item->method] = item->text;
        const int count = methods.empty() ? 0 : methods.rbegin()->first;
        for (int method = 1; method <= count && step < m_last; ++method) {
            auto found = methods.find(method);
            const std::string hint = found != methods.end() ? found->second : "";
            if (!NamesATarget(hint))
                Untold(step,
                    "the hint of method " + std::to_string(method) + " names nothing to act on: \"" + hint + "\"");
            source.lines.push_back("(0,0,255)," + (hint.empty() ? "方法" + std::to_string(method) : hint));
        }
        if (step < m_last)
            CheckTold(step);
        if (auto found = focus.find(step); found != focus.end() && step < m_last) {
            const ScreenRect& r = found->second;
            source.focus = "<(255,0,0),4," + std::to_string(r.x) + "," + std::to_string(r.y) + ","
                + std::to_string(r.x + r.width) + "," + std::to_string(r.y + r.height) + ">";
        }
        PlannedStep& planned = m_screens[step];
        const auto framed = focus.find(step);
        source.box = HintBoxBeside(source.lines, framed != focus.end() ? std::optional(framed->second) : std::nullopt,
            boxes[step], arrival[step], panels[step], ShownParts(planned.plan));
        out.source.steps.push_back(source);
        const std::string atRest = DescribePlan(planned.plan);
        HBITMAP screen = m_drawn ? DrawStepScreen(planned.plan) : HBITMAP();
        AddPicture(out, name, "screen\n" + atRest, EncodeScreen(screen));
        // The pictures of the step's hot-spots: cut from its screen, at rest and under the pointer (one
        // screen shows them all under it: they do not overlap). A hot-spot reaching past the screen's edge
        // is cut from none: it is drawn as a push button instead.
        ScreenPlan hot = planned.plan;
        for (const auto& [shape, index] : planned.drawnAt)
            hot.hot.push_back(index);
        const std::string underThePointer = DescribePlan(hot);
        const HBITMAP hover = planned.drawnAt.empty() || !m_drawn ? HBITMAP() : DrawStepScreen(hot);
        for (const auto& [shape, index] : planned.drawnAt) {
            const HotSpotAt& at = shape->row.rule.hotSpot;
            const ScreenRect& r = *shape->button;
            const bool within = r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= kScreenWidth
                && r.y + r.height <= kScreenHeight;
            const std::string cut = "cut " + std::to_string(r.x) + "," + std::to_string(r.y) + ","
                + std::to_string(r.width) + "," + std::to_string(r.height) + "\n";
            for (bool over : { false, true }) {
                const std::string picture = HotSpotPicture(at, over);
                if (!m_faces.count(picture) && !within)
                    m_faces[picture] = Face {};
                else if (!m_faces.count(picture))
                    m_faces[picture] = Face { .cut = true,
                        .recipe = cut + (over ? underThePointer : atRest),
                        .bytes = EncodeScreen(over ? hover : screen, r) };
            }
        }
        CutDragImages(step, atRest, screen);
    }
}

// An image drag shows what it drags: its picture is cut from the screen of the step it starts on, from where
// the drag starts, at the drag's size (kept within the screen).
void Generator::CutDragImages(int step, const std::string& atRest, HBITMAP screen)
{
    for (const RowShape& shape : m_rows) {
        const Rule& rule = shape.row.rule;
        if (shape.row.step != step || rule.on != On::Drag || !rule.drag || !rule.drag->image
            || rule.drag->imageSize.cx <= 0 || rule.drag->imageSize.cy <= 0 || rule.drag->from.empty()
            || m_faces.count(rule.drag->image))
            continue;
        const SIZE size = rule.drag->imageSize;
        const ScreenRect from = BoxRect(rule.drag->from.front());
        const ScreenRect r { std::clamp(from.x, 0, std::max(0, kScreenWidth - int(size.cx))),
            std::clamp(from.y, 0, std::max(0, kScreenHeight - int(size.cy))), int(size.cx), int(size.cy) };
        const std::string cut = "cut " + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width)
            + "," + std::to_string(r.height) + "\n";
        m_faces[rule.drag->image] = Face { .cut = true, .recipe = cut + atRest, .bytes = EncodeScreen(screen, r) };
    }
}

// What the learner clicks first on a row's way: the control of the first gate its hint asks to change (a box to
// tick before OK, a field to type in), the start of a drag, a menu's first button (its title, while the entry
// lies hidden in the closed menu: a frame around the entry would stand on the empty screen), else on, what the
// row acts on; nullopt where the row acts on nothing on the screen (a key alone).
std::optional<ScreenRect> Generator::FirstClickOf(const RowShape& shape, const std::optional<ScreenRect>& on) const
{
    const Rule& rule = shape.row.rule;
    for (const Gate& gate : rule.when)
        if (GateControl(gate) && AskedFor(rule, gate) && !OnAnotherStep(shape.row.step, GateControl(gate)))
            return InFrame(GateControl(gate));
    if (!shape.through.empty())
        return shape.through.front();
    const bool drags = rule.on == On::Drag || rule.on == On::Draw || rule.on == On::Select;
    if (drags && rule.drag && !rule.drag->from.empty())
        return BoxRect(rule.drag->from.front());
    return on;
}

// Whether control stands in the window of another step than step (a choice made on an earlier step, which a
// row checks again: the scheme chosen before a dialog opened over it): the learner does not click it on step.
bool Generator::OnAnotherStep(int step, CWnd* control) const
{
    CFrame* own = m_question->StepFrame(step);
    if (!own || own->IsChild(control))
        return false;
    for (int other = 1; other <= m_last; ++other)
        if (CFrame* frame = m_question->StepFrame(other); frame && frame != own && frame->IsChild(control))
            return true;
    return false;
}

// The hint's frame of a row: around what the learner clicks first, with its label; a live menu's button (the Start
// button, a bar's title) shows its label on its own picture, over what the sheet draws there.
std::optional<ScreenRect> Generator::FrameOf(const RowShape& shape, const std::optional<ScreenRect>& on) const
{
    const std::optional<ScreenRect> first = FirstClickOf(shape, on);
    const bool liveButton
        = first && !shape.through.empty() && first->x == shape.through.front().x && first->y == shape.through.front().y;
    return first && !liveButton ? WithLabel(shape.row.step, *first, HintShownFor(shape)) : first;
}

// The hint line the learner reads for a row: its method's line on the step that records it, the sheet's where it
// writes one.
std::string Generator::HintShownFor(const RowShape& shape) const
{
    const Lead& lead = shape.row.rule.lead;
    if (const int methodStep = MethodStepOf(lead, shape.row.step))
        for (const ScreenItem* item : m_texts.screens.ItemsOf(m_id, methodStep))
            if (item->kind == ScreenKind::Hint && item->method == lead.method)
                return item->text;
    return HintOf(shape);
}

namespace {

    // Where a spot stands; a name at a point as its pixel.
    ScreenRect PlaceOf(const Spot& spot)
    {
        return { spot.rect.x, spot.rect.y, std::max(spot.rect.width, 1), std::max(spot.rect.height, 1) };
    }

    // The part of a row's box its frame keeps to for the spot that names it: the thing named where the box reaches
    // past it (the Start button, the taskbar's band too), a small spot around a blank part a name line marks at a
    // point in a larger box (文件夹窗口的空白处). A frame's own buttons are framed as the box is.
    ScreenRect KeptTo(const ScreenRect& box, const Spot& spot)
    {
        if (spot.ofFrame)
            return box;
        if (spot.rect.width <= 0 || spot.rect.height <= 0) {
            const bool blank = spot.name.ends_with("空白处") || spot.name.ends_with("空白区域");
            if (spot.kind != ScreenKind::Name || !blank
                || (box.width <= kControlBox.cx && box.height <= kControlBox.cy))
                return box;
            const int width = std::min(box.width, int(kSpotFrame.cx));
            const int height = std::min(box.height, int(kSpotFrame.cy));
            return { std::clamp(spot.rect.x - width / 2, box.x, box.x + box.width - width),
                std::clamp(spot.rect.y - height / 2, box.y, box.y + box.height - height), width, height };
        }
        const int left = std::max(box.x, spot.rect.x);
        const int top = std::max(box.y, spot.rect.y);
        const int right = std::min(box.x + box.width, spot.rect.x + spot.rect.width);
        const int bottom = std::min(box.y + box.height, spot.rect.y + spot.rect.height);
        return right > left && bottom > top ? ScreenRect { left, top, right - left, bottom - top } : box;
    }

    // Whether a thing stands in a box: half of it at least, or the box's middle on it (an icon's cell taller than
    // the row of icons a box takes in).
    bool MostlyIn(const ScreenRect& thing, const ScreenRect& box)
    {
        const int width = std::min(thing.x + thing.width, box.x + box.width) - std::max(thing.x, box.x);
        const int height = std::min(thing.y + thing.height, box.y + box.height) - std::max(thing.y, box.y);
        return (width > 0 && height > 0 && 2L * width * height >= long(thing.width) * thing.height)
            || Contains(thing, box.x + box.width / 2, box.y + box.height / 2);
    }

    // What the hint names in a box that holds several things (a row of icons, of radio buttons, of a list's files
    // that the class takes as one): a name line the hint names (“…”窗口的标题栏), else the thing the hint quotes
    // first, else one it quotes later; the smallest of them. nullptr when the hint names none there.
    const Spot* SpotTheHintNames(const StepLabels& labels, const ScreenRect& box, const std::string& hint)
    {
        const Spot* best = nullptr;
        size_t bestRank = 0;
        for (const Spot& spot : labels.Spots()) {
            if (spot.screenPart || spot.name.empty() || !MostlyIn(PlaceOf(spot), box))
                continue;
            size_t rank = 0;
            if (spot.kind == ScreenKind::Name && hint.find(spot.name) != std::string::npos)
                rank = 1;
            else if (const std::optional<size_t> quote = QuoteNaming(hint, spot.name))
                rank = 2 + *quote;
            if (rank == 0)
                continue;
            const auto area = [](const Spot* s) { return long(s->rect.width) * s->rect.height; };
            if (!best || rank < bestRank || (rank == bestRank && area(&spot) < area(best))) {
                best = &spot;
                bestRank = rank;
            }
        }
        return best;
    }

    // What a name line at a point names by the words drawn there: the thing drawn last there (over what lies
    // under it) whose words the name repeats (a radio button's label, a list's row, an icon's name); nullptr where
    // the name says more than what is drawn there (语言栏 over the bar's texts) or nothing is drawn (a blank part).
    const Spot* DrawnAt(const StepLabels& labels, const Spot& name)
    {
        const Spot* drawn = nullptr;
        for (const Spot& spot : labels.Spots())
            if (spot.kind != ScreenKind::Name && !spot.screenPart && spot.rect.width > 0 && spot.rect.height > 0
                && Contains(spot.rect, name.rect.x, name.rect.y))
                drawn = &spot;
        const bool repeats = drawn
            && (drawn->name.find(name.name) != std::string::npos || name.name.find(drawn->name) != std::string::npos);
        return repeats ? drawn : nullptr;
    }

    // A blank part of a box on the taskbar or the desktop, a spot's size, clear of every thing the screen draws
    // there (its icons, task and Start buttons, clock, windows and menus), nearest to a point; the box where none is.
    ScreenRect BlankPartOf(const StepLabels& labels, const ScreenPlan& plan, const ScreenRect& box, POINT near)
    {
        std::vector<ScreenRect> things;
        for (const Spot& spot : labels.Spots())
            if (spot.rect.width > 0 && spot.rect.height > 0 && spot.name != "任务栏" && spot.name != "桌面")
                things.push_back(spot.rect);
        for (const ScreenItem& item : plan.items)
            if (IsFrame(item.kind) || item.kind == ScreenKind::StartMenu || item.kind == ScreenKind::Menu)
                things.push_back(ExtentOf(item));
        const int width = std::min(box.width, int(kSpotFrame.cx));
        const int height = std::min(box.height, int(kSpotFrame.cy));
        std::optional<ScreenRect> best;
        long bestDistance = 0;
        for (int y = box.y; y + height <= box.y + box.height; y += 2)
            for (int x = box.x; x + width <= box.x + box.width; x += 2) {
                const ScreenRect spot { x, y, width, height };
                const ScreenRect clear { x - kLabelMargin, y - kLabelMargin, width + 2 * kLabelMargin,
                    height + 2 * kLabelMargin };
                if (std::any_of(
                        things.begin(), things.end(), [&](const ScreenRect& r) { return Intersects(r, clear); }))
                    continue;
                const long dx = x + width / 2 - near.x;
                const long dy = y + height / 2 - near.y;
                if (!best || dx * dx + dy * dy < bestDistance) {
                    best = spot;
                    bestDistance = dx * dx + dy * dy;
                }
            }
        return best.value_or(box);
    }

    // The title bar of the topmost frame of plan whose title bar holds the point at's corner: a name there names the
    // bar, its title on it.
    std::optional<ScreenRect> TitleBarAt(const ScreenPlan& plan, const ScreenRect& at)
    {
        std::optional<ScreenRect> bar;
        for (const ScreenItem& item : plan.items)
            if (IsFrame(item.kind)) {
                const ScreenRect frame = ExtentOf(item);
                if (Contains({ frame.x, frame.y, frame.width, kTitleBarHeight }, at.x, at.y))
                    bar = ScreenRect { frame.x, frame.y, frame.width, kTitleBarHeight };
                else if (Contains(frame, at.x, at.y))
                    bar.reset();
            }
        return bar;
    }

} // namespace

// What the learner clicks first on a step with the label the screen draws for it (a check box's text, a field's
// caption, an icon's name, a list row's text), so that the hint's frame marks what the hint names. A box that
// reaches well past the thing named (a class's area over a row of icons, a list's width, the space around an icon)
// is framed on that thing; a spot a name line marks at a point in a larger box, around that point.
ScreenRect Generator::WithLabel(int step, const ScreenRect& box, const std::string& hint) const
{
    const StepLabels& labels = *m_screens.at(step).labels;
    const Spot* spot = SpotTheHintNames(labels, box, hint);
    // A blank part of the taskbar or the desktop (where no label of that name is drawn, as the places bar's 桌面):
    // at the point a name line marks, else the box's middle.
    const bool point = spot && spot->kind == ScreenKind::Name && spot->rect.width <= 0;
    if (NamesABlankPlace(hint) && (!spot || point))
        return BlankPartOf(labels, m_screens.at(step).plan, box,
            point ? POINT { spot->rect.x, spot->rect.y } : POINT { box.x + box.width / 2, box.y + box.height / 2 });
    if (!spot)
        spot = labels.Naming(box);
    if (!spot)
        return box;
    if (spot->kind == ScreenKind::Name && spot->rect.width <= 0 && spot->rect.height <= 0) {
        if (const Spot* drawn = DrawnAt(labels, *spot))
            spot = drawn;
        else if (const std::optional<ScreenRect> bar = TitleBarAt(m_screens.at(step).plan, spot->rect))
            return KeptTo(box, Spot { .rect = *bar, .name = "" });
    }
    const ScreenRect first = KeptTo(box, *spot);
    // A field drawn without a caption of its own (its name given by a name line: a field, a slider) takes the
    // caption the screen draws for it beside it or above it, or its group box's.
    const bool field = spot->kind == ScreenKind::Edit || spot->kind == ScreenKind::Combo
        || (spot->kind == ScreenKind::Name && !spot->screenPart);
    if (field && (spot->label.width <= 0 || spot->label.height <= 0))
        if (const Spot* caption = labels.CaptionOf(first, spot->name))
            spot = caption;
    // A field that shows no caption is framed alone, clear of the letters that reach its edges.
    if (spot->label.width <= 0 || spot->label.height <= 0)
        return field ? ScreenRect { first.x - kLabelMargin, first.y - kLabelMargin, first.width + 2 * kLabelMargin,
            first.height + 2 * kLabelMargin }
                     : first;
    // A text's letters reach its area's edges; the frame's pen, 3 pixels wide on the frame's edge, stays off
    // them. A button's face, an entry's or a tab's cell has its margins inside.
    const bool letters = spot->kind != ScreenKind::Button && spot->kind != ScreenKind::Menu
        && spot->kind != ScreenKind::MenuBar && spot->kind != ScreenKind::Tabs;
    const int pad = letters ? kLabelMargin : 0;
    const ScreenRect& label = spot->label;
    ScreenRect frame = Union(first, { label.x - pad, label.y - pad, label.width + 2 * pad, label.height + 2 * pad });
    // A row of a list or a task pane, 17 pixels high, under a box a few pixels taller: the frame keeps to the
    // row the box's middle stands on, off the next row's letters.
    const int middle = first.y + first.height / 2;
    const bool row = spot->kind == ScreenKind::List || spot->kind == ScreenKind::TaskBox;
    if (row && middle >= label.y && middle < label.y + label.height) {
        frame.y = label.y - pad;
        frame.height = label.height + 2 * pad;
    }
    return frame;
}

// Drawn pictures are added with their bytes; described ones with their names alone.
void Generator::AddPicture(GeneratedQuestion& out, const std::string& name, std::string recipe, std::string bytes)
{
    out.source.images.push_back({ name, std::move(bytes) });
    m_recipes.push_back(std::move(recipe));
}

// The digest of the container with each picture's description in place of its bytes.
std::string Generator::RecipeOf(const QuestionSource& source, const std::vector<std::string>& recipes)
{
    QuestionSource described = source;
    for (size_t i = 0; i < described.images.size() && i < recipes.size(); ++i)
        described.images[i].bytes = recipes[i];
    return ContentDigest(BuildQuestionContainer(described));
}

// The pictures the class asked for and the course does not hold: a hot-spot's cut from its screen; a
// stand-in button for any other name of a button ("btn_..." or "..._in" / "..._out"), a small stand-in for
// the rest.
void Generator::WritePictures(GeneratedQuestion& out)
{
    for (const std::string& name : m_missing) {
        std::string stem = name.substr(0, name.rfind('.'));
        const bool hover = stem.ends_with("_in");
        const RowShape* dragged = DragImageNaming(name);
        auto face = std::find_if(
            m_faces.begin(), m_faces.end(), [&name](const auto& entry) { return EqualsNoCase(entry.first, name); });
        if (face != m_faces.end() && face->second.cut) {
            AddPicture(out, name, face->second.recipe, face->second.bytes);
            continue;
        }
        SIZE size = kStandInPicture;
        std::string caption;
        bool hot = false;
        if (dragged && dragged->row.rule.drag->imageSize.cx > 0) {
            size = dragged->row.rule.drag->imageSize;
        } else if (const RowShape* spot = HotSpotNaming(name)) {
            hot = EqualsNoCase(HotSpotPicture(spot->row.rule.hotSpot, true), name)
                && !EqualsNoCase(HotSpotPicture(spot->row.rule.hotSpot, false), name);
            size = { spot->button->width, spot->button->height };
            caption = spot->caption;
        } else if (hover || stem.ends_with("_out") || stem.starts_with("btn")) {
            stem.erase(stem.size() - (hover ? 3 : stem.ends_with("_out") ? 4 : 0));
            caption = CaptionOfStem(stem, nullptr);
            if (caption.empty())
                caption = stem;
            size = kStandInButton;
            hot = hover;
        }
        const std::string recipe = "button " + std::to_string(size.cx) + "," + std::to_string(size.cy)
            + (hot ? " hot\t" : "\t") + caption + "\n";
        AddPicture(out, name, recipe, m_drawn ? EncodeScreen(DrawButtonFace(size.cx, size.cy, caption, hot)) : "");
    }
}

GeneratedQuestion Generator::Run()
{
    GeneratedQuestion out;
    const bool walked = Walk(kFewSteps) || (m_question && Walk(kManySteps));
    if (!m_question) {
        out.error = m_bench.Error();
        return out;
    }
    if (!walked) {
        out.error = Fault(kManySteps - 1, "every step shown has rows: no last step");
        m_bench.Close();
        return out;
    }
    ReadRows();
    m_missing = m_bench.MissingImages();
    PlanScreens();
    WritePath(out);
    WriteSteps(out);
    WritePictures(out);
    out.recipe = RecipeOf(out.source, m_recipes);
    CheckTask();
    if (!m_texts.error.empty())
        m_untold.insert(m_untold.begin(), m_texts.error);
    out.source.demoScript = m_script.Text();
    out.steps = m_last;
    for (int step = 1; step <= m_last; ++step)
        out.screens.push_back(m_screens[step].plan);
    out.untold = std::move(m_untold);
    m_bench.Close();
    return out;
}

GeneratedQuestion GenerateQuestion(int id, QuestionMaker make, Pictures pictures)
{
    return Generator(id, make, pictures).Run();
}

QuestionSource GeneratedQuestionSource(int id, QuestionMaker make)
{
    GeneratedQuestion generated = GenerateQuestion(id, make);
    if (!generated.error.empty())
        std::fprintf(stderr, "mkcourse: %s\n", generated.error.c_str());
    return std::move(generated.source);
}

QuestionSource GeneratedQuestionSource(int id) { return GeneratedQuestionSource(id, nullptr); }

void SetCourseSource(const std::string& folder) { CourseSource() = folder; }

} // namespace mkcourse
