/*
 * Small questions for the engine's tests, with the steps, pictures and hint lines they are played
 * from. Three of them state their steps as rule rows, one answers input in callbacks of its own
 * and writes down what it got, and one passes the building of its steps to a function the test
 * sets. An id picks both the question's maker and its source, so the two switches at the end
 * belong together. The demo script plays the callback question, and its coordinates have to fit
 * the boxes and hot-spots that class uses. The event list, the build calls and the step builder
 * are shared by the whole process.
 */
#include "tests/engine/test_questions.h"

#include "engine/question_kit.h"
#include "engine/question_rules.h"
#include "engine/trans_wnd.h"
#include "engine/two_draw.h"

using namespace enginetest;

namespace {

// Context menu 9001 of the layer's own resources: 40005 "属性(&R)", 40002 "资源管理器(&X)".
constexpr UINT kMenu = 9001;
constexpr UINT kProperties = 40005;
constexpr UINT kExplorer = 40002;

// A question in rule rows. The method numbers given to MethodNext follow the order of the hint
// lines in TestQuestionSource: in step 1, method 1 is the click on the button and method 2 is
// Ctrl+Esc.
class CTM9001 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            Rules(frame, n,
                {
                    { .on = On::Click, .hotSpot = { 0, 570, "btn_start", true, "开始" }, .lead = MethodNext(1) },
                    { .on = On::Key, .key = VK_ESCAPE, .mods = kCtrl, .lead = MethodNext(2) },
                });
            break;
        case 2:
            // This step has a double-click row beside its press rows, and it is the only step here
            // that turns the mode on.
            frame->m_bDblClickMode = TRUE;
            // The right press opens the menu with Properties as the command asked for and Explorer
            // greyed. The close box leads back to step 1 with ShowStep, so it does not count as a
            // method.
            Rules(frame, n,
                {
                    { .on = On::RightPress,
                        .area = { { 100, 100, 199, 149 } },
                        .menu = MenuChoice { kMenu, { kProperties }, kMenuBelow, { { MenuEdit::Grey, kExplorer } } },
                        .lead = MethodNext(1) },
                    { .on = On::DoubleClick, .area = { { 300, 300, 349, 349 } }, .lead = MethodNext(2) },
                    { .on = On::Press, .area = { { 780, 0, 799, 19 } }, .lead = ShowStep(1) }, // the close box
                });
            break;
        case 3:
            // The edit has to exist before the rows are made, since the gate takes its pointer. It
            // starts with another name, so Enter alone does not open the gate.
            m_pName = Edit(frame, { 120, 80, 300, 100 }, { .text = "新建文本文档.txt" });
            Rules(frame, n,
                {
                    { .on = On::Key,
                        .key = VK_RETURN,
                        .when = { { .control = m_pName,
                            .test = Gate::TextIs,
                            .fold = Fold::Lower,
                            .texts = { "mytest.txt" } } },
                        .lead = MethodNext(1) },
                    { .on = On::Press, .area = { { 700, 550, 780, 580 } }, .lead = ShowStep(2) }, // Cancel
                });
            break;
        }
    }

    CEditEx* m_pName { nullptr };
};

// Steps that are solved by changing a control. Each row names its control twice: as the one whose
// change is listened to and as the one the gate reads, so a change to a wrong value leaves the
// step where it is.
class CTM9002 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1: {
            // The items count from 0, so the gate's 2 is "大", the choice the hint asks for. The
            // combo starts at 0 and the gate is closed at first.
            CWnd* size = Combo(frame, { 50, 50, 200, 200 }, { .items = { "小", "中", "大" }, .selected = 0 });
            CWnd* keep = CheckBox(frame, { 50, 250, 63, 263 });
            Rules(frame, n,
                {
                    { .on = On::Change,
                        .control = size,
                        .when = { { size, Gate::Selected, 2 } },
                        .lead = MethodNext(1) },
                    { .on = On::Change, .control = keep, .when = { { keep, Gate::Checked } }, .lead = MethodNext(2) },
                });
            break;
        }
        case 2: {
            // With a maximum of 5, the positions 4 and 5 both pass; the user need not reach the
            // very end.
            CWnd* bar = ScrollBar(frame, { 400, 100, 417, 300 }, { .max = 5 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = bar,
                    .when = { { bar, Gate::PosAtLeast, 4 } },
                    .lead = MethodNext(1) } });
            break;
        }
        case 3: {
            // Here only the end of the range passes: the position has to be exactly 10.
            CWnd* volume = Slider(frame, { 300, 400, 500, 430 }, { .max = 10 });
            Rules(frame, n,
                { { .on = On::Change,
                    .control = volume,
                    .when = { { volume, Gate::PosIs, 10 } },
                    .lead = MethodNext(1) } });
            break;
        }
        }
    }
};

// A drag from the first box to the second: .from is where it has to start and .area where it has
// to end. The image size of 32 by 32 is that of bk_drag.jpg in the question's source.
class CTM9003 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // Step 2 is the last one and takes no input, so it gets no rows.
        if (n == 1)
            Rules(StepFrame(1), 1,
                { { .on = On::Drag,
                    .area = { { 500, 300, 600, 400 } },
                    .drag = DragOf { .from = { { 100, 100, 150, 150 } }, .imageSize = { 32, 32 } },
                    .lead = MethodNext(1) } });
    }
};

// Gives a text such as "drop at 505,395" for the event list.
std::string At(const char* what, POINT pt)
{
    return std::string(what) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y);
}

// Puts the current step before the event, as in "4 drop at 505,395". The handlers note before they
// call Act, so the number is that of the step which took the input.
void Note(const std::string& event) { DemoQuestionEvents().push_back(std::to_string(CurStep()) + " " + event); }

// Answers input with callbacks in place of rule rows, one kind of input for each of the steps 1 to
// 10. The callbacks are static because the engine holds plain function pointers; what they keep
// between two calls is in the members, reached through Current. Returning 0 leaves the step open,
// and Act with MethodNext ends it.
class CTM9020 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // The key callback belongs to the question and not to a frame, so OnKey has to look at the
        // step itself. Step 7 needs nothing more than this and has no case below.
        m_pfnKey = OnKey;
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            HotSpot(frame, 0, 570, "btn_start", { .click = OnStart });
            break;
        case 2:
            frame->m_pfnStepRDown = OnRightDown;
            frame->m_pfnStepRUp = OnRightUp;
            break;
        case 3:
            frame->m_pfnStepDblClk = OnDoubleClick;
            break;
        case 4:
            frame->m_pfnStepLDown = OnDragStart;
            break;
        case 5:
            frame->m_pfnStepLDown = OnDrawStart;
            break;
        case 6:
            HotSpot(frame, 600, 500, "btn_ok", { .click = OnOk });
            break;
        // OnKey reads this edit when Enter comes in step 8.
        case 8:
            m_pName = Edit(frame, { 100, 100, 300, 120 });
            break;
        case 9:
            HotSpot(frame, 700, 100, "btn_ok", { .click = OnSystemCursorClick });
            break;
        case 10:
            frame->m_pfnStepRDown = OnRightClick;
            break;
        default:
            break;
        }
    }

    static int OnStart(CWnd*)
    {
        Note("start");
        return Act(MethodNext(1));
    }
    // Only remembers that the press was in the box; the step goes on when the button comes up.
    static int OnRightDown(CWnd*)
    {
        if (InBox(CursorInStep(), { 100, 100, 199, 149 })) {
            Note("right down");
            Current<CTM9020>()->m_bRightDown = TRUE;
        }
        return 0;
    }
    static int OnRightUp(CWnd*)
    {
        // A release counts when the press was in the box and the pointer is still there, so a
        // right button pressed elsewhere and let go here does nothing.
        if (!Current<CTM9020>()->m_bRightDown || !InBox(CursorInStep(), { 100, 100, 199, 149 }))
            return 0;
        Note("right up");
        return Act(MethodNext(1));
    }
    static int OnDoubleClick(CWnd*)
    {
        if (!InBox(CursorInStep(), { 300, 300, 349, 349 }))
            return 0;
        Note("double click");
        return Act(MethodNext(1));
    }
    // Begins the drag and leaves the step open; OnDrop decides when the button is let go. A press
    // outside the box starts nothing and is not noted.
    static int OnDragStart(CWnd*)
    {
        CPoint pt = CursorInStep();
        if (!InBox(pt, { 50, 50, 99, 99 }))
            return 0;
        Note(At("drag from", pt));
        auto* drag = new CTransWnd(CurFrame());
        drag->m_ptAnchor = pt;
        drag->CreateOverlay(RECT { 0, 0, 800, 600 });
        // The same point that OnDrop measures from; the two have to be changed together.
        drag->m_ptTarget = CPoint(500, 400);
        drag->m_pfnDone = OnDrop;
        drag->ShowWindow(SW_SHOW);
        return 0;
    }
    // The drop may miss the target by up to 20: the script's 505,395 is 5 off 500,400 each way. A
    // drop further off is neither noted nor counted, and the step stays.
    static int OnDrop(CWnd*)
    {
        CPoint pt = CursorInStep();
        if (!Near(pt, { 500, 400 }, 20))
            return 0;
        Note(At("drop at", pt));
        return Act(MethodNext(1));
    }
    // Works like OnDragStart, but the window draws a line through DrawLine while the button is
    // held, and OnDrawn judges where it ended.
    static int OnDrawStart(CWnd*)
    {
        CPoint pt = CursorInStep();
        if (!InBox(pt, { 200, 200, 599, 499 }))
            return 0;
        Note(At("draw from", pt));
        auto* draw = new CTwoDraw;
        draw->m_ptStart = pt;
        draw->Create(CurFrame());
        draw->m_pfnDraw = DrawLine;
        draw->m_ptTarget = CPoint(400, 300);
        draw->m_pfnDone = OnDrawn;
        draw->ShowWindow(SW_SHOW);
        // DrawLine gets nothing but a device context, so it finds the starting point through this
        // member.
        Current<CTM9020>()->m_pDraw = draw;
        return 0;
    }
    // Draws from the point of the press to where the pointer is now.
    static void DrawLine(CDC* dc)
    {
        CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
        CPen* old = dc->SelectObject(&pen);
        dc->MoveTo(Current<CTM9020>()->m_pDraw->m_ptStart);
        dc->LineTo(CursorInStep());
        // The old pen goes back before pen is destroyed, since a GDI object must not be deleted
        // while it is selected.
        dc->SelectObject(old);
    }
    static int OnDrawn(CWnd*)
    {
        CPoint pt = CursorInStep();
        // Cleared before the check, so that a line which missed the target leaves no pointer
        // behind either.
        Current<CTM9020>()->m_pDraw = nullptr;
        if (!Near(pt, { 400, 300 }, 20))
            return 0;
        Note(At("drawn to", pt));
        return Act(MethodNext(1));
    }
    static int OnOk(CWnd*)
    {
        Note("ok");
        return Act(MethodNext(1));
    }
    // Gets the keys of every step, so each branch tests the step first. Ctrl has to be held at the
    // moment A comes, which is why the script lets go of A before Ctrl.
    static void OnKey(int key, int, int)
    {
        if (CurStep() == 7 && key == 'A' && CtrlHeld()) {
            Note("ctrl+A");
            Act(MethodNext(1));
        } else if (CurStep() == 8 && key == VK_RETURN) {
            CString text;
            Current<CTM9020>()->m_pName->GetWindowText(text);
            // Noted before the text is compared, so the event list also shows what was typed when
            // it was wrong.
            Note("enter " + text.str());
            if (TextIs(Current<CTM9020>()->m_pName, Fold::Exact, { "新建文件夹" }))
                Act(MethodNext(1));
        }
    }
    static int OnSystemCursorClick(CWnd*)
    {
        // Where the press was: the system cursor may have moved on since.
        DWORD at = ::GetMessagePos();
        // The macros keep the sign of the 16-bit parts, which matters on a screen left of or above
        // the main one, where coordinates are negative.
        POINT cursor { GET_X_LPARAM(LPARAM(at)), GET_Y_LPARAM(LPARAM(at)) };
        // The message position is in screen coordinates; the noted event needs it in those of the
        // step.
        CurFrame()->ScreenToClient(&cursor);
        Note(At("system cursor click", cursor));
        return Act(MethodNext(1));
    }
    // Ends the step on the press, unlike step 2, which waits for the release.
    static int OnRightClick(CWnd*)
    {
        if (!InBox(CursorInStep(), { 100, 400, 199, 449 }))
            return 0;
        Note("right click");
        return Act(MethodNext(1));
    }

    BOOL m_bRightDown { FALSE };
    // Set while a line is being drawn, null before OnDrawStart and after OnDrawn.
    CTwoDraw* m_pDraw { nullptr };
    CEditEx* m_pName { nullptr };
};

// Returned by reference so that SetStepBuilder can replace it in place. As a static in a function
// it is made at its first use, whatever order the files' globals are set up in.
StepBuilder& Builder()
{
    static StepBuilder builder;
    return builder;
}

class CTM9010 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        // Recorded before the builder runs, so a step counts as built even when no builder is set.
        BuildCalls().push_back(n);
        if (Builder())
            Builder()(*this, n);
    }
};

// Gives each class a plain function that makes a new object, the form in which TestQuestionMaker
// returns it.
template <class Question> CFrameMgr* Make() { return new Question; }

mkcourse::NamedFile Screen(int n)
{
    // Each step adds 10 to green and to blue, so no two screens look alike: screen 1 is 0x3A78AF.
    // At 12, the highest number used here, the sum still stays clear of the red byte.
    return { std::to_string(n) + ".jpg", mkcourse::ScreenPicture(800, 600, 0x3A6EA5 + std::uint32_t(n) * 0x0A0A) };
}

} // namespace

namespace enginetest {

// One command a line with CRLF ends; Goto n opens the commands for step n. The points lie in the
// boxes of CTM9020: 24,585 is on the start button at (0,570), and 60,60 is in the box where the
// drag starts. The text after InputFocus has to be exactly the one OnKey compares with.
const char* const kDemoScript = "Goto 1\r\n"
                                "MoveTo 400,300\r\n"
                                "Delay 200\r\n"
                                "MoveTo 24,585\r\n"
                                "LeftClick 1\r\n"
                                "Delay 100\r\n"
                                "Goto 2\r\n"
                                "MoveTo 150,120\r\n"
                                "RightDown 1\r\n"
                                "RightUp 1\r\n"
                                "Delay 100\r\n"
                                "Goto 3\r\n"
                                "GoDirect 0\r\n"
                                "MoveTo 320,320\r\n"
                                "GoDirect 1\r\n"
                                "LeftDoubleClick 1\r\n"
                                "Delay 100\r\n"
                                "Goto 4\r\n"
                                "MoveTo 60,60\r\n"
                                "LeftDown 1\r\n"
                                "MoveTo 200,200\r\n"
                                "Delay 200\r\n"
                                "MoveTo 505,395\r\n"
                                "Delay 200\r\n"
                                "LeftUp 1\r\n"
                                "Delay 100\r\n"
                                "Goto 5\r\n"
                                "FocusMode 1\r\n"
                                "MoveTo 250,250\r\n"
                                "LeftDown 1\r\n"
                                "MoveMode 1\r\n"
                                "MoveTo 300,280\r\n"
                                "Delay 200\r\n"
                                "MoveTo 395,305\r\n"
                                "Delay 200\r\n"
                                "LeftUp 1\r\n"
                                "MoveMode 0\r\n"
                                "Delay 100\r\n"
                                "Goto 6\r\n"
                                "FocusMode 0\r\n"
                                "MoveTo 624,515\r\n"
                                "LeftClick 1\r\n"
                                "FocusMode 1\r\n"
                                "Delay 100\r\n"
                                "Goto 7\r\n"
                                "KeyDown \"Ctrl\",29\r\n"
                                "KeyDown \"A\",30\r\n"
                                "KeyUp \"A\",30\r\n"
                                "KeyUp \"Ctrl\",29\r\n"
                                "MoveMode 0\r\n"
                                "Delay 100\r\n"
                                "Goto 8\r\n"
                                "MoveTo 200,110\r\n"
                                "LeftClick 1\r\n"
                                "InputFocus \"新建文件夹\"\r\n"
                                "KeyDown \"Enter\",28\r\n"
                                "KeyUp \"Enter\",28\r\n"
                                "Delay 100\r\n"
                                "Goto 9\r\n"
                                "BeginMouse \r\n"
                                "MoveTo 724,115\r\n"
                                "LeftClick 1\r\n"
                                "EndMouse \r\n"
                                "Delay 100\r\n"
                                "Goto 10\r\n"
                                "MoveTo 150,420\r\n"
                                "RightClick 1\r\n"
                                "Delay 100\r\n"
                                "Goto 11\r\n"
                                "Goto 0\r\n"
                                "Delay 100\r\n";

// The list grows over all plays in the process and is not emptied here; whoever wants the events
// of one play clears it through the reference first.
std::vector<std::string>& DemoQuestionEvents()
{
    static std::vector<std::string> events;
    return events;
}

// Clears the recorded calls too, so that a test sees only the steps built since it set its
// builder.
void SetStepBuilder(StepBuilder builder)
{
    Builder() = std::move(builder);
    BuildCalls().clear();
}

// The step numbers in the order they were built; a step built twice is in the list twice.
std::vector<int>& BuildCalls()
{
    static std::vector<int> calls;
    return calls;
}

// Null for an id that is none of the test questions; callers have to check before they call it.
QuestionMaker TestQuestionMaker(int id)
{
    switch (id) {
    case kMenuQuestion:
        return Make<CTM9001>;
    case kControlQuestion:
        return Make<CTM9002>;
    case kDragQuestion:
        return Make<CTM9003>;
    case kScriptedQuestion:
        return Make<CTM9010>;
    case kDemoQuestion:
        return Make<CTM9020>;
    default:
        return nullptr;
    }
}

CFrameMgr* CreateTestQuestion(CWnd* owner, QuestionPlayer& player, int x, int y, BOOL showHelpButton, int id)
{
    // An unknown id ends here with null, before any question is made or loaded.
    QuestionMaker make = TestQuestionMaker(id);
    return make ? LoadQuestion(make(), owner, player, x, y, showHelpButton, id) : nullptr;
}

// The pictures, hint lines and script that go with the classes above. An id without a case,
// kScriptedQuestion among them, gets an empty source. In the cases here the last step has only a
// background, as nothing is asked there.
mkcourse::QuestionSource TestQuestionSource(int id)
{
    mkcourse::QuestionSource source;
    switch (id) {
    case kMenuQuestion:
        // The focus rectangle of step 1 frames the start button, which is 48 by 30 at (0,570).
        // Step 3 has one hint line for its two rows, because Cancel is not a method.
        source.steps = {
            { .background = "1.jpg",
                .focus = "<(255,0,0),4,0,570,48,599>",
                .box = "20,420,0,0",
                .lines = { "(0,0,255),单击“开始”按钮", "(0,0,255),按<b>Ctrl+Esc</b>键" } },
            { .background = "2.jpg",
                .box = "420,420,220,60",
                .lines = { "(0,0,255),右击图标，选择“属性”", "(0,0,255),双击图标" } },
            { .background = "3.jpg", .lines = { "(0,0,255),输入mytest.txt并按回车键" } },
            { .background = "4.jpg" },
        };
        source.images = { Screen(1), Screen(2), Screen(3), Screen(4),
            { "btn_start_in.jpg", mkcourse::ButtonPicture(48, 30, 0x2E9E2E, 2) },
            { "btn_start_out.jpg", mkcourse::ButtonPicture(48, 30, 0x3CB33C, 2) } };
        break;
    case kControlQuestion:
        source.steps = {
            { .background = "1.jpg", .lines = { "(0,0,255),选择“大”", "(0,0,255),选中“保留”" } },
            { .background = "2.jpg", .lines = { "(0,0,255),拖动滚动条" } },
            { .background = "3.jpg", .lines = { "(0,0,255),把音量调到最大" } },
            { .background = "4.jpg" },
        };
        source.images = { Screen(1), Screen(2), Screen(3), Screen(4) };
        break;
    case kDemoQuestion:
        // Twelve steps: the script goes as far as step 11, and step 12 is the end and has no hint
        // line.
        for (int n = 1; n <= 12; ++n)
            source.steps.push_back({ .background = std::to_string(n) + ".jpg",
                .lines = n < 12 ? std::vector<std::string> { "(0,0,255),第" + std::to_string(n) + "步" }
                                : std::vector<std::string> {} });
        for (int n = 1; n <= 12; ++n)
            source.images.push_back(Screen(n));
        // The hot-spot is built with the name "btn_start"; its two pictures carry that name with
        // _in and _out added.
        source.images.push_back({ "btn_start_in.jpg", mkcourse::ButtonPicture(48, 30, 0x2E9E2E) });
        source.images.push_back({ "btn_start_out.jpg", mkcourse::ButtonPicture(48, 30, 0x3CB33C) });
        source.images.push_back({ "btn_ok_in.jpg", mkcourse::ButtonPicture(48, 30, 0xC08020) });
        source.images.push_back({ "btn_ok_out.jpg", mkcourse::ButtonPicture(48, 30, 0xD09030) });
        source.demoScript = kDemoScript;
        break;
    case kDragQuestion:
        source.steps = {
            { .background = "1.jpg", .lines = { "(0,0,255),把文件拖到文件夹里" } },
            { .background = "2.jpg" },
        };
        source.images = { Screen(1), Screen(2), { "bk_drag.jpg", mkcourse::ButtonPicture(32, 32, 0x808080) } };
        break;
    default:
        break;
    }
    return source;
}

} // namespace enginetest
