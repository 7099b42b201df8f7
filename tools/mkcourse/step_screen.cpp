#include "tools/mkcourse/step_screen.h"

#include "platform/gfx/dc.h"
#include "platform/gfx/font.h"
#include "platform/gfx/font_config.h"
#include "platform/wnd/controls/trackbar.h"
#include "platform/wnd/controls/xp_theme.h"
#include "tools/mkcourse/menu_sheet.h"
#include "tools/mkcourse/picture.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <optional>
#include <set>

namespace mkcourse {

namespace {

    namespace xp = wnd::xp;

    constexpr COLORREF kFace = RGB(236, 233, 216); // the dialog's face
    constexpr COLORREF kDesktopBlue = RGB(58, 110, 165);
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    constexpr COLORREF kBlack = RGB(0, 0, 0);
    constexpr COLORREF kFrameBlue = RGB(0, 85, 234);
    constexpr COLORREF kSelection = RGB(49, 106, 197);
    constexpr COLORREF kDesktopFocus = RGB(206, 149, 58); // the selection's blue inverted
    constexpr COLORREF kMenuBorder = RGB(172, 168, 153);
    constexpr COLORREF kTabBorder = RGB(145, 155, 156);
    constexpr COLORREF kGroupLine = RGB(208, 208, 191);
    constexpr COLORREF kGroupText = RGB(0, 70, 213);
    constexpr int kFrameInset = 4; // a frame's border, which no label of it covers
    constexpr int kTextHeight = 12; // the screens' font: 12 pixels, as the simulated controls' own
    constexpr int kMenuRow = 22;
    constexpr int kMenuSeparator = 8;
    constexpr int kTabRow = 21;
    constexpr int kListRow = 17;
    constexpr int kPageRow = 19; // a line of a document in an editor's page, where the page's height is not given
    constexpr int kLeastPageRow = 12; // below this the letters (two thirds of a row) cannot be read
    constexpr int kFolderPane = 180; // the task pane of a folder window
    constexpr int kTaskBoxTitle = 24; // a task-pane box's title bar; its links follow, kListRow apart
    constexpr int kTaskBoxMargin = 6;
    constexpr COLORREF kLinkBlue = RGB(33, 93, 198);
    constexpr int kFrameBorder = 3; // a window's or dialog's blue edge at its left, right and foot
    constexpr int kMenuBarLeft = 5; // a folder window's menu bar and toolbar, from the frame's corner
    constexpr int kMenuBarTitle = 58; // from a title to the next, as the live folder menu bar lays them
    constexpr int kMenuBarTextLeft = 8; // where a title's text starts in its 56-pixel picture
    constexpr int kToolbarTop = kTitleBarHeight + 22;
    constexpr int kTallButton = 60; // a side bar's button: its picture above its caption

    // An entry of the Start menu's main panel where a `startmenu` line draws it: the entries its text lists are
    // left out, and those below one of them in its column move up into its place, as the shell closes the gap
    // of an entry the learner took off the menu; the foot keeps to the panel's lower edge.
    struct PlacedStartMenuEntry {
        ScreenRect rect;
        const StartMenuPictures::Entry* entry;
    };

    std::vector<PlacedStartMenuEntry> PlacedStartMenuEntries(const ScreenPlan& plan, const ScreenItem& item)
    {
        std::vector<PlacedStartMenuEntry> placed;
        if (item.kind != ScreenKind::StartMenu || !plan.startMenu)
            return placed;
        const ScreenRect r = ExtentOf(item);
        const int top = kStartMenuHeight - kStartMenuFoot;
        const int stretch = r.height - kStartMenuHeight;
        const std::vector<std::string> leftOut = item.Entries();
        auto isLeftOut = [&](const StartMenuPictures::Entry& entry) {
            return !entry.label.empty() && std::find(leftOut.begin(), leftOut.end(), entry.label) != leftOut.end();
        };
        for (const StartMenuPictures::Entry& entry : plan.startMenu->entries) {
            if (!entry.picture || isLeftOut(entry))
                continue;
            int y = entry.at.y >= top ? entry.at.y + stretch : entry.at.y;
            if (entry.at.y < top)
                for (const StartMenuPictures::Entry& gone : plan.startMenu->entries)
                    if (gone.picture && isLeftOut(gone) && gone.at.x == entry.at.x && gone.at.y < entry.at.y)
                        y -= gone.picture->Height();
            placed.push_back(
                { { r.x + entry.at.x, r.y + y, entry.picture->Width(), entry.picture->Height() }, &entry });
        }
        return placed;
    }

    const char* const kDefaultDesktop[] = { "我的文档", "我的电脑", "网上邻居", "回收站", "Internet Explorer" };

    RECT ToRect(const ScreenRect& r) { return RECT { r.x, r.y, r.x + r.width, r.y + r.height }; }

    // The screens' fonts, made once per thread that draws.
    struct Fonts {
        CFont normal;
        CFont bold;
        CFont title;
        Fonts()
        {
            UseProgramFonts();
            normal.CreateFont(kTextHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "宋体");
            bold.CreateFont(kTextHeight, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
                CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "宋体");
            title.CreateFont(13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                DEFAULT_QUALITY, FF_SWISS, "宋体");
        }
    };

    Fonts& TheFonts()
    {
        thread_local Fonts fonts;
        return fonts;
    }

    int TextWidth(const std::string& text, const CFont& font = TheFonts().normal)
    {
        if (text.empty())
            return 0;
        // The screens' own fonts measure the same labels on step after step: each once on the thread.
        const Fonts& fonts = TheFonts();
        if (&font != &fonts.normal && &font != &fonts.bold && &font != &fonts.title)
            return int(font.MeasureText(text).cx);
        thread_local std::map<std::pair<const CFont*, std::string>, int> measured;
        auto [width, made] = measured.try_emplace({ &font, text });
        if (made)
            width->second = int(font.MeasureText(text).cx);
        return width->second;
    }

    // Where a field's caption stands: at its left where its frame (else the screen) has room, else above it.
    ScreenRect CaptionOfField(
        const ScreenRect& field, const std::string& caption, const std::optional<ScreenRect>& frame)
    {
        const int width = TextWidth(caption);
        if (width == 0)
            return {};
        if (field.x - width - 6 >= (frame ? frame->x + kFrameInset : 0))
            return { field.x - width - 6, field.y + (field.height - 14) / 2, width, 14 };
        return { field.x, field.y - 17, width, 14 };
    }

    std::string FieldCaption(const ScreenItem& item) { return item.Entries().front(); }

    std::string FieldContent(const ScreenItem& item)
    {
        std::vector<std::string> entries = item.Entries();
        return entries.size() > 1 ? entries[1] : "";
    }

    // The entries of a tab row, each with its width: its own after a '~' ("高级~49"), else its text's.
    std::vector<std::pair<std::string, int>> TabsOf(const ScreenItem& item)
    {
        std::vector<std::pair<std::string, int>> tabs;
        for (std::string entry : item.Entries()) {
            int width = 0;
            if (size_t tilde = entry.rfind('~'); tilde != std::string::npos) {
                width = std::atoi(entry.c_str() + tilde + 1);
                entry.erase(tilde);
            }
            if (width <= 0)
                width = TextWidth(entry.starts_with("*") ? entry.substr(1) : entry) + 14;
            tabs.emplace_back(entry, width);
        }
        return tabs;
    }

    int MenuHeight(const ScreenItem& item)
    {
        int height = 6;
        for (const std::string& entry : item.Entries())
            height += entry == "-" ? kMenuSeparator : kMenuRow;
        return height;
    }

    int MenuWidth(const ScreenItem& item)
    {
        int width = 0;
        for (const std::string& entry : item.Entries())
            width = std::max(width, TextWidth(entry) + 60);
        return width;
    }

    // Whether an icon's cell leaves room for its name below the icon: a grid of icons to choose from puts
    // them 34 to 40 pixels apart and shows each icon alone; a cell with its name below is 46 or more high.
    bool HasNameRoom(const ScreenRect& cell) { return cell.height > 40; }
    constexpr int kPaintPictureWidth = 320; // the sample picture a paint canvas shows
    constexpr int kPaintPictureHeight = 240;

    // The pictures a `paint` line's canvas can show: none (a blank canvas), a copy of the screen (the desktop
    // and its taskbar, pasted after Print Screen), a flower (花.bmp) or, for any other name, a landscape.
    enum class PaintPicture { Blank, ScreenCopy, Flower, Mountain, Kitten, Landscape };
    constexpr const char* kScreenCopy = "屏幕";

    // The sample a picture's name shows: a flower (花.bmp), mountains (a name with 山), a kitten (a name with 猫),
    // else a landscape.
    PaintPicture PaintSampleOf(const std::string& name)
    {
        if (name == "花.bmp")
            return PaintPicture::Flower;
        if (name.find("山") != std::string::npos)
            return PaintPicture::Mountain;
        return name.find("猫") != std::string::npos ? PaintPicture::Kitten : PaintPicture::Landscape;
    }

    PaintPicture PaintPictureOf(const ScreenItem& paint)
    {
        const std::vector<std::string> entries = paint.Entries();
        const std::string name = entries.empty() ? "" : entries.front();
        if (name.empty())
            return PaintPicture::Blank;
        if (name == kScreenCopy)
            return PaintPicture::ScreenCopy;
        return PaintSampleOf(name);
    }

    // How many times its size a `paint` line shows its picture: four where its text says "大尺寸".
    int PaintZoomOf(const ScreenItem& paint)
    {
        const std::vector<std::string> entries = paint.Entries();
        return std::find(entries.begin(), entries.end(), "大尺寸") != entries.end() ? 4 : 1;
    }

    // How a `paint` line shows its picture turned, as the image menu's flip and rotate leave it: "旋转90°" a
    // quarter turn clockwise (the canvas as high as the picture was wide), "水平翻转" or "垂直翻转" mirrored.
    enum class PaintTurn { None, Quarter, Horizontal, Vertical };
    PaintTurn PaintTurnOf(const ScreenItem& paint)
    {
        const std::vector<std::string> entries = paint.Entries();
        const auto has
            = [&](const char* word) { return std::find(entries.begin(), entries.end(), word) != entries.end(); };
        if (has("旋转90°"))
            return PaintTurn::Quarter;
        if (has("水平翻转"))
            return PaintTurn::Horizontal;
        return has("垂直翻转") ? PaintTurn::Vertical : PaintTurn::None;
    }

    // How a `paint` line shows its picture without the program around it: "平铺" the picture repeated over the
    // whole place (the desktop's wallpaper), "全屏" the picture at the place's corner on the grey of the work
    // area (the whole screen given to it).
    enum class PaintAlone { No, Tiled, FullScreen };
    PaintAlone PaintAloneOf(const ScreenItem& paint)
    {
        const std::vector<std::string> entries = paint.Entries();
        if (std::find(entries.begin(), entries.end(), "平铺") != entries.end())
            return PaintAlone::Tiled;
        return std::find(entries.begin(), entries.end(), "全屏") != entries.end() ? PaintAlone::FullScreen
                                                                                  : PaintAlone::No;
    }

    // The canvas's size a `paint` line gives ("500x439", in the picture's pixels), if it gives one.
    std::optional<std::pair<int, int>> PaintCanvasSizeOf(const ScreenItem& paint)
    {
        const std::vector<std::string> entries = paint.Entries();
        for (size_t at = 1; at < entries.size(); ++at) {
            int width = 0;
            int height = 0;
            char tail = 0;
            if (std::sscanf(entries[at].c_str(), "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0)
                return std::pair { width, height };
        }
        return std::nullopt;
    }

    // What a `paint` line places on its canvas after its picture, each at a place from the canvas's corner in
    // the picture's pixels: another picture ("山.jpg@283,0,217,439"; no name: a white area) or a selection's
    // dotted frame ("虚框@0,0,283,439").
    struct PaintPlaced {
        std::string name;
        ScreenRect place;
    };
    constexpr const char* kSelectionFrame = "虚框";

    std::vector<PaintPlaced> PaintPlacedOf(const ScreenItem& paint)
    {
        std::vector<PaintPlaced> placed;
        const std::vector<std::string> entries = paint.Entries();
        for (size_t at = 1; at < entries.size(); ++at) {
            const size_t mark = entries[at].rfind('@');
            if (mark == std::string::npos)
                continue;
            ScreenRect place;
            char tail = 0;
            if (std::sscanf(entries[at].c_str() + mark + 1, "%d,%d,%d,%d%c", &place.x, &place.y, &place.width,
                    &place.height, &tail)
                == 4)
                placed.push_back({ entries[at].substr(0, mark), place });
        }
        return placed;
    }

    // The tools of a paint program's tool box, in its order: two a row, from the top left.
    constexpr const char* kPaintTools[] = { "任意形状的裁剪", "选定", "橡皮", "用颜色填充", "取色", "放大镜", "铅笔",
        "刷子", "喷枪", "文字", "直线", "曲线", "矩形", "多边形", "椭圆", "圆角矩形" };
    constexpr int kPencil = 6;

    // The tool a `paint` line shows chosen: the one its text names ("直线"), else the pencil.
    int PaintChosenToolOf(const ScreenItem& paint)
    {
        const std::vector<std::string> entries = paint.Entries();
        for (size_t at = 1; at < entries.size(); ++at)
            for (int tool = 0; tool < int(std::size(kPaintTools)); ++tool)
                if (entries[at] == kPaintTools[tool])
                    return tool;
        return kPencil;
    }

    // The current colours a `paint` line shows ("前景色#ff0000", "背景色#ffff00"): black over white unless it
    // names them.
    std::pair<COLORREF, COLORREF> PaintCurrentColoursOf(const ScreenItem& paint)
    {
        std::pair<COLORREF, COLORREF> colours { RGB(0, 0, 0), RGB(255, 255, 255) };
        for (const std::string& entry : paint.Entries())
            for (const auto& [prefix, colour] :
                { std::pair { "前景色#", &colours.first }, { "背景色#", &colours.second } })
                if (entry.starts_with(prefix) && entry.size() == std::strlen(prefix) + 6) {
                    const unsigned long value = std::strtoul(entry.c_str() + std::strlen(prefix), nullptr, 16);
                    *colour = RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
                }
        return colours;
    }

    constexpr int kLargeIconCell = 30; // a lower cell holds a 16 x 16 icon, as a toolbar's button does
    // Whether a cell puts its name at the icon's right: a wide, low cell, as a category of the Control Panel
    // or an entry of a list of programs shows it.
    bool HasSideName(const ScreenRect& cell) { return cell.width >= 2 * cell.height; }

    // What a window's title-bar icon shows: a page for an editor's or viewer's document ("无标题 - 记事本",
    // "未命名 - 画图"), a program's icon for a program's own window, else the thing the title names (a
    // folder, My Computer, Internet Explorer).
    std::string TitleIconName(const std::string& title)
    {
        const std::pair<const char*, const char*> programs[] = { { "记事本", "page.txt" }, { "写字板", "page.txt" },
            { "Microsoft Word", "page.doc" }, { "画图", "page.bmp" }, { "图片和传真查看器", "page.bmp" },
            { "任务管理器", "program.exe" }, { "帮助和支持中心", "program.exe" }, { "系统还原", "program.exe" },
            { "磁盘碎片整理程序", "program.exe" }, { "备份工具", "program.exe" },
            { "活动窗口", "program.exe" }, // the sample window of the display settings
            { "计算器", "计算器" }, { "录音机", "声音" }, { "Windows Media Player", "program.exe" },
            { "Movie Maker", "program.exe" }, { "命令提示符", "program.exe" }, { "组策略", "program.exe" },
            { "本地安全设置", "program.exe" }, { "添加或删除程序", "program.exe" }, { "屏幕键盘", "program.exe" },
            { "软键盘", "program.exe" }, { "放大镜", "program.exe" }, { "剪贴簿查看器", "program.exe" },
            { "Outlook Express", "program.exe" }, { "通讯簿", "program.exe" }, { "安全中心", "program.exe" },
            { "Microsoft Excel", "page.xls" } };
        for (const auto& [program, icon] : programs)
            if (title.find(program) != std::string::npos)
                return icon;
        return title;
    }

    // A folder window's toolbar as Windows XP lays it out from the menu bar's left end: Back and Forward
    // with their drop-downs, Up, Search, Folders and the View button, so that a question's hot-spot on one
    // of them lies on its picture.
    struct ToolbarButton {
        int offset, width;
        const char* name; // as the hints call it
        const char* label; // what the button writes beside its picture
        char icon;
        bool dropDown;
        int advance; // to the next button Windows XP puts after it
    };
    constexpr ToolbarButton kToolbar[]
        = { { 0, 70, "后退", "后退", '<', true, 72 }, { 72, 44, "前进", "", '>', true, 48 },
              { 120, 36, "向上", "", '^', false, 41 }, { 171, 58, "搜索", "搜索", 's', false, 60 },
              { 231, 68, "文件夹", "文件夹", 'f', false, 75 }, { 316, 40, "查看", "", 'v', true, 37 } };
    constexpr int kToolbarSeparators[] = { 162, 306 };
    constexpr int kToolbarSeparator = 10; // a separator's room in a toolbar the sheet lays out
    constexpr int kToolbarRow = 36;
    constexpr int kSmallToolbarRow = 26; // the row of a toolbar with small icons
    constexpr int kStatusBar = 22;
    constexpr int kAddressBar = 24;

    // Where a toolbar button stands in a folder frame; an empty rectangle where the window is too narrow.
    ScreenRect ToolbarButtonIn(const ScreenRect& frame, const ToolbarButton& button)
    {
        const ScreenRect r { frame.x + kMenuBarLeft + button.offset, frame.y + kToolbarTop + 1, button.width, 34 };
        return r.x + r.width <= frame.x + frame.width - 3 ? r : ScreenRect {};
    }

    // What a folder window's line says of its bars after its title, each in a field of its own: "按钮=后退,前进,
    // -,查看,撤消" the toolbar's buttons in order ('-' a separator), "无文字标签" the buttons without their
    // labels, "小图标" with their small pictures, "无标准按钮" no toolbar, "无地址栏" no address bar, "状态栏=6 个
    // 对象" a status bar at the window's foot with that text. Without them, Windows XP's own bars.
    struct FolderLook {
        std::vector<std::string> buttons; // empty: Windows XP's own
        bool labels { true };
        bool smallIcons { false };
        bool toolbar { true };
        bool addressBar { true };
        std::optional<std::string> status;
        bool OwnToolbar() const { return buttons.empty() && labels && !smallIcons; }
    };

    FolderLook FolderLookOf(const ScreenItem& folder)
    {
        FolderLook look;
        const std::vector<std::string> entries = folder.Entries();
        for (size_t i = 1; i < entries.size(); ++i) {
            const std::string& field = entries[i];
            if (field.starts_with("按钮=")) {
                std::string list = field.substr(std::string("按钮=").size());
                for (size_t start = 0; start <= list.size();) {
                    const size_t comma = std::min(list.find(',', start), list.size());
                    if (comma > start)
                        look.buttons.push_back(list.substr(start, comma - start));
                    start = comma + 1;
                }
            } else if (field.starts_with("状态栏=")) {
                look.status = field.substr(std::string("状态栏=").size());
            } else {
                look.labels = look.labels && field != "无文字标签";
                look.smallIcons = look.smallIcons || field == "小图标";
                look.toolbar = look.toolbar && field != "无标准按钮";
                look.addressBar = look.addressBar && field != "无地址栏";
            }
        }
        return look;
    }

    struct PlacedToolButton {
        ScreenRect rect;
        std::string name; // as the hints call it
        std::string label; // drawn beside its picture
        char icon;
        bool dropDown;
        int inset { 4 }; // from the button's left to its picture
        int labelLeft { 30 }; // and to its label
    };

    // A folder window's toolbar: its row's height (0 where the window shows none), its buttons and the x of
    // each separator's line.
    struct ToolbarLayout {
        int height { 0 };
        int iconSize { 24 };
        std::vector<PlacedToolButton> buttons;
        std::vector<int> separators;
    };

    // A button's picture where Windows XP has none of its own: Undo's curved arrow, Delete's cross, else a page.
    char ToolIconOf(const std::string& name)
    {
        if (name == "撤消")
            return 'u';
        return name == "删除" ? 'd' : 'g';
    }

    ToolbarLayout ToolbarLayoutOf(const ScreenItem& folder)
    {
        const ScreenRect frame = ExtentOf(folder);
        const FolderLook look = FolderLookOf(folder);
        ToolbarLayout layout;
        if (!look.toolbar)
            return layout;
        layout.height = look.smallIcons ? kSmallToolbarRow : kToolbarRow;
        layout.iconSize = look.smallIcons ? 16 : 24;
        if (look.OwnToolbar()) {
            for (int separator : kToolbarSeparators)
                if (separator < frame.width - 8)
                    layout.separators.push_back(frame.x + kMenuBarLeft + separator);
            for (const ToolbarButton& button : kToolbar) {
                const ScreenRect r = ToolbarButtonIn(frame, button);
                if (r.width == 0)
                    break;
                layout.buttons.push_back({ r, button.name, button.label, button.icon, button.dropDown });
            }
            return layout;
        }
        // The sheet's buttons one after the other; Windows XP's own keep their widths where they show their
        // labels and large pictures.
        const std::vector<std::string> names = look.buttons.empty()
            ? std::vector<std::string> { "后退", "前进", "向上", "-", "搜索", "文件夹", "-", "查看" }
            : look.buttons;
        const int right = frame.x + frame.width - 3;
        int x = frame.x + kMenuBarLeft;
        for (const std::string& name : names) {
            if (name == "-") {
                if (x + kToolbarSeparator > right)
                    break;
                layout.separators.push_back(x + 1);
                x += kToolbarSeparator;
                continue;
            }
            const ToolbarButton* own = nullptr;
            for (const ToolbarButton& button : kToolbar)
                own = button.name == name ? &button : own;
            const std::string label = !look.labels ? "" : own ? own->label : name;
            const bool dropDown = own && own->dropDown;
            const bool asOwn = own && look.labels && !look.smallIcons;
            // A button added to Windows XP's own writes its name right after its picture (whose own margin
            // parts them), where the others write theirs; without it, it is as wide as the View button.
            const int inset = own ? 4 : label.empty() ? 8 : 0;
            const int labelLeft = inset + layout.iconSize + (own ? 2 : 0);
            const int width = asOwn ? own->width
                : label.empty()     ? inset + layout.iconSize + (own ? 4 : 8) + (dropDown ? 10 : 0)
                                    : labelLeft + TextWidth(label) + 4 + (dropDown ? 10 : 0);
            if (x + width > right)
                break;
            layout.buttons.push_back({ { x, frame.y + kToolbarTop + 1, width, layout.height - 2 }, name, label,
                own ? own->icon : ToolIconOf(name), dropDown, inset, labelLeft });
            x += asOwn ? own->advance : width + 2;
        }
        return layout;
    }

    // A folder window's address bar: its field and where its caption "地址(D)" is written; nullopt where the
    // window shows none.
    struct AddressBar {
        ScreenRect field;
        ScreenRect caption;
    };

    std::optional<AddressBar> AddressBarOf(const ScreenItem& folder)
    {
        if (!FolderLookOf(folder).addressBar)
            return std::nullopt;
        const ScreenRect frame = ExtentOf(folder);
        const int x = frame.x + 3;
        const int width = frame.width - 6;
        const int y = frame.y + kTitleBarHeight + 22 + ToolbarLayoutOf(folder).height;
        return AddressBar { { x + 60, y + 2, width - 110, 20 }, { x + 6, y + 5, TextWidth("地址(D)"), 14 } };
    }

    // A part of a line of a document's page, as its line marks it: selected (between '[' and ']', white on
    // the selection's blue) and struck through (between '{' and '}'). The marks hold on across the lines.
    struct PageRun {
        std::string text;
        bool selected { false };
        bool struck { false };
    };

    struct PageLine {
        std::vector<PageRun> runs;
        bool centred { false }; // the line starts with '^'
    };

    std::vector<PageLine> PageLinesOf(const ScreenItem& item)
    {
        std::vector<PageLine> lines;
        bool selected = false;
        bool struck = false;
        for (std::string entry : item.Entries()) {
            PageLine line;
            if (entry.starts_with("^")) {
                line.centred = true;
                entry.erase(0, 1);
            }
            PageRun run { .text = {}, .selected = selected, .struck = struck };
            for (char c : entry) {
                if (c != '[' && c != ']' && c != '{' && c != '}') {
                    run.text += c;
                    continue;
                }
                if (!run.text.empty())
                    line.runs.push_back(run);
                selected = c == '[' ? true : c == ']' ? false : selected;
                struck = c == '{' ? true : c == '}' ? false : struck;
                run = PageRun { .text = {}, .selected = selected, .struck = struck };
            }
            if (!run.text.empty())
                line.runs.push_back(run);
            lines.push_back(std::move(line));
        }
        return lines;
    }

    class Painter {
    public:
        explicit Painter(const HBITMAP& target)
            : m_cr(cairo_create(target->Surface()))
        {
            m_bitmap.Attach(target);
            m_dc.CreateCompatibleDC(nullptr);
            m_dc.SelectObject(&m_bitmap);
            m_dc.SetBkMode(TRANSPARENT);
        }
        ~Painter()
        {
            cairo_destroy(m_cr);
            cairo_surface_flush(m_bitmap.GetSafeHandle()->Surface());
        }
        Painter(const Painter&) = delete;
        Painter& operator=(const Painter&) = delete;

        void Desktop(const std::vector<ScreenItem>& icons);
        void Frame(const ScreenItem& item, bool ownPane);
        void Item(const ScreenItem& item, bool hot, bool onDesktop);
        void Taskbar(const std::vector<const ScreenItem*>& tasks, const std::string& clock, const HBITMAP& start);
        void StartButton();
        void Tray(const std::string& clock);
        void Button(const ScreenRect& r, const std::string& caption, bool hot, bool isDefault = false);
        void TallButton(const ScreenItem& item, bool hot);
        void ApplicationBarItem(
            const ScreenItem& item, const MenuBarPictures& bar, bool hot, const std::optional<ScreenRect>& frame);
        void StartMenuItem(const ScreenPlan& plan, const ScreenItem& item);

    private:
        void Text(const std::string& text, const ScreenRect& r, COLORREF colour, UINT format = DT_LEFT | DT_VCENTER,
            CFont* font = nullptr);
        void ShadowedText(const std::string& text, const ScreenRect& r, UINT format);
        void ClippedText(const std::string& text, const ScreenRect& r, COLORREF colour);
        void TitleBar(const ScreenRect& frame, const std::string& title, bool minMax, bool help);
        void CaptionButton(const ScreenRect& r, char glyph);
        void DottedFrame(const ScreenRect& r, COLORREF colour);
        void Icon(const std::string& name, int x, int y, int size, bool selected);
        void IconItem(const ScreenItem& item, bool hot, bool onDesktop);
        void FileItem(const ScreenItem& item, bool hot, bool onDesktop);
        void CheckItem(const ScreenItem& item, bool hot, bool radio);
        void FieldItem(const ScreenItem& item, bool combo);
        void TabsItem(const ScreenItem& item, bool hot);
        void GroupItem(const ScreenItem& item, bool onDesktop);
        void ListItem(const ScreenItem& item);
        void MenuItem(const ScreenItem& item, bool hot);
        void MenuBarItem(const ScreenItem& item, bool hot);
        void FolderChrome(const ScreenItem& folder, bool ownPane);
        void FolderToolbar(const ToolbarLayout& toolbar, int top);
        void ToolIcon(char kind, double x, double y, double size = 24);
        void TaskBoxItem(const ScreenItem& item);
        void TaskButton(const ScreenItem& item);
        void FigureItem(const ScreenItem& item);
        void PageItem(const ScreenItem& item);
        void ScrollBarItem(const ScreenItem& item);
        void SliderItem(const ScreenItem& item);
        void MonitorItem(const ScreenItem& item);
        void PaintItem(const ScreenItem& item);
        void PaintScreenCopy(const ScreenRect& canvas);
        void PaintSample(const ScreenRect& canvas, const ScreenRect& place, int zoom, PaintPicture picture,
            std::optional<std::pair<int, int>> size, bool mirrorX = false, bool mirrorY = false,
            PaintTurn turn = PaintTurn::None);
        void Mountains();
        void Kitten();
        void Flower();
        void PaintTool(int tool, const ScreenRect& button, bool chosen);
        void Fill(const ScreenRect& r, COLORREF colour) { m_dc.FillSolidRect(ToRect(r), colour); }
        void Gradient(const ScreenRect& r, COLORREF from, COLORREF to, bool vertical = true)
        {
            xp::Gradient(m_dc, ToRect(r), from, to, vertical);
        }
        void Outline(const ScreenRect& r, COLORREF colour)
        {
            m_dc.Draw3dRect(r.x, r.y, r.width, r.height, colour, colour);
        }
        void Colour(double r, double g, double b) { cairo_set_source_rgb(m_cr, r / 255, g / 255, b / 255); }
        // The whole picture filled with one colour, the ground the sample pictures are drawn on.
        void Ground(double r, double g, double b)
        {
            Colour(r, g, b);
            cairo_rectangle(m_cr, 0, 0, kPaintPictureWidth, kPaintPictureHeight);
            cairo_fill(m_cr);
        }
        void RoundedRect(double x, double y, double w, double h, double radius);

        CBitmap m_bitmap;
        CDC m_dc;
        cairo_t* m_cr;
    };

    void Painter::Text(const std::string& text, const ScreenRect& r, COLORREF colour, UINT format, CFont* font)
    {
        if (text.empty())
            return;
        m_dc.SelectObject(font ? font : &TheFonts().normal);
        m_dc.SetTextColor(colour);
        RECT rc = ToRect(r);
        if (!(format & DT_WORDBREAK))
            format |= DT_SINGLELINE;
        m_dc.DrawText(text.c_str(), &rc, format | DT_NOPREFIX | DT_NOCLIP);
    }

    // A line of text cut at its area's edges, as a field shows the start of a content longer than itself.
    void Painter::ClippedText(const std::string& text, const ScreenRect& r, COLORREF colour)
    {
        if (text.empty())
            return;
        m_dc.SelectObject(&TheFonts().normal);
        m_dc.SetTextColor(colour);
        RECT rc = ToRect(r);
        m_dc.DrawText(text.c_str(), &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    // White text with a dark shadow, as the desktop writes its icons' names.
    void Painter::ShadowedText(const std::string& text, const ScreenRect& r, UINT format)
    {
        Text(text, { r.x + 1, r.y + 1, r.width, r.height }, RGB(0, 0, 0), format);
        Text(text, r, kWhite, format);
    }

    void Painter::RoundedRect(double x, double y, double w, double h, double radius)
    {
        cairo_new_sub_path(m_cr);
        cairo_arc(m_cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
        cairo_arc(m_cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
        cairo_arc(m_cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
        cairo_arc(m_cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
        cairo_close_path(m_cr);
    }

    // The desktop: Windows XP's plain blue, without a wallpaper (a flat screen also keeps its picture small
    // and quick to decode), and the icons down the left column.
    void Painter::Desktop(const std::vector<ScreenItem>& icons)
    {
        Fill({ 0, 0, kScreenWidth, kScreenHeight }, kDesktopBlue);
        for (const ScreenItem& icon : icons)
            IconItem(icon, false, true);
    }

    void Painter::DottedFrame(const ScreenRect& r, COLORREF colour)
    {
        for (int x = r.x; x < r.x + r.width; x += 2) {
            m_dc.SetPixel(x, r.y, colour);
            m_dc.SetPixel(x, r.y + r.height - 1, colour);
        }
        for (int y = r.y; y < r.y + r.height; y += 2) {
            m_dc.SetPixel(r.x, y, colour);
            m_dc.SetPixel(r.x + r.width - 1, y, colour);
        }
    }

    void Painter::CaptionButton(const ScreenRect& r, char glyph)
    {
        const bool close = glyph == 'x';
        RoundedRect(r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, 3);
        cairo_pattern_t* face = cairo_pattern_create_linear(0, r.y, 0, r.y + r.height);
        if (close) {
            cairo_pattern_add_color_stop_rgb(face, 0, 0.93, 0.55, 0.45);
            cairo_pattern_add_color_stop_rgb(face, 1, 0.80, 0.25, 0.13);
        } else {
            cairo_pattern_add_color_stop_rgb(face, 0, 0.45, 0.62, 1.0);
            cairo_pattern_add_color_stop_rgb(face, 1, 0.13, 0.38, 0.93);
        }
        cairo_set_source(m_cr, face);
        cairo_fill_preserve(m_cr);
        cairo_pattern_destroy(face);
        Colour(255, 255, 255);
        cairo_set_line_width(m_cr, 1);
        cairo_stroke(m_cr);
        cairo_set_line_width(m_cr, 2);
        const double left = r.x + 6;
        const double top = r.y + 6;
        const double right = r.x + r.width - 6;
        const double bottom = r.y + r.height - 6;
        switch (glyph) {
        case 'x':
            cairo_move_to(m_cr, left, top);
            cairo_line_to(m_cr, right, bottom);
            cairo_move_to(m_cr, right, top);
            cairo_line_to(m_cr, left, bottom);
            break;
        case '_':
            cairo_move_to(m_cr, left, bottom - 1);
            cairo_line_to(m_cr, left + 6, bottom - 1);
            break;
        case '?':
            cairo_arc(m_cr, (left + right) / 2, top + 3, 3.5, M_PI, 2.3 * M_PI);
            cairo_line_to(m_cr, (left + right) / 2, bottom - 4);
            cairo_stroke(m_cr);
            cairo_arc(m_cr, (left + right) / 2, bottom - 1, 1.2, 0, 2 * M_PI);
            cairo_fill(m_cr);
            break;
        default: // the maximise box
            cairo_rectangle(m_cr, left, top, right - left, bottom - top);
            break;
        }
        cairo_stroke(m_cr);
    }

    void Painter::TitleBar(const ScreenRect& frame, const std::string& title, bool minMax, bool help)
    {
        const ScreenRect bar { frame.x, frame.y, frame.width, kTitleBarHeight };
        cairo_save(m_cr);
        RoundedRect(bar.x, bar.y, bar.width, bar.height + 8, 7);
        cairo_clip(m_cr);
        cairo_pattern_t* blue = cairo_pattern_create_linear(0, bar.y, 0, bar.y + bar.height);
        cairo_pattern_add_color_stop_rgb(blue, 0, 0.00, 0.35, 0.93);
        cairo_pattern_add_color_stop_rgb(blue, 0.12, 0.24, 0.58, 1.00);
        cairo_pattern_add_color_stop_rgb(blue, 0.35, 0.00, 0.33, 0.90);
        cairo_pattern_add_color_stop_rgb(blue, 1, 0.00, 0.30, 0.85);
        cairo_set_source(m_cr, blue);
        cairo_rectangle(m_cr, bar.x, bar.y, bar.width, bar.height);
        cairo_fill(m_cr);
        cairo_pattern_destroy(blue);
        cairo_restore(m_cr);
        // A window's title bar begins with its icon, a dialog's with its title.
        if (minMax)
            Icon(TitleIconName(title), frame.x + 6, frame.y + 7, 16, false);
        const ScreenRect text = TitleTextOf(frame, minMax);
        Text(title, { text.x + 1, text.y + 1, text.width, text.height }, RGB(10, 24, 131), DT_LEFT | DT_VCENTER,
            &TheFonts().title);
        Text(title, text, kWhite, DT_LEFT | DT_VCENTER, &TheFonts().title);
        const ScreenRect close = CloseButtonOf(frame);
        CaptionButton(close, 'x');
        if (minMax) {
            CaptionButton({ close.x - 23, close.y, close.width, close.height }, 'o');
            CaptionButton({ close.x - 46, close.y, close.width, close.height }, '_');
        }
        if (help)
            CaptionButton(HelpButtonOf(frame), '?');
    }

    void Painter::Frame(const ScreenItem& item, bool ownPane)
    {
        const ScreenRect frame = ExtentOf(item);
        const bool dialog = item.kind == ScreenKind::Dialog;
        Fill(frame, kFrameBlue);
        const ScreenRect inside { frame.x + kFrameBorder, frame.y + kTitleBarHeight, frame.width - 2 * kFrameBorder,
            frame.height - kTitleBarHeight - kFrameBorder };
        Fill(inside, dialog ? kFace : kWhite);
        TitleBar(frame, FrameTitle(item), !dialog, HasHelpButton(item));
        if (item.kind == ScreenKind::Folder)
            FolderChrome(item, ownPane);
    }

    // A folder window's menu bar, toolbar, address bar and task pane, with three empty boxes unless the
    // sheet gives the pane its own; the bars its line changes as it says, and a status bar where it asks.
    void Painter::FolderChrome(const ScreenItem& folder, bool ownPane)
    {
        const ScreenRect frame = ExtentOf(folder);
        const std::string title = FrameTitle(folder);
        const FolderLook look = FolderLookOf(folder);
        const int x = frame.x + 3;
        const int width = frame.width - 6;
        int y = frame.y + kTitleBarHeight;
        Fill({ x, y, width, 22 }, kFace);
        // The titles where the shared folder menu bar draws them, 58 pixels apart with the text 8 in, so
        // that a question's live bar laid over them covers them exactly.
        for (const auto& [title, name] : FolderMenuTitlesOf(frame))
            Text(name, { title.x + kMenuBarTextLeft, title.y, kMenuBarTitle - kMenuBarTextLeft, 20 }, kBlack);
        y += 22;
        if (const ToolbarLayout toolbar = ToolbarLayoutOf(folder); toolbar.height > 0) {
            Fill({ x, y, width, toolbar.height }, kFace);
            Fill({ x, y, width, 1 }, kWhite);
            FolderToolbar(toolbar, y);
            y += toolbar.height;
        }
        if (const std::optional<AddressBar> address = AddressBarOf(folder)) {
            Fill({ x, y, width, kAddressBar }, kFace);
            Text("地址(D)", { x + 6, y, 50, kAddressBar }, RGB(90, 90, 90));
            const ScreenRect& field = address->field;
            Fill(field, kWhite);
            xp::FieldFrame(m_dc, ToRect(field));
            Icon("folder", field.x + 3, field.y + 2, 16, false);
            Text(title, { field.x + 24, field.y, field.width - 30, field.height }, kBlack);
            Text("转到", { field.x + field.width + 8, y, 40, kAddressBar }, kBlack);
            y += kAddressBar;
        }
        int bottom = frame.y + frame.height - 3;
        if (look.status && bottom - y > kStatusBar) {
            // The status bar: its text on the left, the place the window shows on the right, each in its pane.
            bottom -= kStatusBar;
            Fill({ x, bottom, width, kStatusBar }, kFace);
            Fill({ x, bottom, width, 1 }, RGB(197, 194, 178));
            const int zone = x + width - std::min(160, width / 2);
            Fill({ zone - 3, bottom + 3, 1, kStatusBar - 5 }, RGB(197, 194, 178));
            Text(*look.status, { x + 6, bottom + 1, zone - x - 12, kStatusBar - 1 }, kBlack);
            Icon(TitleIconName(title), zone + 2, bottom + 4, 16, false);
            Text(title, { zone + 22, bottom + 1, x + width - zone - 26, kStatusBar - 1 }, kBlack);
        }
        if (bottom - y < 60 || width < 2 * kFolderPane)
            return;
        Gradient({ x, y, kFolderPane, bottom - y }, RGB(123, 162, 231), RGB(99, 117, 214));
        if (ownPane)
            return;
        const char* const boxes[] = { "文件和文件夹任务", "其它位置", "详细信息" };
        int by = y + 12;
        for (const char* box : boxes) {
            if (by + 70 > bottom)
                break;
            Gradient({ x + 12, by, kFolderPane - 24, 24 }, kWhite, RGB(199, 211, 247), false);
            Text(box, { x + 20, by, kFolderPane - 40, 24 }, RGB(33, 93, 198), DT_LEFT | DT_VCENTER, &TheFonts().bold);
            Fill({ x + 12, by + 24, kFolderPane - 24, 40 }, RGB(214, 223, 247));
            by += 78;
        }
    }

    // A box of the task pane: its title on a white-to-blue bar, its links below it on the box's pale blue.
    void Painter::TaskBoxItem(const ScreenItem& item)
    {
        const ScreenRect r = ExtentOf(item);
        const std::vector<std::string> entries = item.Entries();
        Gradient({ r.x, r.y, r.width, kTaskBoxTitle }, kWhite, RGB(199, 211, 247), false);
        Text(entries.front(), TextAreaOf(item), kLinkBlue, DT_LEFT | DT_VCENTER, &TheFonts().bold);
        Fill({ r.x, r.y + kTaskBoxTitle, r.width, r.height - kTaskBoxTitle }, RGB(214, 223, 247));
        int y = r.y + kTaskBoxTitle + kTaskBoxMargin;
        for (size_t i = 1; i < entries.size(); ++i, y += kListRow) {
            const bool selected = entries[i].starts_with("*");
            const std::string link = selected ? entries[i].substr(1) : entries[i];
            if (selected)
                Fill({ r.x + 4, y, r.width - 8, kListRow }, RGB(188, 204, 244));
            Text(link, { r.x + 10, y, r.width - 14, kListRow }, kLinkBlue);
        }
    }

    void Painter::FolderToolbar(const ToolbarLayout& toolbar, int top)
    {
        const int height = toolbar.height;
        const int icon = toolbar.iconSize;
        for (int separator : toolbar.separators)
            Fill({ separator, top + 6, 1, height - 12 }, RGB(197, 194, 178));
        for (const PlacedToolButton& button : toolbar.buttons) {
            const ScreenRect& r = button.rect;
            ToolIcon(button.icon, r.x + button.inset, top + (height - icon) / 2, icon);
            Text(button.label, { r.x + button.labelLeft, top + 4, r.width - button.labelLeft, height - 8 }, kBlack);
            if (button.dropDown)
                xp::ArrowGlyph(m_dc, RECT { r.x + r.width - 10, top + 4, r.x + r.width - 2, top + height - 4 },
                    xp::Arrow::Down, kBlack);
        }
    }

    // A toolbar button's picture, size pixels square (drawn on 24 x 24): '<' Back, '>' Forward, '^' Up, 's' Search,
    // 'f' Folders, 'v' View, 'u' Undo, 'd' Delete, 'g' any other.
    void Painter::ToolIcon(char kind, double x, double y, double size)
    {
        cairo_save(m_cr);
        cairo_translate(m_cr, x, y);
        cairo_scale(m_cr, size / 24, size / 24);
        cairo_set_line_width(m_cr, 2.5);
        switch (kind) {
        case '<':
        case '>':
            Colour(60, 170, 60);
            cairo_arc(m_cr, 12, 12, 11, 0, 2 * M_PI);
            cairo_fill(m_cr);
            Colour(255, 255, 255);
            cairo_move_to(m_cr, kind == '<' ? 15 : 9, 6);
            cairo_line_to(m_cr, kind == '<' ? 8 : 16, 12);
            cairo_line_to(m_cr, kind == '<' ? 15 : 9, 18);
            cairo_stroke(m_cr);
            break;
        case '^':
        case 'f':
            Colour(232, 190, 80);
            cairo_rectangle(m_cr, 1, 5, 10, 4);
            cairo_fill(m_cr);
            Colour(250, 214, 110);
            cairo_rectangle(m_cr, 1, 8, 22, 14);
            cairo_fill(m_cr);
            if (kind == '^') {
                Colour(40, 150, 40);
                cairo_move_to(m_cr, 12, 19);
                cairo_line_to(m_cr, 12, 4);
                cairo_move_to(m_cr, 7, 9);
                cairo_line_to(m_cr, 12, 3);
                cairo_line_to(m_cr, 17, 9);
                cairo_stroke(m_cr);
            }
            break;
        case 's':
            Colour(90, 110, 150);
            cairo_arc(m_cr, 10, 10, 6.5, 0, 2 * M_PI);
            cairo_stroke(m_cr);
            cairo_set_line_width(m_cr, 4);
            cairo_move_to(m_cr, 15, 15);
            cairo_line_to(m_cr, 21, 21);
            cairo_stroke(m_cr);
            break;
        case 'u': // an arrow bent back to the left
            Colour(40, 90, 190);
            cairo_set_line_width(m_cr, 3);
            cairo_arc(m_cr, 13, 14, 7, -M_PI / 2, M_PI / 2);
            cairo_stroke(m_cr);
            cairo_move_to(m_cr, 3, 7);
            cairo_line_to(m_cr, 10, 1);
            cairo_line_to(m_cr, 10, 13);
            cairo_close_path(m_cr);
            cairo_fill(m_cr);
            break;
        case 'd': // a red cross
            Colour(210, 40, 40);
            cairo_set_line_width(m_cr, 4);
            cairo_move_to(m_cr, 5, 5);
            cairo_line_to(m_cr, 19, 19);
            cairo_move_to(m_cr, 19, 5);
            cairo_line_to(m_cr, 5, 19);
            cairo_stroke(m_cr);
            break;
        case 'g': // a page
            Colour(255, 255, 255);
            cairo_rectangle(m_cr, 5, 2, 14, 20);
            cairo_fill_preserve(m_cr);
            Colour(110, 120, 140);
            cairo_set_line_width(m_cr, 1.5);
            cairo_stroke(m_cr);
            break;
        case 'v':
        default: // the views: four small pictures
            for (int i = 0; i < 4; ++i) {
                Colour(i % 3 ? 70 : 240, i % 3 ? 130 : 190, i % 3 ? 220 : 60);
                cairo_rectangle(m_cr, 2 + (i % 2) * 11, 2 + (i / 2) * 11, 9, 9);
                cairo_fill(m_cr);
            }
            break;
        }
        cairo_restore(m_cr);
    }

    // Icons drawn by code from the kind of thing a name names.
    void Painter::Icon(const std::string& name, int x, int y, int size, bool selected)
    {
        const double s = size / 32.0;
        cairo_save(m_cr);
        cairo_translate(m_cr, x, y);
        cairo_scale(m_cr, s, s);
        cairo_set_line_width(m_cr, 1.5);
        auto has = [&name](const char* part) { return name.find(part) != std::string::npos; };
        const size_t dot = name.rfind('.');
        std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
        std::transform(extension.begin(), extension.end(), extension.begin(),
            [](unsigned char c) { return char(std::tolower(c)); });
        auto roundButton = [&](double r, double g, double b) {
            Colour(r, g, b);
            cairo_arc(m_cr, 16, 16, 14, 0, 2 * M_PI);
            cairo_fill(m_cr);
            Colour(255, 255, 255);
            cairo_set_line_width(m_cr, 3);
        };
        // A filled rectangle of one colour.
        auto box = [this](int r, int g, int b, double left, double top, double width, double height) {
            Colour(r, g, b);
            cairo_rectangle(m_cr, left, top, width, height);
            cairo_fill(m_cr);
        };
        if (has("待机")) {
            roundButton(230, 170, 30);
            cairo_arc(m_cr, 16, 16, 7, 0.6 * M_PI, 1.9 * M_PI);
            cairo_stroke(m_cr);
        } else if (name == "关闭" || has("关机")) {
            roundButton(210, 60, 40);
            cairo_arc(m_cr, 16, 17, 7, -0.3 * M_PI, 1.3 * M_PI);
            cairo_move_to(m_cr, 16, 7);
            cairo_line_to(m_cr, 16, 16);
            cairo_stroke(m_cr);
        } else if (has("重新启动")) {
            roundButton(60, 160, 60);
            cairo_arc(m_cr, 16, 16, 7, -0.2 * M_PI, 1.5 * M_PI);
            cairo_stroke(m_cr);
        } else if (has("注销") || has("切换用户") || has("管理员") || has("用户")) {
            roundButton(has("注销") ? 230 : 60, has("注销") ? 170 : 140, has("注销") ? 30 : 220);
            cairo_arc(m_cr, 16, 12, 4, 0, 2 * M_PI);
            cairo_fill(m_cr);
            cairo_arc(m_cr, 16, 26, 8, M_PI, 2 * M_PI);
            cairo_fill(m_cr);
        } else if (has("日期") || has("时钟")) { // a clock face on a calendar's page
            Colour(255, 255, 255);
            cairo_rectangle(m_cr, 3, 5, 22, 22);
            cairo_fill_preserve(m_cr);
            Colour(120, 130, 150);
            cairo_stroke(m_cr);
            box(200, 40, 40, 3, 5, 22, 6);
            Colour(255, 255, 255);
            cairo_arc(m_cr, 22, 22, 8, 0, 2 * M_PI);
            cairo_fill_preserve(m_cr);
            Colour(40, 60, 120);
            cairo_stroke(m_cr);
            cairo_move_to(m_cr, 22, 22);
            cairo_line_to(m_cr, 22, 16);
            cairo_move_to(m_cr, 22, 22);
            cairo_line_to(m_cr, 26, 22);
            cairo_stroke(m_cr);
        } else if (has("星星")) { // a yellow five-pointed star (a folder's icon chosen from a list)
            for (int point = 0; point < 10; ++point) {
                const double angle = -M_PI / 2 + point * M_PI / 5;
                const double radius = point % 2 == 0 ? 14 : 6;
                const double px = 16 + radius * std::cos(angle);
                const double py = 17 + radius * std::sin(angle);
                if (point == 0)
                    cairo_move_to(m_cr, px, py);
                else
                    cairo_line_to(m_cr, px, py);
            }
            cairo_close_path(m_cr);
            Colour(250, 200, 40);
            cairo_fill_preserve(m_cr);
            Colour(170, 120, 20);
            cairo_set_line_width(m_cr, 1);
            cairo_stroke(m_cr);
        } else if (has("显示桌面")) { // a small desktop with a window on it
            box(230, 230, 220, 2, 5, 28, 22);
            box(58, 110, 165, 4, 7, 24, 18);
            box(255, 255, 255, 8, 11, 12, 9);
            box(0, 85, 234, 8, 11, 12, 3);
        } else if (has("计算器")) { // a calculator: its display over rows of keys
            box(210, 212, 220, 6, 2, 20, 28);
            box(235, 245, 225, 9, 5, 14, 6);
            for (int row = 0; row < 4; ++row)
                for (int column = 0; column < 3; ++column)
                    box(row == 3 && column == 2 ? 200 : 90, row == 3 && column == 2 ? 60 : 100, 120, 9 + column * 5,
                        14 + row * 4, 4, 3);
        } else if (has("打印机")) { // a printer: its paper, its grey body and the tray below
            box(255, 255, 255, 9, 3, 14, 10);
            Colour(120, 130, 150);
            cairo_rectangle(m_cr, 9.5, 3.5, 13, 9);
            cairo_stroke(m_cr);
            box(150, 155, 165, 3, 12, 26, 11);
            box(90, 95, 105, 3, 21, 26, 2);
            box(230, 232, 236, 7, 23, 18, 5);
            box(60, 200, 60, 24, 15, 3, 2);
        } else if (has("电脑") || has("计算机")) {
            box(200, 205, 215, 4, 3, 24, 18);
            box(40, 110, 210, 7, 6, 18, 12);
            box(170, 175, 185, 8, 23, 16, 6);
        } else if (has("回收站")) {
            Colour(150, 170, 190);
            cairo_move_to(m_cr, 7, 8);
            cairo_line_to(m_cr, 25, 8);
            cairo_line_to(m_cr, 22, 30);
            cairo_line_to(m_cr, 10, 30);
            cairo_close_path(m_cr);
            cairo_fill(m_cr);
            Colour(60, 160, 80);
            cairo_arc(m_cr, 16, 19, 5, 0, 2 * M_PI);
            cairo_stroke(m_cr);
        } else if (has("网上邻居") || has("网络")) {
            Colour(60, 140, 220);
            cairo_arc(m_cr, 16, 12, 9, 0, 2 * M_PI);
            cairo_fill(m_cr);
            Colour(200, 205, 215);
            cairo_rectangle(m_cr, 3, 20, 12, 9);
            cairo_rectangle(m_cr, 17, 20, 12, 9);
            cairo_fill(m_cr);
        } else if (has("Internet") || has("IE") || has("地球")) {
            Colour(30, 120, 220);
            cairo_arc(m_cr, 16, 16, 11, 0.3, 2 * M_PI - 0.3);
            cairo_set_line_width(m_cr, 5);
            cairo_stroke(m_cr);
            cairo_move_to(m_cr, 6, 16);
            cairo_line_to(m_cr, 27, 16);
            cairo_stroke(m_cr);
            Colour(240, 190, 40);
            cairo_set_line_width(m_cr, 2);
            cairo_save(m_cr);
            cairo_translate(m_cr, 16, 16);
            cairo_scale(m_cr, 15, 6);
            cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(m_cr);
            cairo_stroke(m_cr);
        } else if (has("磁盘") || has("硬盘") || has("光盘") || has("软盘") || has("驱动器") || has(":)")) {
            // A drive: a grey case, a slot or a disc's window, and its green light.
            box(205, 205, 200, 3, 10, 26, 14);
            Colour(120, 120, 115);
            cairo_rectangle(m_cr, 3.5, 10.5, 25, 13);
            cairo_stroke(m_cr);
            box(90, 90, 90, 7, 15, 14, 3);
            box(60, 200, 60, 24, 19, 3, 2);
        } else if (extension == "wav" || has("声音") || has("扬声器") || has("音量")) {
            // A loudspeaker: its grey magnet, its cone and two waves, for a sound, a sound device or a volume.
            box(120, 125, 140, 4, 12, 7, 9);
            Colour(70, 80, 100);
            cairo_move_to(m_cr, 11, 12);
            cairo_line_to(m_cr, 19, 5);
            cairo_line_to(m_cr, 19, 27);
            cairo_line_to(m_cr, 11, 20);
            cairo_close_path(m_cr);
            cairo_fill(m_cr);
            Colour(40, 110, 210);
            cairo_set_line_width(m_cr, 2);
            cairo_arc(m_cr, 19, 16, 5, -0.3 * M_PI, 0.3 * M_PI);
            cairo_stroke(m_cr);
            cairo_arc(m_cr, 19, 16, 10, -0.3 * M_PI, 0.3 * M_PI);
            cairo_stroke(m_cr);
        } else if (extension == "ttf" || extension == "ttc" || extension == "fon" || name == "字体") {
            // A font: a page with a large letter A on it.
            Colour(255, 255, 255);
            cairo_rectangle(m_cr, 7, 3, 19, 26);
            cairo_fill_preserve(m_cr);
            Colour(120, 130, 150);
            cairo_stroke(m_cr);
            Colour(extension == "fon" ? 200 : 40, extension == "fon" ? 40 : 80, extension == "fon" ? 40 : 190);
            cairo_set_line_width(m_cr, 2.5);
            cairo_move_to(m_cr, 10, 25);
            cairo_line_to(m_cr, 16.5, 7);
            cairo_line_to(m_cr, 23, 25);
            cairo_move_to(m_cr, 12.5, 19);
            cairo_line_to(m_cr, 20.5, 19);
            cairo_stroke(m_cr);
        } else if (extension.empty() || extension.size() > 4 || name == "folder") {
            if (has("蓝色")) { // a folder named by its colour, as a list of icons to choose from offers it
                box(60, 110, 200, 3, 7, 12, 5);
                box(90, 150, 230, 3, 10, 26, 18);
            } else {
                box(232, 190, 80, 3, 7, 12, 5);
                box(250, 214, 110, 3, 10, 26, 18);
            }
            if (has("文档")) {
                box(255, 255, 255, 9, 5, 14, 12);
            }
        } else {
            // A page, coloured by the kind of file.
            Colour(255, 255, 255);
            cairo_rectangle(m_cr, 7, 3, 19, 26);
            cairo_fill_preserve(m_cr);
            Colour(120, 130, 150);
            cairo_stroke(m_cr);
            if (extension == "doc" || extension == "rtf")
                Colour(40, 90, 200);
            else if (extension == "bmp" || extension == "jpg" || extension == "gif")
                Colour(60, 170, 90);
            else if (extension == "exe" || extension == "lnk")
                Colour(100, 100, 200);
            else if (extension == "xls")
                Colour(30, 140, 60);
            else
                Colour(150, 150, 150);
            for (int line = 0; line < 5; ++line)
                cairo_rectangle(m_cr, 10, 8 + line * 4, 13, 2);
            cairo_fill(m_cr);
        }
        if (selected) {
            cairo_set_source_rgba(m_cr, 0.19, 0.42, 0.77, 0.5);
            cairo_rectangle(m_cr, 0, 0, 32, 32);
            cairo_fill(m_cr);
        }
        cairo_restore(m_cr);
    }

    void Painter::IconItem(const ScreenItem& item, bool hot, bool onDesktop)
    {
        const ScreenRect cell = ExtentOf(item);
        const bool selected = hot || item.Marked();
        const int size = cell.height < kLargeIconCell ? 16 : 32; // a toolbar's button (Quick Launch): the small icon
        if (HasSideName(cell))
            Icon(item.Picture(), cell.x + 2, cell.y + (cell.height - size) / 2, size, selected);
        else
            Icon(item.Picture(), cell.x + (cell.width - size) / 2,
                size == 32 ? cell.y + 2 : cell.y + (cell.height - size) / 2, size, selected);
        const ScreenRect name = TextAreaOf(item);
        if (name.width <= 0)
            return;
        if (HasSideName(cell)) {
            if (selected)
                Fill(name, kSelection);
            if (onDesktop && !selected)
                ShadowedText(item.Plain(), name, DT_LEFT | DT_VCENTER);
            else
                Text(item.Plain(), name, selected ? kWhite : kBlack);
            return;
        }
        if (selected)
            Fill(name, kSelection);
        // On the desktop's blue the selection's blue alone hardly shows: the selected icon's name also has
        // the dotted focus frame, in the inverse of the selection as the desktop draws it.
        if (selected && onDesktop)
            DottedFrame(name, kDesktopFocus);
        if (onDesktop && !selected)
            ShadowedText(item.Plain(), name, DT_CENTER | DT_TOP | DT_WORDBREAK);
        else
            Text(item.Plain(), name, selected ? kWhite : kBlack, DT_CENTER | DT_TOP | DT_WORDBREAK);
    }

    void Painter::FileItem(const ScreenItem& item, bool hot, bool onDesktop)
    {
        const ScreenRect at = ExtentOf(item);
        const bool selected = hot || item.Marked();
        // "name~" with no picture after the "~": a row without an icon (an event of a tree that has no sound),
        // its name where a row with an icon has it.
        if (!item.Picture().empty())
            Icon(item.Picture(), at.x, at.y, 16, false);
        const ScreenRect name = TextAreaOf(item);
        if (selected)
            Fill({ name.x - 2, name.y, name.width + 4, name.height }, kSelection);
        if (onDesktop && !selected)
            ShadowedText(item.Plain(), name, DT_LEFT | DT_VCENTER);
        else
            Text(item.Plain(), name, selected ? kWhite : kBlack);
    }

    void Painter::CheckItem(const ScreenItem& item, bool hot, bool radio)
    {
        const ScreenRect at = ExtentOf(item);
        const RECT box { at.x, at.y, at.x + xp::kCheckBoxSize, at.y + xp::kCheckBoxSize };
        const xp::Look look = hot ? xp::Look::Hot : xp::Look::Normal;
        if (radio)
            xp::RadioButton(m_dc, box, item.Marked(), look);
        else
            xp::CheckBox(m_dc, box, item.Marked() ? 1 : 0, look);
        const bool wrapped = item.place && item.place->width > 0 && item.place->height > 0;
        Text(item.Plain(), TextAreaOf(item), kBlack, wrapped ? DT_LEFT | DT_TOP | DT_WORDBREAK : DT_LEFT | DT_VCENTER);
    }

    void Painter::FieldItem(const ScreenItem& item, bool combo)
    {
        const ScreenRect field = ExtentOf(item);
        Fill(field, kWhite);
        xp::FieldFrame(m_dc, ToRect(field));
        ClippedText(FieldContent(item), { field.x + 3, field.y, field.width - (combo ? 22 : 6), field.height }, kBlack);
        if (combo)
            xp::ArrowButton(m_dc,
                RECT { field.x + field.width - 18, field.y + 1, field.x + field.width - 1, field.y + field.height - 1 },
                xp::Arrow::Down, xp::Look::Normal);
        // A toolbar's field on the taskbar (the Address bar) has its caption in white on the blue band.
        const ScreenRect caption = TextAreaOf(item);
        Text(FieldCaption(item), caption, !item.frame && caption.y >= kTaskbarTop ? kWhite : kBlack);
    }

    void Painter::TabsItem(const ScreenItem& item, bool hot)
    {
        const ScreenRect r = ExtentOf(item);
        const ScreenRect page = TabPageOf(item);
        Fill(page, RGB(252, 252, 254));
        Outline(page, kTabBorder);
        int x = r.x;
        for (const auto& [entry, width] : TabsOf(item)) {
            const bool current = entry.starts_with("*");
            const std::string name = current ? entry.substr(1) : entry;
            if (name.empty()) { // a gap before the next tab ("~144"): the row starts further in
                x += width;
                continue;
            }
            const ScreenRect tab { x, r.y + (current ? 0 : 2), width, kTabRow - (current ? 0 : 2) };
            Fill(tab, current ? RGB(252, 252, 254) : RGB(244, 243, 238));
            Fill({ tab.x, tab.y, tab.width, 1 }, kTabBorder);
            Fill({ tab.x, tab.y, 1, tab.height }, kTabBorder);
            Fill({ tab.x + tab.width - 1, tab.y, 1, tab.height }, kTabBorder);
            if (current)
                Fill({ tab.x + 1, tab.y, tab.width - 2, 2 }, RGB(255, 200, 60));
            else if (hot)
                Fill({ tab.x + 1, tab.y, tab.width - 2, 2 }, RGB(255, 200, 60));
            Text(name, { tab.x, tab.y, tab.width, tab.height }, kBlack, DT_CENTER | DT_VCENTER);
            x += width;
        }
    }

    // A group box: its frame and its caption on the face (or the tab page) it stands on; on the desktop, a
    // marked area in white, as the desktop writes its icons' names.
    void Painter::GroupItem(const ScreenItem& item, bool onDesktop)
    {
        const ScreenRect r = ExtentOf(item);
        const COLORREF ground = m_dc.GetPixel(r.x + 2, r.y + 2);
        Outline({ r.x, r.y + 7, r.width, r.height - 7 }, onDesktop ? kWhite : kGroupLine);
        const ScreenRect caption = TextAreaOf(item);
        Fill({ caption.x - 2, caption.y, caption.width + 4, caption.height }, ground);
        if (onDesktop)
            ShadowedText(item.Plain(), caption, DT_LEFT | DT_VCENTER);
        else
            Text(item.Plain(), caption, kGroupText);
    }

    void Painter::ListItem(const ScreenItem& item)
    {
        const ScreenRect r = ExtentOf(item);
        Fill(r, kWhite);
        xp::FieldFrame(m_dc, ToRect(r));
        // Each column starts where the widest text of the column before it ends, 16 pixels on.
        std::vector<ListEntry> entries;
        std::vector<int> starts { 0 };
        for (const std::string& text : item.Entries()) {
            entries.push_back(ListEntryOf(text));
            const std::vector<std::string>& columns = entries.back().columns;
            for (size_t i = 0; i + 1 < columns.size(); ++i) {
                if (starts.size() < i + 2)
                    starts.push_back(0);
                starts[i + 1] = std::max(starts[i + 1], starts[i] + TextWidth(columns[i]) + 16);
            }
        }
        for (size_t i = 1; i < starts.size(); ++i) // a later column never starts before the one ahead of it ends
            starts[i] = std::max(starts[i], starts[i - 1]);
        int y = r.y + 2;
        for (const ListEntry& entry : entries) {
            if (y + kListRow > r.y + r.height)
                break;
            ScreenRect row { r.x + 2, y, r.width - 4, kListRow };
            if (entry.box >= 0) { // a list of check boxes: the box, then the text, which alone is selected
                const RECT box { row.x + 2, y + 2, row.x + 2 + xp::kCheckBoxSize, y + 2 + xp::kCheckBoxSize };
                xp::CheckBox(m_dc, box, entry.box, xp::Look::Normal);
                const int text = xp::kCheckBoxSize + 4;
                row = { row.x + text, row.y, TextWidth(entry.columns.front()) + 8, row.height };
            }
            if (entry.selected)
                Fill(row, kSelection);
            for (size_t i = 0; i < entry.columns.size(); ++i)
                Text(entry.columns[i],
                    { row.x + 4 + starts[i], row.y, r.x + r.width - 4 - (row.x + 4 + starts[i]), row.height },
                    entry.selected ? kWhite : kBlack);
            y += kListRow;
        }
    }

    void Painter::MenuItem(const ScreenItem& item, bool hot)
    {
        const ScreenRect r = ExtentOf(item);
        Fill(r, kWhite);
        Outline(r, kMenuBorder);
        int y = r.y + 3;
        for (const std::string& entry : item.Entries()) {
            if (entry == "-") {
                Fill({ r.x + 4, y + kMenuSeparator / 2, r.width - 8, 1 }, kMenuBorder);
                y += kMenuSeparator;
                continue;
            }
            const bool selected = entry.starts_with("*") || (hot && y == r.y + 3);
            std::string name = entry.starts_with("*") ? entry.substr(1) : entry;
            const bool submenu = name.ends_with(" >");
            if (submenu)
                name.erase(name.size() - 2);
            const ScreenRect row { r.x + 3, y, r.width - 6, kMenuRow };
            if (selected)
                Fill(row, kSelection);
            const COLORREF ink = selected ? kWhite : kBlack;
            Text(name, { row.x + 24, row.y, row.width - 40, row.height }, ink);
            if (submenu)
                xp::ArrowGlyph(m_dc, RECT { row.x + row.width - 14, row.y, row.x + row.width - 4, row.y + row.height },
                    xp::Arrow::Right, ink);
            y += kMenuRow;
        }
    }

    // The application's bar whose titles, in order, are the drawn bar's; nullptr when none is.
    const MenuBarPictures* ApplicationBar(const ScreenPlan& plan, const ScreenItem& item)
    {
        if (item.kind != ScreenKind::MenuBar || !plan.menuBars)
            return nullptr;
        std::vector<std::string> titles;
        for (const std::string& entry : item.Entries())
            titles.push_back(entry.starts_with("*") ? entry.substr(1) : entry);
        for (const MenuBarPictures& bar : *plan.menuBars)
            if (bar.labels == titles)
                return &bar;
        return nullptr;
    }

    // The titles as the application's live bar draws them, each picture where the live bar puts it; in a
    // window the bar's face runs on to the window's right border, as the live window's bar does past its
    // last title.
    void Painter::ApplicationBarItem(
        const ScreenItem& item, const MenuBarPictures& bar, bool hot, const std::optional<ScreenRect>& frame)
    {
        const ScreenRect r = ExtentOf(item);
        const int height = !bar.resting.empty() && bar.resting[0] ? bar.resting[0]->Height() : 20;
        const int titlesEnd = r.x + bar.pitch * int(bar.resting.size());
        const int end = frame ? std::max(titlesEnd, frame->x + frame->width - kFrameBorder) : titlesEnd;
        Fill({ r.x, r.y, end - r.x, height }, bar.fill);
        for (size_t n = 0; n < bar.resting.size(); ++n) {
            const bool selected = item.Entries()[n].starts_with("*") || (hot && n == 0);
            const HBITMAP& picture = selected ? bar.pressed[n] : bar.resting[n];
            if (!picture)
                continue;
            cairo_save(m_cr);
            cairo_set_source_surface(m_cr, picture->Surface(), r.x + int(n) * bar.pitch, r.y);
            cairo_paint(m_cr);
            cairo_restore(m_cr);
        }
    }

    void Painter::MenuBarItem(const ScreenItem& item, bool hot)
    {
        const ScreenRect r = ExtentOf(item);
        int x = r.x;
        for (const std::string& entry : item.Entries()) {
            const bool selected = entry.starts_with("*") || (hot && x == r.x);
            const std::string name = entry.starts_with("*") ? entry.substr(1) : entry;
            const ScreenRect title { x, r.y, TextWidth(name) + 14, 20 };
            if (selected)
                Fill(title, kSelection);
            Text(name, title, selected ? kWhite : kBlack, DT_CENTER | DT_VCENTER);
            x += title.width;
        }
    }

    void Painter::Button(const ScreenRect& r, const std::string& caption, bool hot, bool isDefault)
    {
        xp::PushButton(m_dc, ToRect(r), hot ? xp::Look::Hot : isDefault ? xp::Look::Focused : xp::Look::Normal);
        Text(caption, r, kBlack, DT_CENTER | DT_VCENTER);
    }

    // A button of a program's side bar (Add or Remove Programs): its picture above its caption, wrapped.
    void Painter::TallButton(const ScreenItem& item, bool hot)
    {
        const ScreenRect r = ExtentOf(item);
        xp::PushButton(m_dc, ToRect(r), hot ? xp::Look::Hot : item.Marked() ? xp::Look::Focused : xp::Look::Normal);
        constexpr int kPicture = 16;
        Icon(item.Picture(), r.x + (r.width - kPicture) / 2, r.y + 4, kPicture, false);
        // The caption in centred lines as wide as the face allows, broken after a blank where one is near, an
        // access key's "(N)" kept whole on the next line.
        const std::string caption = item.Plain();
        const int room = r.width - 4;
        std::vector<std::string> lines { "" };
        for (size_t at = 0; at < caption.size();) {
            size_t length = 1;
            while (at + length < caption.size() && (static_cast<unsigned char>(caption[at + length]) & 0xC0) == 0x80)
                ++length;
            const std::string letter = caption.substr(at, length);
            at += length;
            if (!lines.back().empty() && TextWidth(lines.back() + letter) > room) {
                const size_t blank = lines.back().rfind(' ');
                const size_t open = lines.back().rfind('(');
                std::string carried;
                if (open != std::string::npos && open > 0 && lines.back().find(')', open) == std::string::npos) {
                    carried = lines.back().substr(open);
                    lines.back().erase(open);
                } else if (blank != std::string::npos && blank > 0) {
                    carried = lines.back().substr(blank + 1);
                    lines.back().erase(blank);
                }
                lines.push_back(carried);
            }
            if (!(letter == " " && lines.back().empty()))
                lines.back() += letter;
        }
        int y = r.y + kPicture + 6;
        for (const std::string& line : lines) {
            Text(line, { r.x + 2, y, room, kTextHeight + 1 }, kBlack, DT_CENTER | DT_VCENTER);
            y += kTextHeight + 1;
        }
    }

    void Painter::TaskButton(const ScreenItem& item)
    {
        const ScreenRect r = ExtentOf(item);
        const bool active = item.Marked();
        cairo_save(m_cr);
        RoundedRect(r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, 3);
        if (active)
            Colour(30, 75, 180);
        else
            Colour(60, 129, 243);
        cairo_fill_preserve(m_cr);
        Colour(20, 60, 150);
        cairo_set_line_width(m_cr, 1);
        cairo_stroke(m_cr);
        cairo_restore(m_cr);
        Icon(TitleIconName(item.Picture()), r.x + 5, r.y + (r.height - 16) / 2, 16, false);
        // The title cut at the button's right edge, as a narrow taskbar button shows the start of it.
        m_dc.SelectObject(&TheFonts().normal);
        m_dc.SetTextColor(kWhite);
        RECT title = ToRect(TextAreaOf(item));
        title.right = std::min<LONG>(title.right, r.x + r.width - 3);
        m_dc.DrawText(item.Plain().c_str(), &title, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    // A shape on a canvas: an ellipse or a rectangle in its box, outlined, filled where the sheet says.
    void Painter::FigureItem(const ScreenItem& item)
    {
        const ScreenRect r = ExtentOf(item);
        const std::vector<std::string> entries = item.Entries();
        auto colour = [](const std::string& text, COLORREF& rgb) {
            if (text.size() != 7 || text[0] != '#')
                return false;
            const unsigned long value = std::strtoul(text.c_str() + 1, nullptr, 16);
            rgb = RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
            return true;
        };
        const std::string& shape = entries.front();
        if (shape == "直线" || shape == "直线/") {
            // A line across the place: from its top left to its bottom right, or rising from its bottom left.
            COLORREF rgb = kBlack;
            if (entries.size() > 1)
                colour(entries[1], rgb);
            Colour(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
            cairo_set_line_width(m_cr, entries.size() > 2 ? std::max(1, std::atoi(entries[2].c_str())) : 2);
            const bool rising = shape == "直线/";
            cairo_move_to(m_cr, r.x + 0.5, r.y + (rising ? r.height - 0.5 : 0.5));
            cairo_line_to(m_cr, r.x + r.width - 0.5, r.y + (rising ? 0.5 : r.height - 0.5));
            cairo_stroke(m_cr);
            return;
        }
        if (shape == "文字") {
            // Text typed on a canvas: its colour, its ground (none: the canvas shows through), its words.
            COLORREF ground = kBlack;
            if (entries.size() > 2 && colour(entries[2], ground))
                Fill(r, ground);
            COLORREF rgb = kBlack;
            if (entries.size() > 1)
                colour(entries[1], rgb);
            if (entries.size() > 3) {
                CFont font; // the letters two thirds of the place's height, as a page's lines
                font.CreateFont(std::max(r.height * 2 / 3, kTextHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "宋体");
                Text(entries[3], { r.x + 2, r.y, r.width - 4, r.height }, rgb, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                    &font);
            }
            return;
        }
        if (shape == "椭圆") {
            cairo_save(m_cr);
            cairo_translate(m_cr, r.x + r.width / 2.0, r.y + r.height / 2.0);
            cairo_scale(m_cr, std::max(r.width - 1, 1) / 2.0, std::max(r.height - 1, 1) / 2.0);
            cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(m_cr);
        } else if (shape == "圆角矩形") {
            RoundedRect(r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, std::min(r.width, r.height) / 8.0);
        } else {
            cairo_rectangle(m_cr, r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1);
        }
        COLORREF rgb = kBlack;
        if (entries.size() > 2 && colour(entries[2], rgb)) {
            Colour(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
            cairo_fill_preserve(m_cr);
        }
        rgb = kBlack;
        if (entries.size() > 1)
            colour(entries[1], rgb);
        Colour(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
        cairo_set_line_width(m_cr, 1);
        cairo_stroke(m_cr);
    }

    // A document's text in an editor's page, a line a row from the place's top (the rows share the place's
    // height, and the letters take two thirds of a row), each line from the place's left or centred in its
    // width: the selected parts on the selection's blue, the struck parts with a line through their middle.
    void Painter::PageItem(const ScreenItem& item)
    {
        const ScreenRect page = ExtentOf(item);
        const std::vector<PageLine> lines = PageLinesOf(item);
        // The lines share the height the sheet gives, so that they stand where the class's regions take them
        // (a small editor's font as well as a large one).
        const int row
            = page.height > 0 && !lines.empty() ? std::max(page.height / int(lines.size()), kLeastPageRow) : kPageRow;
        CFont font;
        font.CreateFont(row * 2 / 3, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "宋体");
        int top = page.y;
        for (const PageLine& line : lines) {
            int width = 0;
            for (const PageRun& run : line.runs)
                width += TextWidth(run.text, font);
            int x = line.centred ? page.x + std::max(0, (page.width - width) / 2) : page.x;
            for (const PageRun& run : line.runs) {
                const ScreenRect r { x, top, TextWidth(run.text, font), row };
                if (run.selected)
                    Fill(r, kSelection);
                const COLORREF ink = run.selected ? kWhite : kBlack;
                Text(run.text, r, ink, DT_LEFT | DT_VCENTER, &font);
                if (run.struck)
                    Fill({ r.x, r.y + row / 2, r.width, std::max(1, row / 20) }, ink);
                x += r.width;
            }
            top += row;
        }
    }

    // A scroll bar as the live one draws it with no page size: an arrow button at each end, each as long as the
    // bar is thick, and between them the track with a square box at its position in the range.
    void Painter::ScrollBarItem(const ScreenItem& item)
    {
        const ScreenRect r = ExtentOf(item);
        const bool vertical = r.height >= r.width;
        const int length = vertical ? r.height : r.width;
        const int thickness = vertical ? r.width : r.height;
        const int arrow = std::min(thickness, length / 2);
        const int track = length - 2 * arrow;
        const ScrollPosition at = ScrollPositionOf(item).value_or(ScrollPosition {});
        auto part = [&](int from, int to) {
            return vertical ? RECT { r.x, r.y + from, r.x + r.width, r.y + to }
                            : RECT { r.x + from, r.y, r.x + to, r.y + r.height };
        };
        xp::ScrollTrack(m_dc, ToRect(r), vertical);
        xp::ArrowButton(m_dc, part(0, arrow), vertical ? xp::Arrow::Up : xp::Arrow::Left, xp::Look::Normal);
        xp::ArrowButton(
            m_dc, part(length - arrow, length), vertical ? xp::Arrow::Down : xp::Arrow::Right, xp::Look::Normal);
        if (thickness > track)
            return; // no room for the box
        const int start = arrow + (at.max > 0 ? at.pos * (track - thickness) / at.max : 0);
        xp::ScrollThumb(m_dc, part(start, start + thickness), vertical, xp::Look::Normal);
    }

    // A slider as the live one paints it (its channel and thumb where the live trackbar puts them), with a tick
    // mark below the channel at each end and every so many positions between them (each one unless its line says).
    void Painter::SliderItem(const ScreenItem& item)
    {
        const ScreenRect r = ExtentOf(item);
        const ScrollPosition at = ScrollPositionOf(item).value_or(ScrollPosition {});
        const bool vertical = r.height > r.width;
        const CRect client(r.x, r.y, r.x + r.width, r.y + r.height);
        const wnd::TrackbarParts parts = wnd::TrackbarPartsOf(client, 0, at.max, at.pos, vertical);
        xp::TrackbarChannel(m_dc, parts.channel);
        for (int pos = 0; pos <= at.max; pos = pos < at.max ? std::min(pos + at.every, at.max) : at.max + 1) {
            const CRect thumb = wnd::TrackbarPartsOf(client, 0, at.max, pos, vertical).thumb;
            if (vertical)
                Fill({ thumb.right + 2, thumb.top + thumb.Height() / 2, 3, 1 }, RGB(113, 111, 100));
            else
                Fill({ thumb.left + thumb.Width() / 2, thumb.bottom + 2, 1, 3 }, RGB(113, 111, 100));
        }
        xp::TrackbarThumb(m_dc, parts.thumb, vertical, xp::Look::Normal);
    }

    // The display settings' monitor (170 x 130): its bezel round the screen, its stand, and on its screen the
    // desktop its background gives (Bliss's hills under the sky, or the plain blue) with the taskbar, or a
    // screen saver's black with its name.
    void Painter::MonitorItem(const ScreenItem& item)
    {
        const ScreenRect r = ExtentOf(item);
        auto part = [&](int x, int y, int width, int height, COLORREF outline, COLORREF fill) {
            Fill({ r.x + x, r.y + y, width, height }, fill);
            Outline({ r.x + x, r.y + y, width, height }, outline);
        };
        part(0, 0, 170, 112, RGB(128, 128, 128), RGB(224, 223, 227)); // the bezel
        const std::string shows = item.text.empty() ? "Bliss" : item.text;
        const bool desktop = shows == "Bliss" || shows == "(无)";
        part(8, 7, 154, 96, RGB(64, 64, 64), !desktop ? kBlack : shows == "Bliss" ? RGB(92, 143, 216) : kDesktopBlue);
        if (shows == "Bliss")
            Fill({ r.x + 9, r.y + 66, 152, 31 }, RGB(90, 160, 44));
        if (desktop) {
            Fill({ r.x + 9, r.y + 97, 152, 5 }, RGB(36, 94, 219));
        } else { // the screen saver's name floating on the black
            Text(shows, { r.x + 9, r.y + 8, 152, 94 }, RGB(200, 200, 200), DT_CENTER | DT_VCENTER);
        }
        part(70, 112, 30, 8, RGB(128, 128, 128), RGB(192, 192, 192)); // the neck
        part(50, 120, 70, 10, RGB(128, 128, 128), RGB(212, 208, 200)); // the foot
    }

    // A paint program's client area under its menu bar: the tool box down the left (two columns of tools,
    // the pencil chosen, the tool's options below), the colour box at the foot with the current colours and
    // 28 swatches, the status line, and the grey work area with the white canvas at its top left. The text
    // names the picture on the canvas ("" for a blank one), then "大尺寸" where it is shown four times its
    // size and "网格" where the grid is on.
    void Painter::PaintItem(const ScreenItem& item)
    {
        const ScreenRect r = ExtentOf(item);
        const std::vector<std::string> entries = item.Entries();
        const PaintPicture picture = PaintPictureOf(item);
        const bool grid = std::find(entries.begin(), entries.end(), "网格") != entries.end();
        const int zoom = PaintZoomOf(item);
        const PaintLayout layout = PaintLayoutOf(item);
        if (const PaintAlone alone = PaintAloneOf(item); alone != PaintAlone::No) {
            Fill(r, RGB(128, 128, 128));
            const ScreenRect& canvas = layout.canvas;
            const int width = picture == PaintPicture::Blank ? canvas.width : std::max(1, kPaintPictureWidth * zoom);
            const int height = picture == PaintPicture::Blank ? canvas.height : std::max(1, kPaintPictureHeight * zoom);
            for (int y = canvas.y; y < canvas.y + canvas.height;
                 y += alone == PaintAlone::Tiled ? height : canvas.height)
                for (int x = canvas.x; x < canvas.x + canvas.width;
                     x += alone == PaintAlone::Tiled ? width : canvas.width) {
                    const ScreenRect tile { x, y, std::min(width, canvas.x + canvas.width - x),
                        std::min(height, canvas.y + canvas.height - y) };
                    Fill(tile, kWhite);
                    if (picture == PaintPicture::ScreenCopy)
                        PaintScreenCopy(tile);
                    else if (picture != PaintPicture::Blank)
                        PaintSample(
                            tile, tile, zoom, picture, PaintCanvasSizeOf(item), false, false, PaintTurnOf(item));
                }
            return;
        }
        Fill(r, kFace);
        const int chosen = PaintChosenToolOf(item);
        for (int tool = 0; tool < 16; ++tool)
            PaintTool(tool, { r.x + (tool % 2) * 25, r.y + 5 + (tool / 2) * 25, 25, 25 }, tool == chosen);
        const ScreenRect options { r.x + 7, r.y + 5 + 8 * 25 + 4, 41, 66 };
        m_dc.Draw3dRect(options.x, options.y, options.width, options.height, RGB(128, 128, 128), kWhite);
        // The colour box: the current colours (black over white), then the swatches in two rows.
        const int foot = layout.colours.y;
        Fill({ r.x, foot, r.width, 1 }, kWhite);
        const ScreenRect current { r.x + 1, foot + 2, 22, 37 };
        m_dc.Draw3dRect(current.x, current.y, current.width, current.height, RGB(128, 128, 128), kWhite);
        const auto [foreground, background] = PaintCurrentColoursOf(item);
        Fill({ current.x + 8, current.y + 19, 11, 11 }, background);
        Outline({ current.x + 8, current.y + 19, 11, 11 }, RGB(128, 128, 128));
        Fill({ current.x + 3, current.y + 4, 11, 11 }, foreground);
        Outline({ current.x + 3, current.y + 4, 11, 11 }, RGB(128, 128, 128));
        const COLORREF swatches[2][14] = {
            { RGB(0, 0, 0), RGB(128, 128, 128), RGB(128, 0, 0), RGB(128, 128, 0), RGB(0, 128, 0), RGB(0, 128, 128),
                RGB(0, 0, 128), RGB(128, 0, 128), RGB(128, 128, 64), RGB(0, 64, 64), RGB(0, 128, 255), RGB(0, 64, 128),
                RGB(128, 0, 255), RGB(128, 64, 0) },
            { RGB(255, 255, 255), RGB(192, 192, 192), RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0),
                RGB(0, 255, 255), RGB(0, 0, 255), RGB(255, 0, 255), RGB(255, 255, 128), RGB(0, 255, 128),
                RGB(128, 255, 255), RGB(128, 128, 255), RGB(255, 0, 128), RGB(255, 128, 64) },
        };
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 14; ++column) {
                const ScreenRect swatch { r.x + 26 + column * 16, foot + 3 + row * 18, 16, 17 };
                Fill(swatch, swatches[row][column]);
                m_dc.Draw3dRect(swatch.x, swatch.y, swatch.width, swatch.height, RGB(128, 128, 128), kWhite);
            }
        const ScreenRect& status = layout.status;
        Fill({ status.x, status.y, status.width, 1 }, RGB(128, 128, 128));
        Text("要获得帮助，请在“帮助”菜单中，单击“帮助主题”。",
            { status.x + 4, status.y, status.width - 8, status.height }, kBlack);
        // The work area, and the canvas in it: the picture at its size, or as much of it as the area shows.
        const ScreenRect& work = layout.work;
        Fill(work, RGB(128, 128, 128));
        const ScreenRect& canvas = layout.canvas;
        Fill(canvas, kWhite);
        if (picture == PaintPicture::ScreenCopy)
            PaintScreenCopy(canvas);
        else if (picture != PaintPicture::Blank)
            PaintSample(canvas, canvas, zoom, picture, PaintCanvasSizeOf(item), false, false, PaintTurnOf(item));
        // What is placed on the canvas after its picture: other pictures, white areas, a selection's frame.
        for (const PaintPlaced& placed : PaintPlacedOf(item)) {
            // A negative width or height mirrors the picture (flipped horizontally or vertically) in its place.
            const bool mirrorX = placed.place.width < 0;
            const bool mirrorY = placed.place.height < 0;
            const int width = std::abs(placed.place.width);
            const int height = std::abs(placed.place.height);
            const ScreenRect at { canvas.x + placed.place.x * zoom, canvas.y + placed.place.y * zoom, width * zoom,
                height * zoom };
            cairo_save(m_cr);
            cairo_rectangle(m_cr, canvas.x, canvas.y, canvas.width, canvas.height);
            cairo_clip(m_cr);
            if (placed.name == kSelectionFrame) {
                const double dash[] = { 4 };
                cairo_set_dash(m_cr, dash, 1, 0);
                cairo_set_line_width(m_cr, 1);
                Colour(0, 0, 0);
                cairo_rectangle(m_cr, at.x + 0.5, at.y + 0.5, at.width - 1, at.height - 1);
                cairo_stroke(m_cr);
            } else if (placed.name.empty()) {
                Fill(at, kWhite);
            } else {
                PaintSample(
                    canvas, at, zoom, PaintSampleOf(placed.name), std::pair { width, height }, mirrorX, mirrorY);
            }
            cairo_restore(m_cr);
        }
        if (grid)
            for (int at = zoom; at < std::max(canvas.width, canvas.height); at += zoom) {
                if (at < canvas.width)
                    Fill({ canvas.x + at, canvas.y, 1, canvas.height }, RGB(128, 128, 128));
                if (at < canvas.height)
                    Fill({ canvas.x, canvas.y + at, canvas.width, 1 }, RGB(128, 128, 128));
            }
        // The canvas's sizing handles: at its right, its foot and its corner.
        const int right = canvas.x + canvas.width;
        const int bottom = canvas.y + canvas.height;
        for (const auto& [x, y] : { std::pair { right, canvas.y + canvas.height / 2 },
                 std::pair { canvas.x + canvas.width / 2, bottom }, std::pair { right, bottom } })
            if (x < work.x + work.width && y < work.y + work.height)
                Fill({ x, y, 3, 3 }, RGB(0, 0, 128));
    }

    // The screen as Print Screen copied it, the desktop with its icons and taskbar, at its size from the
    // canvas's corner and cut to the canvas.
    void Painter::PaintScreenCopy(const ScreenRect& canvas)
    {
        const HBITMAP copy = DrawStepScreen(ScreenPlan {});
        if (!copy)
            return;
        cairo_save(m_cr);
        cairo_rectangle(m_cr, canvas.x, canvas.y, canvas.width, canvas.height);
        cairo_clip(m_cr);
        cairo_set_source_surface(m_cr, copy->Surface(), canvas.x, canvas.y);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
    }

    // A sample picture, kPaintPictureWidth by kPaintPictureHeight, or stretched to the size given (in the
    // picture's pixels), drawn zoom times its size from the corner of place (turned as the line says) and cut to
    // the canvas: a landscape (the sky, the sun, two hills and a tree), a flower, mountains or a kitten.
    void Painter::PaintSample(const ScreenRect& canvas, const ScreenRect& place, int zoom, PaintPicture picture,
        std::optional<std::pair<int, int>> size, bool mirrorX, bool mirrorY, PaintTurn turn)
    {
        cairo_save(m_cr);
        cairo_rectangle(m_cr, canvas.x, canvas.y, canvas.width, canvas.height);
        cairo_clip(m_cr);
        cairo_rectangle(m_cr, place.x, place.y, place.width, place.height);
        cairo_clip(m_cr);
        cairo_translate(m_cr, place.x + (mirrorX ? place.width : 0), place.y + (mirrorY ? place.height : 0));
        cairo_scale(m_cr, mirrorX ? -zoom : zoom, mirrorY ? -zoom : zoom);
        if (size)
            cairo_scale(m_cr, double(size->first) / kPaintPictureWidth, double(size->second) / kPaintPictureHeight);
        if (turn == PaintTurn::Quarter) { // the picture's left edge becomes its top
            cairo_translate(m_cr, kPaintPictureHeight, 0);
            cairo_rotate(m_cr, M_PI / 2);
        } else if (turn == PaintTurn::Horizontal) {
            cairo_translate(m_cr, kPaintPictureWidth, 0);
            cairo_scale(m_cr, -1, 1);
        } else if (turn == PaintTurn::Vertical) {
            cairo_translate(m_cr, 0, kPaintPictureHeight);
            cairo_scale(m_cr, 1, -1);
        }
        if (picture == PaintPicture::Flower || picture == PaintPicture::Mountain || picture == PaintPicture::Kitten) {
            if (picture == PaintPicture::Flower)
                Flower();
            else if (picture == PaintPicture::Mountain)
                Mountains();
            else
                Kitten();
            cairo_restore(m_cr);
            return;
        }
        Ground(120, 180, 240);
        Colour(255, 210, 60);
        cairo_arc(m_cr, 250, 50, 22, 0, 2 * M_PI);
        cairo_fill(m_cr);
        Colour(70, 150, 60);
        cairo_arc(m_cr, 70, 250, 120, M_PI, 2 * M_PI);
        cairo_fill(m_cr);
        Colour(40, 120, 50);
        cairo_arc(m_cr, 260, 270, 130, M_PI, 2 * M_PI);
        cairo_fill(m_cr);
        Colour(110, 70, 30);
        cairo_rectangle(m_cr, 90, 95, 10, 60);
        cairo_fill(m_cr);
        Colour(30, 100, 40);
        cairo_arc(m_cr, 95, 85, 24, 0, 2 * M_PI);
        cairo_fill(m_cr);
        cairo_restore(m_cr);
    }

    // Grey peaks with snow on their tops under a pale sky, a lake at their foot.
    void Painter::Mountains()
    {
        Ground(200, 225, 245);
        const double peaks[][3] = { { 90, 60, 110 }, { 210, 35, 130 }, { 300, 90, 90 } }; // top's x, y, half width
        for (const auto& [x, y, half] : peaks) {
            Colour(110, 115, 130);
            cairo_move_to(m_cr, x - half, 190);
            cairo_line_to(m_cr, x, y);
            cairo_line_to(m_cr, x + half, 190);
            cairo_close_path(m_cr);
            cairo_fill(m_cr);
            Colour(250, 250, 250);
            cairo_move_to(m_cr, x - half * 0.25, y + 30);
            cairo_line_to(m_cr, x, y);
            cairo_line_to(m_cr, x + half * 0.25, y + 30);
            cairo_close_path(m_cr);
            cairo_fill(m_cr);
        }
        Colour(60, 120, 190);
        cairo_rectangle(m_cr, 0, 190, kPaintPictureWidth, kPaintPictureHeight - 190);
        cairo_fill(m_cr);
    }

    // A grey kitten's head on a warm ground: its ears, green eyes, pink nose and whiskers.
    void Painter::Kitten()
    {
        Ground(250, 235, 205);
        Colour(150, 150, 155);
        for (const double side : { -1.0, 1.0 }) {
            cairo_move_to(m_cr, 160 + side * 75, 95);
            cairo_line_to(m_cr, 160 + side * 70, 25);
            cairo_line_to(m_cr, 160 + side * 25, 70);
            cairo_close_path(m_cr);
            cairo_fill(m_cr);
        }
        cairo_save(m_cr);
        cairo_translate(m_cr, 160, 135);
        cairo_scale(m_cr, 90, 75);
        cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(m_cr);
        cairo_fill(m_cr);
        for (const double side : { -1.0, 1.0 }) {
            Colour(90, 180, 80);
            cairo_arc(m_cr, 160 + side * 35, 120, 12, 0, 2 * M_PI);
            cairo_fill(m_cr);
            Colour(20, 20, 20);
            cairo_rectangle(m_cr, 160 + side * 35 - 2, 110, 4, 20);
            cairo_fill(m_cr);
            cairo_set_line_width(m_cr, 1.5);
            for (const double rise : { -8.0, 0.0, 8.0 }) {
                cairo_move_to(m_cr, 160 + side * 20, 160);
                cairo_line_to(m_cr, 160 + side * 80, 160 + rise);
            }
            cairo_stroke(m_cr);
        }
        Colour(235, 130, 150);
        cairo_move_to(m_cr, 150, 145);
        cairo_line_to(m_cr, 170, 145);
        cairo_line_to(m_cr, 160, 157);
        cairo_close_path(m_cr);
        cairo_fill(m_cr);
    }

    // A red flower on a pale ground: its stem and two leaves, five petals round a yellow heart.
    void Painter::Flower()
    {
        Ground(250, 245, 225);
        Colour(50, 140, 50);
        cairo_rectangle(m_cr, 157, 110, 6, 130);
        cairo_fill(m_cr);
        for (const double side : { -1.0, 1.0 }) {
            cairo_save(m_cr);
            cairo_translate(m_cr, 160 + side * 22, 185);
            cairo_scale(m_cr, 24, 9);
            cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(m_cr);
            cairo_fill(m_cr);
        }
        Colour(220, 40, 60);
        for (int petal = 0; petal < 5; ++petal) {
            const double angle = petal * 2 * M_PI / 5 - M_PI / 2;
            cairo_arc(m_cr, 160 + 30 * std::cos(angle), 85 + 30 * std::sin(angle), 24, 0, 2 * M_PI);
            cairo_fill(m_cr);
        }
        Colour(250, 210, 40);
        cairo_arc(m_cr, 160, 85, 16, 0, 2 * M_PI);
        cairo_fill(m_cr);
    }

    // One of the paint program's sixteen tools, in its order down the box, two a row: free-form select,
    // select, eraser, fill, pick colour, magnifier, pencil (the chosen one, pressed), brush, airbrush, text,
    // line, curve, rectangle, polygon, ellipse, rounded rectangle.
    void Painter::PaintTool(int tool, const ScreenRect& b, bool chosen)
    {
        if (chosen) {
            Fill(b, RGB(245, 244, 240));
            m_dc.Draw3dRect(b.x, b.y, b.width, b.height, RGB(128, 128, 128), kWhite);
        } else {
            m_dc.Draw3dRect(b.x, b.y, b.width, b.height, kWhite, RGB(128, 128, 128));
        }
        cairo_save(m_cr);
        cairo_translate(m_cr, b.x + 4.5, b.y + 4.5);
        cairo_set_line_width(m_cr, 1);
        Colour(0, 0, 0);
        switch (tool) {
        case 0: // free-form select: a dashed loop
        case 1: { // select: a dashed box
            const double dash[] = { 2 };
            cairo_set_dash(m_cr, dash, 1, 0);
            if (tool == 0)
                cairo_arc(m_cr, 8, 8, 6, 0, 2 * M_PI);
            else
                cairo_rectangle(m_cr, 2, 2, 12, 12);
            cairo_stroke(m_cr);
            break;
        }
        case 2: // eraser
            Colour(240, 200, 120);
            cairo_rectangle(m_cr, 3, 5, 10, 7);
            cairo_fill_preserve(m_cr);
            Colour(0, 0, 0);
            cairo_stroke(m_cr);
            break;
        case 3: // fill: a tipped can pouring
            cairo_rectangle(m_cr, 3, 4, 8, 8);
            cairo_stroke(m_cr);
            Colour(0, 0, 255);
            cairo_rectangle(m_cr, 12, 9, 3, 6);
            cairo_fill(m_cr);
            break;
        case 4: // pick colour: a dropper
            cairo_move_to(m_cr, 2, 14);
            cairo_line_to(m_cr, 11, 5);
            cairo_stroke(m_cr);
            cairo_arc(m_cr, 12, 4, 2.5, 0, 2 * M_PI);
            cairo_fill(m_cr);
            break;
        case 5: // magnifier
            cairo_arc(m_cr, 7, 7, 4.5, 0, 2 * M_PI);
            cairo_stroke(m_cr);
            cairo_set_line_width(m_cr, 2);
            cairo_move_to(m_cr, 10, 10);
            cairo_line_to(m_cr, 14, 14);
            cairo_stroke(m_cr);
            break;
        case 6: // pencil
        case 7: // brush
            Colour(tool == 6 ? 230 : 110, tool == 6 ? 180 : 70, tool == 6 ? 40 : 30);
            cairo_set_line_width(m_cr, 3);
            cairo_move_to(m_cr, 4, 12);
            cairo_line_to(m_cr, 13, 3);
            cairo_stroke(m_cr);
            Colour(0, 0, 0);
            cairo_arc(m_cr, 3, 13, tool == 6 ? 1.2 : 2.2, 0, 2 * M_PI);
            cairo_fill(m_cr);
            break;
        case 8: // airbrush: a can and its spray
            cairo_rectangle(m_cr, 8, 6, 5, 9);
            cairo_fill(m_cr);
            for (const auto& [x, y] : { std::pair { 3, 3 }, { 5, 6 }, { 2, 8 }, { 5, 2 }, { 1, 5 } })
                cairo_rectangle(m_cr, x, y, 1, 1);
            cairo_fill(m_cr);
            break;
        case 9: // text
            Text("A", { b.x, b.y, b.width, b.height }, kBlack, DT_CENTER | DT_VCENTER, &TheFonts().bold);
            break;
        case 10: // line
            cairo_move_to(m_cr, 2, 14);
            cairo_line_to(m_cr, 14, 2);
            cairo_stroke(m_cr);
            break;
        case 11: // curve
            cairo_move_to(m_cr, 2, 13);
            cairo_curve_to(m_cr, 4, 0, 12, 16, 14, 3);
            cairo_stroke(m_cr);
            break;
        case 12: // rectangle
            cairo_rectangle(m_cr, 2, 4, 12, 9);
            cairo_stroke(m_cr);
            break;
        case 13: // polygon
            cairo_move_to(m_cr, 2, 13);
            cairo_line_to(m_cr, 5, 3);
            cairo_line_to(m_cr, 14, 6);
            cairo_line_to(m_cr, 10, 13);
            cairo_close_path(m_cr);
            cairo_stroke(m_cr);
            break;
        case 14: // ellipse
            cairo_save(m_cr);
            cairo_translate(m_cr, 8, 8);
            cairo_scale(m_cr, 6.5, 4.5);
            cairo_arc(m_cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(m_cr);
            cairo_stroke(m_cr);
            break;
        default: // rounded rectangle
            RoundedRect(2, 4, 12, 9, 3);
            cairo_stroke(m_cr);
            break;
        }
        cairo_restore(m_cr);
    }

    void Painter::Item(const ScreenItem& item, bool hot, bool onDesktop)
    {
        switch (item.kind) {
        case ScreenKind::Button:
            if (ExtentOf(item).height >= kTallButton)
                TallButton(item, hot);
            else
                Button(ExtentOf(item), item.Plain(), hot, item.Marked());
            break;
        case ScreenKind::Check:
        case ScreenKind::Radio:
            CheckItem(item, hot, item.kind == ScreenKind::Radio);
            break;
        case ScreenKind::Edit:
        case ScreenKind::Combo:
            FieldItem(item, item.kind == ScreenKind::Combo);
            break;
        case ScreenKind::Tabs:
            TabsItem(item, hot);
            break;
        case ScreenKind::Group:
            GroupItem(item, onDesktop);
            break;
        case ScreenKind::List:
            ListItem(item);
            break;
        case ScreenKind::Menu:
            MenuItem(item, hot);
            break;
        case ScreenKind::MenuBar:
            MenuBarItem(item, hot);
            break;
        case ScreenKind::TaskBox:
            TaskBoxItem(item);
            break;
        case ScreenKind::Figure:
            FigureItem(item);
            break;
        case ScreenKind::Page:
            PageItem(item);
            break;
        case ScreenKind::ScrollBar:
            ScrollBarItem(item);
            break;
        case ScreenKind::Slider:
            SliderItem(item);
            break;
        case ScreenKind::Monitor:
            MonitorItem(item);
            break;
        case ScreenKind::Paint:
            PaintItem(item);
            break;
        case ScreenKind::Icon:
            IconItem(item, hot, onDesktop);
            break;
        case ScreenKind::File:
            FileItem(item, hot, onDesktop);
            break;
        case ScreenKind::Text:
            if (onDesktop)
                ShadowedText(item.text, TextAreaOf(item), DT_LEFT | DT_TOP | DT_WORDBREAK);
            else
                Text(item.text, TextAreaOf(item), kBlack, DT_LEFT | DT_TOP | DT_WORDBREAK);
            break;
        default:
            break;
        }
    }

    // The Start menu's main panel: the shell's background with its entries' pictures at rest where the shell puts
    // them, its foot moved down where the line makes it taller (the rows between drawn as the row above the foot);
    // without the pictures, the panel's colours alone.
    void Painter::StartMenuItem(const ScreenPlan& plan, const ScreenItem& item)
    {
        const ScreenRect r = ExtentOf(item);
        const int top = kStartMenuHeight - kStartMenuFoot; // the foot's first row on the shell's panel
        const int stretch = r.height - kStartMenuHeight;
        const StartMenuPictures* menu = plan.startMenu.get();
        if (!menu || !menu->panel) {
            Fill(r, RGB(36, 94, 219));
            Fill({ r.x + 1, r.y + 66, 189, r.height - 66 - 45 }, kWhite);
            Fill({ r.x + 190, r.y + 66, r.width - 191, r.height - 66 - 45 }, RGB(211, 229, 250));
            return;
        }
        // Paints the panel's rows from..to at y.
        auto rows = [&](int from, int to, int y) {
            cairo_save(m_cr);
            cairo_rectangle(m_cr, r.x, y, r.width, to - from);
            cairo_clip(m_cr);
            cairo_set_source_surface(m_cr, menu->panel->Surface(), r.x, y - from);
            cairo_paint(m_cr);
            cairo_restore(m_cr);
        };
        rows(0, top, r.y);
        for (int y = 0; y < stretch; ++y)
            rows(top, top + 1, r.y + top + y);
        rows(top, kStartMenuHeight, r.y + top + stretch);
        for (const PlacedStartMenuEntry& placed : PlacedStartMenuEntries(plan, item)) {
            cairo_save(m_cr);
            cairo_set_source_surface(m_cr, placed.entry->picture->Surface(), placed.rect.x, placed.rect.y);
            cairo_paint(m_cr);
            cairo_restore(m_cr);
        }
    }

    // The taskbar: its blue band, the green Start button (the shell's picture of it where there is one), the
    // task buttons and the notification area with the clock.
    void Painter::Taskbar(const std::vector<const ScreenItem*>& tasks, const std::string& clock, const HBITMAP& start)
    {
        const int height = kScreenHeight - kTaskbarTop;
        Gradient({ 0, kTaskbarTop, kScreenWidth, height }, RGB(49, 105, 225), RGB(30, 80, 200));
        Fill({ 0, kTaskbarTop, kScreenWidth, 1 }, RGB(61, 149, 255));
        Fill({ 0, kTaskbarTop + 1, kScreenWidth, 2 }, RGB(90, 150, 240));
        if (start) {
            cairo_save(m_cr);
            cairo_set_source_surface(m_cr, start->Surface(), 0, kTaskbarTop);
            cairo_paint(m_cr);
            cairo_restore(m_cr);
        } else {
            StartButton();
        }
        for (const ScreenItem* task : tasks)
            TaskButton(*task);
        Tray(clock);
    }

    // The Start button drawn by code: a green button rounded at its right with the four-coloured flag.
    void Painter::StartButton()
    {
        const int height = kScreenHeight - kTaskbarTop;
        cairo_save(m_cr);
        cairo_move_to(m_cr, 0, kTaskbarTop);
        cairo_line_to(m_cr, 88, kTaskbarTop);
        cairo_curve_to(m_cr, 102, kTaskbarTop, 102, kScreenHeight, 88, kScreenHeight);
        cairo_line_to(m_cr, 0, kScreenHeight);
        cairo_close_path(m_cr);
        cairo_pattern_t* green = cairo_pattern_create_linear(0, kTaskbarTop, 0, kScreenHeight);
        cairo_pattern_add_color_stop_rgb(green, 0, 0.38, 0.72, 0.38);
        cairo_pattern_add_color_stop_rgb(green, 0.5, 0.22, 0.58, 0.22);
        cairo_pattern_add_color_stop_rgb(green, 1, 0.20, 0.50, 0.20);
        cairo_set_source(m_cr, green);
        cairo_fill(m_cr);
        cairo_pattern_destroy(green);
        // The four-coloured flag.
        const double fx = 10;
        const double fy = kTaskbarTop + 8;
        const double colours[4][3]
            = { { 0.95, 0.33, 0.13 }, { 0.50, 0.75, 0.15 }, { 0.10, 0.55, 0.95 }, { 1.0, 0.78, 0.10 } };
        for (int i = 0; i < 4; ++i) {
            cairo_set_source_rgb(m_cr, colours[i][0], colours[i][1], colours[i][2]);
            cairo_rectangle(m_cr, fx + (i % 2) * 8, fy + (i / 2) * 7, 7, 6);
            cairo_fill(m_cr);
        }
        cairo_restore(m_cr);
        Text("开始", { 31, kTaskbarTop + 1, 60, height }, RGB(20, 60, 20), DT_LEFT | DT_VCENTER, &TheFonts().title);
        Text("开始", { 30, kTaskbarTop, 60, height }, kWhite, DT_LEFT | DT_VCENTER, &TheFonts().title);
    }

    // The notification area: an icon and the clock's time (none where the clock is hidden).
    void Painter::Tray(const std::string& clock)
    {
        const int height = kScreenHeight - kTaskbarTop;
        const ScreenRect tray { kScreenWidth - 90, kTaskbarTop, 90, height };
        Gradient(tray, RGB(16, 141, 238), RGB(12, 109, 213));
        Fill({ tray.x, tray.y, 1, tray.height }, RGB(8, 79, 182));
        Text(clock, { tray.x + 40, tray.y, 46, tray.height }, kWhite, DT_CENTER | DT_VCENTER);
        Colour(255, 255, 255);
        cairo_arc(m_cr, tray.x + 16, tray.y + 15, 6, 0, 2 * M_PI);
        cairo_set_line_width(m_cr, 1.5);
        cairo_stroke(m_cr);
    }

    // Whether a point lies outside every frame of the plan and off the Start menu's panel: on the desktop (an
    // entry a sheet adds to the Start menu writes its name as the menu's own do, not as an icon's on the desktop).
    bool OnDesktop(const ScreenPlan& plan, const ScreenRect& r)
    {
        return std::none_of(plan.items.begin(), plan.items.end(), [&r](const ScreenItem& item) {
            return (IsFrame(item.kind) || item.kind == ScreenKind::StartMenu) && Contains(ExtentOf(item), r.x, r.y);
        });
    }

    // The frame drawn last before item i that holds its corner: the frame it stands in.
    std::optional<ScreenRect> FrameHolding(const ScreenPlan& plan, size_t i)
    {
        const ScreenRect at = ExtentOf(plan.items[i]);
        for (size_t f = i; f-- > 0;)
            if (IsFrame(plan.items[f].kind) && Contains(ExtentOf(plan.items[f]), at.x, at.y))
                return ExtentOf(plan.items[f]);
        return std::nullopt;
    }

    // Whether the sheet gives a folder window's task pane boxes of its own.
    bool HasOwnPane(const ScreenPlan& plan, const ScreenItem& folder)
    {
        const ScreenRect frame = ExtentOf(folder);
        return folder.kind == ScreenKind::Folder
            && std::any_of(plan.items.begin(), plan.items.end(), [&frame](const ScreenItem& item) {
                   const ScreenRect box = ExtentOf(item);
                   return item.kind == ScreenKind::TaskBox && Contains(frame, box.x, box.y);
               });
    }

    bool IsHot(const ScreenPlan& plan, size_t index)
    {
        return std::find(plan.hot.begin(), plan.hot.end(), index) != plan.hot.end();
    }

} // namespace

std::vector<ScreenItem> DesktopIconsOf(const ScreenPlan& plan)
{
    std::vector<std::string> names(std::begin(kDefaultDesktop), std::end(kDefaultDesktop));
    for (const ScreenItem& item : plan.items)
        if (item.kind == ScreenKind::Desktop)
            names = item.text.empty() ? std::vector<std::string> {} : item.Entries();
    std::vector<ScreenItem> icons;
    for (size_t i = 0; i < names.size(); ++i)
        icons.push_back(
            { .kind = ScreenKind::Icon, .place = ScreenRect { 8, 8 + int(i) * 72, 0, 0 }, .text = names[i] });
    return icons;
}

ScreenRect Union(const ScreenRect& a, const ScreenRect& b)
{
    int left = std::min(a.x, b.x);
    int top = std::min(a.y, b.y);
    int right = std::max(a.x + a.width, b.x + b.width);
    int bottom = std::max(a.y + a.height, b.y + b.height);
    return { left, top, right - left, bottom - top };
}

bool Contains(const ScreenRect& r, int x, int y)
{
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

bool Intersects(const ScreenRect& a, const ScreenRect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<std::pair<ScreenRect, std::string>> FolderToolbarButtonsOf(const ScreenItem& folder)
{
    std::vector<std::pair<ScreenRect, std::string>> buttons;
    for (const PlacedToolButton& button : ToolbarLayoutOf(folder).buttons)
        buttons.emplace_back(button.rect, button.name);
    return buttons;
}

std::optional<std::pair<ScreenRect, ScreenRect>> FolderAddressBarOf(const ScreenItem& folder)
{
    if (const std::optional<AddressBar> address = AddressBarOf(folder))
        return std::pair { address->field, address->caption };
    return std::nullopt;
}

std::vector<std::pair<ScreenRect, std::string>> FolderMenuTitlesOf(const ScreenRect& frame)
{
    const char* const titles[] = { "文件(F)", "编辑(E)", "查看(V)", "收藏(A)", "工具(T)", "帮助(H)" };
    std::vector<std::pair<ScreenRect, std::string>> placed;
    for (int i = 0; i < int(std::size(titles)); ++i)
        placed.emplace_back(
            ScreenRect { frame.x + kMenuBarLeft + i * kMenuBarTitle, frame.y + kTitleBarHeight + 1, kMenuBarTitle, 20 },
            titles[i]);
    return placed;
}

PaintLayout PaintLayoutOf(const ScreenItem& paint)
{
    const ScreenRect r = ExtentOf(paint);
    const int zoom = PaintZoomOf(paint);
    const bool screenCopy = PaintPictureOf(paint) == PaintPicture::ScreenCopy;
    const std::optional<std::pair<int, int>> size = PaintCanvasSizeOf(paint);
    const bool quarter = PaintTurnOf(paint) == PaintTurn::Quarter;
    const int width = size ? size->first : kPaintPictureWidth;
    const int height = size ? size->second : kPaintPictureHeight;
    const int pictureWidth = screenCopy ? kScreenWidth : (quarter ? height : width) * zoom;
    const int pictureHeight = screenCopy ? kScreenHeight : (quarter ? width : height) * zoom;
    constexpr int kToolBox = 56;
    constexpr int kColourBox = 48;
    constexpr int kStatus = 20;
    constexpr int kSwatches = 26 + 14 * 16; // the current colours, then 14 swatches a row
    if (const PaintAlone alone = PaintAloneOf(paint); alone != PaintAlone::No) // the picture alone on the place
        return { .tools = { r.x, r.y, 0, 0 },
            .colours = { r.x, r.y, 0, 0 },
            .status = { r.x, r.y + r.height, r.width, 0 },
            .work = r,
            .canvas = alone == PaintAlone::Tiled
                ? r
                : ScreenRect { r.x, r.y, std::min(pictureWidth, r.width), std::min(pictureHeight, r.height) } };
    const int foot = r.y + r.height - kStatus - kColourBox;
    const ScreenRect work { r.x + kToolBox + 1, r.y, r.width - kToolBox - 1, foot - r.y };
    return { .tools = { r.x, r.y, kToolBox, foot - r.y },
        .colours = { r.x, foot, std::min(kSwatches, r.width), kColourBox },
        .status = { r.x, r.y + r.height - kStatus, r.width, kStatus },
        .work = work,
        .canvas = { work.x + 3, work.y + 3, std::min(pictureWidth, work.width - 6),
            std::min(pictureHeight, work.height - 6) } };
}

std::vector<ScreenRect> ShownParts(const ScreenPlan& plan)
{
    std::vector<ScreenRect> parts;
    for (const ScreenItem& item : plan.items) {
        if (item.carried)
            continue;
        switch (item.kind) {
        case ScreenKind::Paint:
            if (item.place) {
                const PaintLayout layout = PaintLayoutOf(item);
                parts.insert(parts.end(), { layout.tools, layout.colours, layout.canvas });
            }
            break;
        case ScreenKind::Button:
        case ScreenKind::Check:
        case ScreenKind::Radio:
        case ScreenKind::Edit:
        case ScreenKind::Combo:
        case ScreenKind::List:
        case ScreenKind::Slider:
            parts.push_back(ExtentOf(item));
            break;
        case ScreenKind::Tabs: { // the tabs, not their page
            const ScreenRect r = ExtentOf(item);
            parts.push_back({ r.x, r.y, r.width, 21 });
            break;
        }
        default:
            break;
        }
    }
    return parts;
}

bool IsFrame(ScreenKind kind)
{
    return kind == ScreenKind::Window || kind == ScreenKind::Dialog || kind == ScreenKind::Folder;
}

ScreenRect CloseButtonOf(const ScreenRect& frame) { return { frame.x + frame.width - 26, frame.y + 5, 21, 21 }; }

ScreenRect HelpButtonOf(const ScreenRect& frame)
{
    const ScreenRect close = CloseButtonOf(frame);
    return { close.x - 23, close.y, close.width, close.height };
}

std::string FrameTitle(const ScreenItem& frame) { return frame.Entries().front(); }

bool HasHelpButton(const ScreenItem& frame)
{
    const std::vector<std::string> entries = frame.Entries();
    return entries.size() > 1 && entries[1] == "?";
}

ScreenRect TitleTextOf(const ScreenRect& frame, bool withIcon)
{
    const int left = withIcon ? 27 : 8;
    return { frame.x + left, frame.y + 3, frame.width - 76 - left, 26 };
}

ScreenRect ExtentOf(const ScreenItem& item)
{
    ScreenRect r = item.place.value_or(ScreenRect {});
    const bool sized = r.width > 0 && r.height > 0;
    switch (item.kind) {
    case ScreenKind::Button:
        return sized ? r : ScreenRect { r.x, r.y, 75, 23 };
    case ScreenKind::Check:
    case ScreenKind::Radio:
        return sized ? r : ScreenRect { r.x, r.y, xp::kCheckBoxSize + 5 + TextWidth(item.Plain()), xp::kCheckBoxSize };
    case ScreenKind::Edit:
        return sized ? r : ScreenRect { r.x, r.y, 150, 20 };
    case ScreenKind::Combo:
        return sized ? r : ScreenRect { r.x, r.y, 150, 21 };
    case ScreenKind::Icon:
        return sized ? r : ScreenRect { r.x, r.y, kIconCellWidth, kIconCellHeight };
    case ScreenKind::File:
        return { r.x, r.y, 20 + TextWidth(item.Plain()), 16 };
    case ScreenKind::Menu:
        return { r.x, r.y, r.width > 0 ? r.width : MenuWidth(item), MenuHeight(item) };
    case ScreenKind::MenuBar: {
        int width = 0;
        for (const std::string& entry : item.Entries())
            width += TextWidth(entry.starts_with("*") ? entry.substr(1) : entry) + 14;
        return { r.x, r.y, width, 20 };
    }
    case ScreenKind::Tabs: {
        int width = 0;
        for (const auto& tab : TabsOf(item))
            width += tab.second;
        return sized ? r : ScreenRect { r.x, r.y, width, kTabRow + 2 };
    }
    case ScreenKind::Task:
        return sized ? r : ScreenRect { r.x, kTaskbarTop + 3, 160, 24 };
    case ScreenKind::TaskBox:
        return sized ? r
                     : ScreenRect { r.x, r.y, 156,
                           kTaskBoxTitle + 2 * kTaskBoxMargin + kListRow * int(item.Entries().size() - 1) };
    case ScreenKind::Text:
        return sized ? r : ScreenRect { r.x, r.y, TextWidth(item.text), 14 };
    case ScreenKind::Monitor:
        return { r.x, r.y, 170, 130 };
    case ScreenKind::StartMenu:
        return item.place ? ScreenRect { r.x, r.y, kStartMenuWidth, std::max(r.height, kStartMenuHeight) }
                          : ScreenRect { 0, kTaskbarTop - kStartMenuHeight, kStartMenuWidth, kStartMenuHeight };
    default:
        return r;
    }
}

ScreenRect TextAreaOf(const ScreenItem& item)
{
    const ScreenRect r = ExtentOf(item);
    switch (item.kind) {
    case ScreenKind::Window:
    case ScreenKind::Dialog:
    case ScreenKind::Folder:
        return TitleTextOf(r, item.kind != ScreenKind::Dialog);
    case ScreenKind::Button:
        return r;
    case ScreenKind::Check:
    case ScreenKind::Radio:
        // A box given its size wraps its label within it, as a long option's label wraps in its dialog.
        if (item.place && item.place->width > 0 && item.place->height > 0)
            return { r.x + xp::kCheckBoxSize + 5, r.y - 1, r.width - xp::kCheckBoxSize - 5, r.height + 1 };
        return { r.x + xp::kCheckBoxSize + 5, r.y - 1, TextWidth(item.Plain()), 15 };
    case ScreenKind::Edit:
    case ScreenKind::Combo:
        return CaptionOfField(r, FieldCaption(item), item.page ? item.page : item.frame);
    case ScreenKind::Icon: {
        if (HasSideName(r)) {
            const int left = r.height < kLargeIconCell ? 22 : 38;
            return { r.x + left, r.y + (r.height - 14) / 2, std::min(TextWidth(item.Plain()), r.width - left), 14 };
        }
        if (!HasNameRoom(r))
            return {};
        const int width = std::min(TextWidth(item.Plain()) + 4, r.width + 10);
        const int lines = TextWidth(item.Plain()) + 4 > r.width + 10 ? 2 : 1;
        return { r.x + (r.width - width) / 2, r.y + 37, width, 14 * lines + 1 };
    }
    case ScreenKind::File:
        return { r.x + 20, r.y, r.width - 20, 16 };
    case ScreenKind::Group:
        return { r.x + 8, r.y, TextWidth(item.Plain()), 14 };
    case ScreenKind::Task:
        return { r.x + 25, r.y, r.width - 30, r.height };
    case ScreenKind::TaskBox:
        return { r.x + 8, r.y, r.width - 12, kTaskBoxTitle };
    case ScreenKind::Text:
    case ScreenKind::Page:
        return r;
    default:
        return {};
    }
}

ScreenRect TabPageOf(const ScreenItem& tabs)
{
    const ScreenRect r = ExtentOf(tabs);
    return { r.x, r.y + kTabRow - 1, r.width, std::max(r.height - kTabRow + 1, 2) };
}

void PlaceInFrames(ScreenPlan& plan)
{
    // What items stand in, in drawing order: a later frame or page covers an earlier one where they overlap.
    struct Ground {
        ScreenRect rect;
        bool isFrame;
    };
    std::vector<Ground> grounds;
    for (ScreenItem& item : plan.items) {
        if (IsFrame(item.kind)) {
            grounds.push_back({ ExtentOf(item), true });
            continue;
        }
        item.frame.reset();
        item.page.reset();
        // Open menus are drawn over everything; the desktop's parts stand in no frame.
        if (!item.place || item.kind == ScreenKind::Menu || item.kind == ScreenKind::Task
            || item.kind == ScreenKind::Desktop)
            continue;
        const ScreenRect at = *item.place;
        for (auto ground = grounds.rbegin(); ground != grounds.rend(); ++ground) {
            if (!Contains(ground->rect, at.x, at.y))
                continue;
            if (ground->isFrame && !item.frame) {
                item.frame = ground->rect;
                break;
            }
            if (!ground->isFrame && !item.frame && !item.page)
                item.page = ground->rect;
        }
        if (!item.frame)
            item.page.reset(); // a page on the desktop is no dialog's: nothing keeps to it
        if (item.kind == ScreenKind::Tabs && item.place->width > 0 && item.place->height > 0)
            grounds.push_back({ TabPageOf(item), false });
    }
}

namespace {

    bool Inside(const ScreenRect& r, const ScreenRect& in)
    {
        return r.x >= in.x && r.y >= in.y && r.x + r.width <= in.x + in.width && r.y + r.height <= in.y + in.height;
    }

    // How far a label or a control may reach up over its frame's title bar unseen: a text's letters stand a
    // pixel inside its area, and a control drawn over the bar's lowest rows hides only the bar's edge.
    constexpr int kUnseenOverlap = 3;

    std::string Corner(const ScreenRect& r) { return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + ")"; }

    std::string Spelled(const ScreenRect& r)
    {
        return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + ","
            + std::to_string(r.height) + ")";
    }

    // Where r stands wrongly in its frame and page, as the end of a fault ("stands under the title bar of its
    // frame at (60,12)"); "" where it keeps inside both, below the frame's title bar.
    std::string OutOfPlace(const ScreenRect& r, const ScreenItem& item)
    {
        if (!item.frame)
            return "";
        const ScreenRect& f = *item.frame;
        if (!Inside(r, f))
            return "stands outside its frame at " + Corner(f);
        if (r.y < f.y + kTitleBarHeight - kUnseenOverlap)
            return "stands under the title bar of its frame at " + Corner(f);
        if (item.page && !Inside(r, *item.page))
            return "stands outside its tab page at " + Spelled(*item.page);
        return "";
    }

} // namespace

std::vector<std::string> LabelsOutsideFrames(const ScreenPlan& plan)
{
    std::vector<std::string> faults;
    for (const ScreenItem& item : plan.items) {
        const bool labelled = item.kind == ScreenKind::Text || item.kind == ScreenKind::Edit
            || item.kind == ScreenKind::Combo || item.kind == ScreenKind::Check || item.kind == ScreenKind::Radio
            || item.kind == ScreenKind::Group || item.kind == ScreenKind::Icon || item.kind == ScreenKind::File;
        const ScreenRect label = TextAreaOf(item);
        if (!labelled || item.carried || label.width <= 0 || label.height <= 0)
            continue;
        if (const std::string wrong = OutOfPlace(label, item); !wrong.empty())
            faults.push_back(std::string("the ") + ScreenKindName(item.kind) + " \"" + item.Plain() + "\" at "
                + Corner(label) + " " + wrong + (item.where.empty() ? "" : " (" + item.where + ")"));
    }
    return faults;
}

std::vector<ScreenRect> MenuBarTitlesOf(const ScreenPlan& plan, const ScreenItem& item)
{
    std::vector<ScreenRect> titles;
    if (item.kind != ScreenKind::MenuBar || !item.place)
        return titles;
    const ScreenRect r = ExtentOf(item);
    if (const MenuBarPictures* bar = ApplicationBar(plan, item)) {
        for (size_t n = 0; n < bar->resting.size(); ++n) {
            const HBITMAP& picture = bar->resting[n];
            titles.push_back(
                { r.x + int(n) * bar->pitch, r.y, picture ? std::min(picture->Width(), bar->pitch) : bar->pitch,
                    picture ? picture->Height() : r.height });
        }
        return titles;
    }
    int x = r.x;
    for (const std::string& entry : item.Entries()) {
        const int width = TextWidth(entry.starts_with("*") ? entry.substr(1) : entry) + 14;
        titles.push_back({ x, r.y, width, r.height });
        x += width;
    }
    return titles;
}

std::vector<std::string> ControlsOutsideFrames(const ScreenPlan& plan)
{
    std::vector<std::string> faults;
    std::vector<ScreenRect> frames; // in drawing order: the last one a control touches is drawn under it
    for (const ScreenItem& item : plan.items) {
        if (item.carried) // checked on the step that opened it
            continue;
        if (IsFrame(item.kind)) {
            frames.push_back(ExtentOf(item));
            continue;
        }
        const bool control = item.kind == ScreenKind::Button || item.kind == ScreenKind::Edit
            || item.kind == ScreenKind::Combo || item.kind == ScreenKind::List || item.kind == ScreenKind::Tabs;
        if (!control || !item.place)
            continue;
        const ScreenRect field = ExtentOf(item);
        auto under = std::find_if(
            frames.rbegin(), frames.rend(), [&field](const ScreenRect& f) { return Intersects(f, field); });
        if (under == frames.rend())
            continue;
        // The page it stands on is its frame's: a control whose corner lies on another frame is on no page of it.
        const bool cornerOnIt = item.frame && Inside(*item.frame, *under) && Inside(*under, *item.frame);
        ScreenItem placed = item;
        placed.frame = *under;
        if (!cornerOnIt)
            placed.page.reset();
        // A drop-down's open list hangs below its box, past its page's and its dialog's foot where it is long.
        for (std::optional<ScreenRect>* ground : { &placed.frame, &placed.page })
            if (item.kind == ScreenKind::List && *ground)
                (*ground)->height = kScreenHeight - (*ground)->y;
        std::string wrong = OutOfPlace(field, placed);
        if (wrong.starts_with("stands outside its frame"))
            wrong = "reaches out of its frame at " + Spelled(*under);
        if (!wrong.empty())
            faults.push_back(std::string("the ") + ScreenKindName(item.kind) + " \"" + item.Plain() + "\" at "
                + Spelled(field) + " " + wrong
                + (item.where.empty() || item.where == "row" ? "" : " (" + item.where + ")"));
    }
    return faults;
}

namespace {

    // A frame of a plan and what lies in it: the items from the frame up to the next frame.
    struct Layer {
        size_t frame;
        size_t end;
    };

    // The titled dialogs of items, each with what the sheet draws in it.
    std::vector<Layer> DialogLayersOf(const std::vector<ScreenItem>& items)
    {
        std::vector<Layer> layers;
        for (size_t i = 0; i < items.size(); ++i) {
            if (!IsFrame(items[i].kind))
                continue;
            if (!layers.empty() && layers.back().end == items.size())
                layers.back().end = i;
            if (items[i].kind == ScreenKind::Dialog && !items[i].text.empty() && !FrameTitle(items[i]).empty())
                layers.push_back({ i, items.size() });
        }
        return layers;
    }

    // Where a layer's frame is drawn, from its corner.
    ScreenRect Moved(ScreenRect r, int dx, int dy) { return { r.x + dx, r.y + dy, r.width, r.height }; }

    // A kept dialog's items (its frame first when withFrame), moved by dx, dy: what shows while it stays
    // open behind another, not its open menus, its names or the taskbar's buttons.
    void Carry(
        const std::vector<ScreenItem>& items, const Layer& layer, bool withFrame, int dx, int dy, ScreenPlan& into)
    {
        for (size_t i = withFrame ? layer.frame : layer.frame + 1; i < layer.end; ++i) {
            const ScreenItem& item = items[i];
            if (item.kind == ScreenKind::Menu || item.kind == ScreenKind::Name || item.kind == ScreenKind::Hint
                || item.kind == ScreenKind::Task || item.kind == ScreenKind::Clock || item.kind == ScreenKind::Desktop)
                continue;
            ScreenItem kept = item;
            kept.carried = true;
            if (kept.place)
                kept.place = Moved(*kept.place, dx, dy);
            if (kept.frame)
                kept.frame = Moved(*kept.frame, dx, dy);
            if (kept.page)
                kept.page = Moved(*kept.page, dx, dy);
            into.items.push_back(std::move(kept));
        }
    }

} // namespace

ComposedPlan OverDialogsLeftOpen(const ScreenPlan& before, const ScreenPlan& step, bool topClosed)
{
    ComposedPlan out { .plan = step, .placed = {} };
    for (size_t i = 0; i < step.items.size(); ++i)
        out.placed.push_back(i);
    std::vector<Layer> open = DialogLayersOf(before.items);
    const std::vector<Layer> own = DialogLayersOf(step.items);
    auto drawnAgain = [&](const Layer& layer) {
        return std::any_of(own.begin(), own.end(), [&](const Layer& mine) {
            return FrameTitle(step.items[mine.frame]) == FrameTitle(before.items[layer.frame]);
        });
    };
    if (topClosed && !open.empty() && !drawnAgain(open.back()))
        open.pop_back();
    if (open.empty() || own.empty())
        return out;
    // For each open dialog, the step's dialog that draws it again; the highest such one is on top now.
    std::vector<std::optional<Layer>> again(open.size());
    std::optional<size_t> top;
    for (size_t p = 0; p < open.size(); ++p)
        for (const Layer& layer : own)
            if (FrameTitle(step.items[layer.frame]) == FrameTitle(before.items[open[p].frame])) {
                again[p] = layer;
                top = p;
                break;
            }
    const size_t kept = top ? *top + 1 : open.size();
    const bool carries = std::any_of(
        again.begin(), again.begin() + std::ptrdiff_t(kept), [](const std::optional<Layer>& layer) { return !layer; });
    bool filled = false; // a frame drawn again alone, that takes what before showed in it
    for (size_t p = 0; p < kept; ++p)
        filled = filled || (again[p] && again[p]->end == again[p]->frame + 1);
    if (!carries && !filled)
        return out;

    ScreenPlan& plan = out.plan;
    plan.items.clear();
    plan.hot.clear();
    std::vector<bool> taken(step.items.size(), false);
    auto own_item = [&](size_t i) {
        out.placed[i] = plan.items.size();
        plan.items.push_back(step.items[i]);
        taken[i] = true;
    };
    // What the step draws under its first dialog (the desktop's parts, a folder window) stays under all.
    for (size_t i = 0; i < own.front().frame; ++i)
        own_item(i);
    for (size_t p = 0; p < kept; ++p) {
        const ScreenItem& was = before.items[open[p].frame];
        if (!again[p]) {
            Carry(before.items, open[p], true, 0, 0, plan);
            continue;
        }
        const Layer& layer = *again[p];
        for (size_t i = layer.frame; i < layer.end; ++i)
            own_item(i);
        if (layer.end == layer.frame + 1 && was.place && step.items[layer.frame].place)
            Carry(before.items, open[p], false, step.items[layer.frame].place->x - was.place->x,
                step.items[layer.frame].place->y - was.place->y, plan);
    }
    for (size_t i = own.front().frame; i < step.items.size(); ++i)
        if (!taken[i])
            own_item(i);
    for (size_t index : step.hot)
        plan.hot.push_back(out.placed[index]);
    return out;
}

HBITMAP DrawStepScreen(const ScreenPlan& plan)
{
    HBITMAP screen = Bitmap::Create(kScreenWidth, kScreenHeight);
    if (!screen)
        return screen;
    Painter painter(screen);
    painter.Desktop(DesktopIconsOf(plan));
    std::vector<const ScreenItem*> tasks;
    std::string clock = "10:30";
    for (const ScreenItem& item : plan.items) {
        if (item.kind == ScreenKind::Task)
            tasks.push_back(&item);
        else if (item.kind == ScreenKind::Clock)
            clock = item.text;
    }
    // Windows stand over the taskbar where they reach down to it, as a dialog placed low does.
    painter.Taskbar(tasks, clock, plan.startButton);
    // In the plan's order: a window covers what was drawn before it, and what follows it lies in it.
    for (size_t i = 0; i < plan.items.size(); ++i) {
        const ScreenItem& item = plan.items[i];
        if (IsFrame(item.kind))
            painter.Frame(item, HasOwnPane(plan, item));
        else if (const MenuBarPictures* bar = ApplicationBar(plan, item))
            painter.ApplicationBarItem(item, *bar, IsHot(plan, i), FrameHolding(plan, i));
        else if (item.kind == ScreenKind::StartMenu)
            painter.StartMenuItem(plan, item);
        else if (item.kind != ScreenKind::Task && item.kind != ScreenKind::Clock && item.kind != ScreenKind::Menu)
            painter.Item(item, IsHot(plan, i), OnDesktop(plan, ExtentOf(item)));
    }
    for (size_t i = 0; i < plan.items.size(); ++i)
        if (plan.items[i].kind == ScreenKind::Menu)
            painter.Item(plan.items[i], IsHot(plan, i), false);
    return screen;
}

std::optional<MenuBarPictures> MenuBarPicturesOf(std::string_view sheet, const std::string& name)
{
    std::optional<MenuBarTitles> titles = MenuBarTitlesOf(sheet);
    if (!titles)
        return std::nullopt;
    std::set<std::string> names(titles->resting.begin(), titles->resting.end());
    names.insert(titles->pressed.begin(), titles->pressed.end());
    auto pictures = MenuSheetPictures(sheet, names);
    if (!pictures)
        return std::nullopt;
    auto decoded = [&pictures](const std::string& file) {
        for (const auto& [picture, bytes] : *pictures)
            if (picture == file)
                return Bitmap::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        return HBITMAP();
    };
    MenuBarPictures bar { .name = name,
        .labels = titles->labels,
        .resting = {},
        .pressed = {},
        .pitch = titles->pitch,
        .fill = RGB(titles->fill >> 16, (titles->fill >> 8) & 0xFF, titles->fill & 0xFF) };
    for (size_t n = 0; n < titles->labels.size(); ++n) {
        bar.resting.push_back(decoded(titles->resting[n]));
        bar.pressed.push_back(decoded(titles->pressed[n]));
        if (!bar.resting.back() || !bar.pressed.back())
            return std::nullopt;
    }
    return bar;
}

std::vector<std::pair<ScreenRect, std::string>> StartMenuEntriesOf(const ScreenPlan& plan, const ScreenItem& item)
{
    std::vector<std::pair<ScreenRect, std::string>> entries;
    for (const PlacedStartMenuEntry& placed : PlacedStartMenuEntries(plan, item))
        entries.push_back({ placed.rect, placed.entry->label });
    return entries;
}

std::string DescribePlan(const ScreenPlan& plan)
{
    std::string text;
    for (const ScreenItem& item : plan.items) {
        text += ScreenKindName(item.kind);
        if (item.place)
            text += " " + std::to_string(item.place->x) + "," + std::to_string(item.place->y) + ","
                + std::to_string(item.place->width) + "," + std::to_string(item.place->height);
        text += "\t" + item.text;
        if (item.carried)
            text += "\tcarried";
        if (const MenuBarPictures* bar = ApplicationBar(plan, item))
            text += "\tas " + bar->name + " " + std::to_string(bar->pitch);
        text += "\n";
    }
    if (plan.startButton)
        text += "start button as the shell's\n";
    if (plan.startMenu && std::any_of(plan.items.begin(), plan.items.end(), [](const ScreenItem& item) {
            return item.kind == ScreenKind::StartMenu;
        }))
        text += "start menu as the shell's\n";
    text += "hot";
    for (size_t index : plan.hot)
        text += " " + std::to_string(index);
    return text + "\n";
}

HBITMAP DrawButtonFace(int width, int height, const std::string& caption, bool hot)
{
    HBITMAP face = Bitmap::Create(std::max(width, 1), std::max(height, 1));
    if (!face)
        return face;
    Painter painter(face);
    painter.Button({ 0, 0, width, height }, caption, hot);
    return face;
}

std::string EncodeScreen(const HBITMAP& screen, const ScreenRect& part)
{
    if (!screen)
        return {};
    return EncodeSurfacePart(screen->Surface(), part.x, part.y, part.width, part.height);
}

std::string EncodeScreen(const HBITMAP& screen)
{
    return screen ? EncodeScreen(screen, { 0, 0, screen->Width(), screen->Height() }) : std::string();
}

} // namespace mkcourse
