#pragma once
// What the accessories and multimedia questions (WordPad, Paint, Notepad, Calculator, Command Prompt, Media
// Player, Sound Recorder, Movie Maker, the accessibility tools) share beyond the kit (questions/kit/kit.h):
//
//   boxes            as their tables write them, "x ∈ [577, 597], y ∈ [20, 40]": Span("[577, 597]", "[20, 40]");
//                    "(72, 182) ± 15": Around({ 72, 182 }, 15)
//   close box        a dialog's close button, a press in it sends back: PressIn(Span(...), ShowStep(j))
//   typed text       an edit's change leading on the moment its whole text is one of texts:
//                    TextChangeTo(edit, { "vudu" }, Fold::Exact, MethodNext(1))
//   list choice      a drop-down list's selection changing to the item of index (0-based) leads on:
//                    SelectionTo(list, 6, MethodNext(1))
//   Start menu       a launch from All Programs > Accessories: the menu with its panels built up to
//                    Accessories, the item reached through All Programs and Accessories (and the entries
//                    of a deeper panel, built by the class), a press elsewhere closing the menu:
//                      Rules(frame, n, AccessoriesLaunch(frame, n, kNotepad, MethodNext(1)));
//                    or, with more rows on the step: AccessoriesStartMenu(frame, n), AccessoriesItem(...);
//                    an accessibility tool: AccessibilityLaunch(frame, n, kMagnifier, MethodNext(1))
//   menu bars        the WordPad, Paint and Notepad windows' bars, an item named by its title and its number
//                    as the tables name it ("File 02", "View item 05, submenu item 02"): the bar held for the
//                    step, the item reached through its title (and View item 05) closing the bar and leading
//                    on, a press elsewhere closing the bar; the step's other rows follow the item's.
//                      Rules(frame, n, WordpadMenuStep(frame, n, { 27, 59 }, { Wordpad::File, 2 }, MethodNext(1),
//                          { KeyPress('O', kCtrl, MethodNext(3)) }));
//                      Rules(frame, n, PaintMenuStep(frame, n, { Paint::View, 5, 2 }, { KeyPress(...) }));
//                      Rules(frame, n, NotepadMenuStep(frame, n, { 50, 90 }, { Notepad::Edit, 6 }));
//                    Paint's bar stands at (1, 26); a Paint or Notepad item records method 1. A class that
//                    does more to the bar first (builds a drop-down again) makes it with StepMenuBar and
//                    writes the item's row with WordpadItem, PaintItem or NotepadItem.
//   drawn figures    a line, rectangle or ellipse drawn on an overlay from a fixed point, its press and
//                    release tested within a reach the Strict setting can waive: DrawFigure({ ... }, lead);
//                    the cross cursor near the point before the press: CrossNear(point, reach)
//   Print Screen     a key no window sees, caught by a keyboard hook from step 1's build to step 2's:
//                    InstallPrintScreenHook(mods) (below), beside the key row of the same key.

#include "questions/kit/kit.h"

#include <string>
#include <vector>

// Entries of the Start menu these questions name, beyond the kit's (kAllPrograms, kAccessories, kPaint,
// kNotepad).
constexpr int kRecentPaint = 4; // Paint among the main panel's recently used programs
constexpr int kRun = 17; // the main panel's Run
constexpr int kCalculator = 55; // Accessories panel
constexpr int kCommandPrompt = 58; // Accessories panel
constexpr int kWordpad = 61; // the Accessories panel's fifteenth and last entry
constexpr int kAccessibility = 47; // the Accessories panel's first entry, opening the accessibility tools
constexpr int kMagnifier = 62; // the accessibility tools' first entry
constexpr int kOnScreenKeyboard = 65; // the accessibility tools' fourth entry

// A blinking button of an application window's toolbar, drawn at a toolbar button's size (23 x 22), so that
// an open drop-down's items beside it stay within reach.
inline Rule ToolbarButton(int x, int y, const char* stem, Lead lead, const char* tip = nullptr)
{
    return ClickOn({ .x = x, .y = y, .stem = stem, .blink = true, .tip = tip, .width = 23, .height = 22 }, lead);
}

// The Start menu of step n with its main, All Programs and Accessories panels built.
CTbXPSMenu* AccessoriesStartMenu(CFrame* frame, int n);
// The row of Start-menu entry #item of the Accessories panel (or of a deeper panel, reached through the
// entries of deeper): through All Programs and Accessories, which blink with it and the Start button.
Rule AccessoriesItem(CFrame* frame, CTbXPSMenu* menu, int item, Lead lead, std::vector<int> deeper = {});

// The rows of a step that starts the Accessories entry #item from the Start menu and leads on with lead; a
// press elsewhere closes the menu.
std::vector<Rule> AccessoriesLaunch(CFrame* frame, int n, int item, Lead lead);
// The same for the accessibility tools' entry #item, reached through Accessories and kAccessibility.
std::vector<Rule> AccessibilityLaunch(CFrame* frame, int n, int item, Lead lead);

// The menu bars' drop-downs, left to right on each bar, and an item as "File 02" or "View 05, 02".
enum class Wordpad { File, Edit, View, Insert, Format, Help };
enum class Paint { File, Edit, View, Image, Colors, Help };
enum class Notepad { File, Edit, Format, View, Help };

template <class Title> struct BarItem {
    Title title;
    int number; // 1-based, as the item's pictures count
    int subNumber { 0 }; // an item of the submenu the item opens (Paint's View 05), 0 for the item itself
};
using WordpadItemOf = BarItem<Wordpad>;
using PaintItemOf = BarItem<Paint>;
using NotepadItemOf = BarItem<Notepad>;

// The row of the bar's item, reached through its title (and the submenu's opener); the item and the way
// to it blink.
Rule WordpadItem(CMenu_Wordpad* bar, WordpadItemOf item, Lead lead);
Rule PaintItem(CMenu_Painter* bar, PaintItemOf item, Lead lead);
Rule NotepadItem(CMenu_Notepad* bar, NotepadItemOf item, Lead lead);

// A menu-bar step: the bar on step n's window, the item's row, then others, then the bar closing on a
// press elsewhere.
std::vector<Rule> WordpadMenuStep(
    CFrame* frame, int n, POINT at, WordpadItemOf item, Lead lead, std::vector<Rule> others = {});
std::vector<Rule> PaintMenuStep(CFrame* frame, int n, PaintItemOf item, std::vector<Rule> others = {});
std::vector<Rule> NotepadMenuStep(CFrame* frame, int n, POINT at, NotepadItemOf item, std::vector<Rule> others = {});

// The file types of WordPad's Open dialog, in its list's order; "Rich Text Format (*.rtf)" (2) is chosen
// at first.
inline constexpr const char* kWordpadFileTypes[]
    = { "Word for Windows (*.doc)", "Windows 书写器 (*.wri)", "Rich Text Format (*.rtf)", "文本文档 (*.txt)",
          "文本文档 -MS-DOS 格式 (*.txt)", "Unicode 文本文档(*.txt)", "全部文档 (*.*)" };
// The same list where the screens write its fifth entry "文本文档 - MS-DOC 格式(*.txt)".
inline constexpr const char* kWordpadFileTypesMsDoc[]
    = { "Word for Windows (*.doc)", "Windows 书写器 (*.wri)", "Rich Text Format (*.rtf)", "文本文档 (*.txt)",
          "文本文档 - MS-DOC 格式(*.txt)", "Unicode 文本文档(*.txt)", "全部文档 (*.*)" };

// Notepad's Save As dialog: Save at save, Cancel 27 pixels below it and the close box go back to step back
// (the File menu's) without a method until the name is given.
struct SaveAsDialog {
    POINT save;
    Box closeBox;
    int back;
};
// A step of the dialog before the name: onward, then Save, Cancel and the close box going back.
std::vector<Rule> SaveAsStep(const SaveAsDialog& dialog, Rule onward);
// The name step: Save takes the name typed in the field at field, lower-cased, as one of names (method 1);
// Cancel and the close box go back.
std::vector<Rule> SaveAsNameStep(CFrame* frame, const SaveAsDialog& dialog, RECT field, std::vector<std::string> names);

// An Open dialog (Paint's, the player's): its Open and Cancel hot-spots and its close box go back to step
// back without a method while the file is still to choose.
struct OpenDialog {
    HotSpotAt open;
    HotSpotAt cancel;
    Box closeBox;
    int back { 1 };
};
// A step of the dialog: onward, then Open, Cancel and the close box going back.
std::vector<Rule> OpenDialogStep(const OpenDialog& dialog, std::vector<Rule> onward);
inline std::vector<Rule> OpenDialogStep(const OpenDialog& dialog, Rule onward)
{
    return OpenDialogStep(dialog, std::vector<Rule> { std::move(onward) });
}
// The last step: Open (blinking) leads on with lead; Cancel and the close box go back.
std::vector<Rule> OpenDialogLastStep(const OpenDialog& dialog, Lead lead);

// Where Paint's bar stands in every Paint window of these questions.
constexpr POINT kPaintBarAt { 1, 26 };

// Where the taskbar's show-desktop button stands, a quick-launch button's size.
constexpr HotSpotAt kShowDesktop {
    .x = 152, .y = 575, .stem = "btn_xianshi", .blink = true, .width = 23, .height = 22
};

// A figure drawn with the mouse on a line overlay over the step window, always from start (not from the
// pressed point) to the pointer, in red 3 pixels wide. A press within reach of start in both directions
// (or anywhere while Strict is above pressWaivedAbove), with every modifier of mods held whatever Strict
// is, begins it; the release within reach of end (or anywhere while Strict is not 0) leads on.
struct DrawnFigure {
    Figure figure { Figure::Line };
    POINT start {};
    POINT end {};
    int reach { 0 };
    int pressWaivedAbove { 1 };
    unsigned mods { 0 };
    bool crossAtEnd { true }; // the overlay shows the cross near end (else near (0, 0))
    bool arrowAfter { true }; // the arrow comes back after the accepted release
};
Rule DrawFigure(const DrawnFigure& figure, Lead lead);

// The cross cursor while the pointer is within reach of point (anywhere while Strict is above 1), the arrow
// when it leaves; the step window remembers which one it shows.
inline Rule CrossNear(POINT point, int reach)
{
    return { .on = On::Pointer, .area = { Around(point, reach) }, .strict = { .start = 1 } };
}

// Print Screen (44) seen by a keyboard hook of the user-interface thread: on step 1 of the current question,
// with every modifier of mods held (kAlt: Alt+Print Screen), its press or its release records method 1 and
// leads on; the key goes on to the windows either way. The hook is kept with the question (its end removes
// it); step 1's build installs it, step 2's removes it:
//   case 1: Rules(frame, n, PrintScreenStep(m_pHook, kAlt)); ...
//   case 2: ScreenCopied(m_pHook); ...
CKeyHook* InstallPrintScreenHook(unsigned mods);

// Step 1 of a question that begins with a copy of the screen: the hook, kept in hook, beside the step
// window's key row of the same key, both leading on with method 1.
inline std::vector<Rule> PrintScreenStep(CKeyHook*& hook, unsigned mods)
{
    hook = InstallPrintScreenHook(mods);
    return { KeyPress(VK_SNAPSHOT, mods, MethodNext(1)) };
}
// Step 2's build: the screen is copied, the hook goes.
inline void ScreenCopied(CKeyHook* hook)
{
    if (hook)
        hook->Remove();
}
