#pragma once
// Screen sheets: what each step of a generated question shows, written beside the task sheets, one sheet
// per range of ids under course/screens/ (UTF-8, tab-separated), one line per thing on the screen:
//
//   # id  steps  kind    place           text
//   1006  2-3    dialog  5,116,400,452   任务栏和「开始」菜单属性
//   1006  2      check   33,423          *显示时钟
//   1006  3      hint    1               单击“确定”
//
// The ids are a question id, a list or range of them ("1006,1008", "1006-1011"), or "*" for a line every
// question shares; the steps
// are "2", "2-3", "2,4" or "*"; the place is "x,y", "x,y,w,h" or "-" in client pixels of the 800 x 600
// screen. tools/mkcourse/README.md lists the kinds and how each is drawn and named in the hints.

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkcourse {

struct ScreenRect {
    int x { 0 }, y { 0 }, width { 0 }, height { 0 };
};

enum class ScreenKind {
    Desktop, // the desktop's icons, named in the text ("我的电脑|回收站"), down its left column
    Window, // a window: blue title bar with its title and caption buttons, white inside
    Dialog, // a dialog: title bar with its close button, the dialog's face inside
    Folder, // a folder window: a window with menu bar, toolbar, address bar and task pane
    Menu, // an open pop-up menu: its entries ("打开|-|*属性(R)"), "-" a separator, " >" a submenu
    MenuBar, // a menu bar's titles ("文件(F)|编辑(E)")
    Tabs, // a tab row and its page ("常规|*高级"), the page down to the place's bottom
    Group, // a group box and its caption
    Button, // a push button and its caption ("*确定": the default button)
    Check, // a check box and its label at its right ("*显示时钟": checked)
    Radio, // a radio button and its label
    Edit, // a text field: "caption|content", the caption left of it (or above it where there is no room)
    Combo, // a drop-down list: "caption|shown item"
    List, // a list: its entries ("a.txt|*b.txt")
    Icon, // a large icon with its name below it
    File, // a small icon with its name at its right (lists, trees, details)
    Text, // plain text
    Name, // names what the screen shows there, for the hints; draws nothing
    Task, // a taskbar button with its window's title ("*记事本": the active one)
    Clock, // the taskbar clock's time
    TaskBox, // a box of a folder window's task pane: its title, then its links ("其它位置|我的电脑|网上邻居")
    Figure, // a shape drawn on a canvas or a colour swatch: "椭圆|#000000|#ff0000" (its outline, then its fill)
    Page, // a document's text in an editor's page, a line a row: "[selected]", "{struck through}", "^centred"
    ScrollBar, // a scroll bar, its box where the text puts it in its range: "5/5" at the end of 0 to 5
    Slider, // a slider with tick marks, its thumb where the text puts it in its range: "2/3"
    Monitor, // the monitor of the display settings with its screen's preview: "Bliss", "(无)" or a screen saver
    Paint, // a paint program's client area: its tools, its colour box and the picture on its canvas
    StartMenu, // the Start menu's main panel as the shell shows it, at its place or taller
    Hint, // the hint of a method of the step: the place is the method's number
};

struct ScreenItem {
    int firstStep { 1 };
    int lastStep { INT_MAX };
    std::vector<int> steps {}; // a list of single steps ("2,4"); empty when the range above holds
    ScreenKind kind { ScreenKind::Text };
    std::optional<ScreenRect> place {}; // none for "-"; a point has width and height 0
    int method { 0 }; // a hint's method
    std::string text {}; // UTF-8
    std::string where {}; // "ctm1001-1047.txt:12", for messages
    // The frame the item stands in (the last window, dialog or folder before it that holds its corner), set
    // when a step's screen is planned: its labels keep inside it.
    std::optional<ScreenRect> frame {};
    // The tab page it stands on (the page of the last tab row before it, over which no later frame is drawn, that
    // holds its corner), set with frame: its labels and controls keep on that page.
    std::optional<ScreenRect> page {};
    // Drawn from the step before: a dialog left open behind the step's own (with what lies in it). It is
    // shown, but names nothing: the step's rows act on what its own lines draw.
    bool carried { false };

    bool OnStep(int step) const;
    // The text without its marker: a leading '*' marks a checked box, a selected entry, the default button.
    // An icon's, a file's or a task button's name ends before a '~' that gives what its picture shows.
    std::string Plain() const;
    // What the picture of an icon, a file or a task button shows: the part after its '~' ("CuteFTP~.exe",
    // "~地球"), else its name.
    std::string Picture() const;
    bool Marked() const;
    // A check box or radio button drawn greyed, its label after it in grey: "~不可用" after the label (an option
    // that waits on another, as the sub-options of single-click opening while double-click is chosen).
    bool Greyed() const;
    // The entries of a list-like text, split at '|'.
    std::vector<std::string> Entries() const;
};

// A list's entry as it is drawn: selected ("*" first), with a check box before its text ("[x]" ticked, "[ ]"
// clear, after the "*"), and in columns, split at its '~'s ("BMP~位图图像").
struct ListEntry {
    bool selected { false };
    int box { -1 }; // -1: no check box; 0: clear; 1: ticked
    std::vector<std::string> columns {};
};
ListEntry ListEntryOf(const std::string& entry);

// Where a scroll bar's box stands: its position in its range from 0 to max ("5/5": at the end); nullopt for a
// text that does not say so. A slider's text may add the positions from one tick mark to the next ("10/100/100":
// ticks at its ends alone, as a live slider without automatic ticks shows them).
struct ScrollPosition {
    int pos { 0 };
    int max { 0 };
    int every { 1 };
};
std::optional<ScrollPosition> ScrollPositionOf(const ScreenItem& item);

// The kind a sheet's word names ("check"), nullopt for an unknown word, and back.
std::optional<ScreenKind> ScreenKindNamed(std::string_view word);
const char* ScreenKindName(ScreenKind kind);

class ScreenSheets {
public:
    // Adds the lines of one sheet (named name in messages); false with the reason ("a.txt:3: ...") at the
    // first bad line: fewer than five columns, an id outside 1001..1643, bad steps, an unknown kind, a bad
    // place, a hint without its method or text.
    bool Read(std::string_view text, const std::string& name, std::string* error);

    // The lines of question id (its own, then the shared ones) that hold on step, in sheet order.
    std::vector<const ScreenItem*> ItemsOf(int id, int step) const;
    // Whether any line is written for question id.
    bool Covers(int id) const { return m_byId.count(id) != 0; }
    // The last step a line of question id's own names by its number (a "*" names none); 0 when none does.
    int LastStepNamed(int id) const;

private:
    std::map<int, std::vector<ScreenItem>> m_byId; // 0: the shared lines
};

// Every "*.txt" of folder, in name order; empty sheets when the folder does not exist.
std::optional<ScreenSheets> ReadScreenSheets(const std::string& folder, std::string* error);

} // namespace mkcourse
