/*
 * Plays one question at a time on a headless screen for the tests. A container is written into a
 * temporary program folder, Open loads it and shows step 1, the input helpers turn client points
 * of the current step window into device events for the host, and the readers report what the
 * question has marked. All of them work through the question pointer that Open sets and Close
 * clears. Pop-up menus are answered by callbacks queued on the host beforehand, each stamped with
 * a number that tells whether it still counts.
 */
#include "tests/engine/question_harness.h"

#include "tests/engine/test_questions.h"

#include "data/record_database.h"
#include "engine/question_kit.h"
#include "engine/question_rules.h"
#include "platform/base/files.h"
#include "platform/wnd/menus/menu_api.h"
#include "tests/support/plain_screen.h"
#include "tools/mkcourse/picture.h"

#include <filesystem>

namespace enginetest {

static constexpr DWORD kSettle = 600; // longer than the double-click time

PlayerWindow::PlayerWindow()
{
    Create(102, nullptr);
    SetWindowPos(HWND_TOP, kOwnerAt.x, kOwnerAt.y, 1002, 682, SWP_SHOWWINDOW);
}

// Finished messages are noted and end here. A step switch is noted too but travels on to the
// demonstration, so the pair holds the step before the switch: (1, 2) when step 1 is current and
// step 2 is asked for.
LRESULT PlayerWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUESTION_DONE) {
        questionDone.emplace_back(wParam, lParam);
        return 0;
    }
    if (message == WM_DEMO_GOTO_STEP && g_pCurQuestion)
        demoGotos.emplace_back(g_pCurQuestion->m_nCurStep, int(LONG_PTR(wParam)));
    LRESULT result = 0;
    // The demonstration sees messages before the step timer and the dialog do; whatever it takes
    // goes no further.
    if (demo.Dispatch(message, wParam, lParam, &result))
        return result;
    // The tick is consumed even with no current question, so a late one after Close moves nothing.
    if (message == WM_TIMER && wParam == TIMER_NEXT_STEP) {
        if (g_pCurQuestion)
            g_pCurQuestion->NextStep();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL PlayerWindow::PreTranslateMessage(MSG* msg)
{
    // Only keys addressed to the main window itself are passed on; a key for a child window takes
    // the dialog's usual way.
    if (msg->message == WM_KEYDOWN && msg->hwnd == m_hWnd) {
        CallKeyCallback(UINT(msg->wParam));
        if (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)
            return TRUE; // neither ends the dialog
    }
    return CDialog::PreTranslateMessage(msg);
}

QuestionTest::QuestionTest()
{
    std::filesystem::create_directories(folder / "resource/images");
    std::filesystem::create_directories(folder / "db");
    g_appPath = folder.path();
    folder.Write("resource/images/finish.bmp", mkcourse::SolidPicture(400, 100, 0xFFCC00, "bmp"));
    app.m_pMainWnd = &owner;
    subject.m_nId = kSubjectId;
    record.m_nKmId = kSubjectId;
    record.m_pKM = &subject;
}

// The question goes first, while the owner window, the record and the globals it was opened with
// still stand. The record must leave g_tmList because it is a member of this fixture, and the list
// would otherwise keep a dangling address.
QuestionTest::~QuestionTest()
{
    Close();
    SetStepBuilder(nullptr);
    std::erase(g_tmList, &record);
    g_bDemoMode = 0;
    g_demoMouseKeys = 0;
    g_pConnection.reset();
    app.m_pMainWnd = nullptr;
    g_appPath.Empty();
}

mkcourse::QuestionSource QuestionTest::Screens(const std::vector<std::vector<std::string>>& hintLines)
{
    mkcourse::QuestionSource source;
    for (size_t i = 0; i < hintLines.size(); ++i) {
        std::string name = std::to_string(i + 1) + ".jpg";
        source.steps.push_back(mkcourse::StepSource { .background = name, .lines = hintLines[i] });
        // Each step gets a colour of its own, so a switch of step shows in the pixels: 0x3A6EA5
        // for the first, 0x3A7EB5 for the second.
        source.images.push_back({ name, testsupport::PlainScreen(0x3A6EA5 + std::uint32_t(i) * 0x1010) });
    }
    return source;
}

void QuestionTest::Install(int id, const mkcourse::QuestionSource& source)
{
    InstallContainer(id, mkcourse::BuildQuestionContainer(source));
}

void QuestionTest::InstallContainer(int id, const std::string& container)
{
    folder.Write("db/" + std::to_string(id) + ".dll", container);
}

// Any question still open is closed first, so at most one is alive. The fixture's single record
// takes the new id and is listed in g_tmList once, however many questions a test opens. Returns
// null when the question cannot be made.
CFrameMgr* QuestionTest::Open(int id, const PlayOptions& options)
{
    Close();
    record.m_nId = id;
    if (std::find(g_tmList.begin(), g_tmList.end(), &record) == g_tmList.end())
        g_tmList.push_back(&record);
    // An explicit maker wins, then the engine's test question of that id; only when there is
    // neither does the bank's factory create it.
    QuestionMaker make = options.make ? options.make : TestQuestionMaker(id);
    question = make ? LoadQuestion(make(), &owner, owner, options.origin.x, options.origin.y, FALSE, id)
                    : CreateQuestion(&owner, owner, options.origin.x, options.origin.y, FALSE, id);
    if (!question)
        return nullptr;
    // A fixed start time, the same in every run. This and the options below are set before
    // FirstStep, so they already hold while step 1 is being shown.
    question->m_tStart = 1430183103;
    question->m_bAutoHint = options.autoHint;
    question->m_bExam = options.exam;
    question->SetOwnerWnd(&owner);
    g_bDemoMode = options.demo ? 1 : 0;
    question->FirstStep();
    host.Pump();
    return question;
}

// Does nothing without an open question, so Open and the destructor can both call it.
void QuestionTest::Close()
{
    if (!question)
        return;
    // The timer stops before the question is deleted, and the globals are cleared before the pump:
    // WindowProc calls through g_pCurQuestion on messages that the pump may deliver.
    StopNextStepTimer();
    delete question;
    question = nullptr;
    g_pCurQuestion = nullptr;
    g_pCurFrame = nullptr;
    host.Pump();
}

POINT QuestionTest::At(int x, int y) const
{
    POINT pt { x, y };
    // With no step window the point stays as given and is taken as a screen point.
    if (CFrame* frame = CurrentFrame())
        frame->ClientToScreen(&pt);
    return pt;
}

void QuestionTest::Click(int x, int y)
{
    host.Click(At(x, y));
    host.Advance(kSettle);
}

void QuestionTest::RightClick(int x, int y)
{
    host.Click(At(x, y), MouseButton::Right);
    host.Advance(kSettle);
}

void QuestionTest::DoubleClick(int x, int y)
{
    host.DoubleClick(At(x, y));
    host.Advance(kSettle);
}

void QuestionTest::MoveTo(int x, int y) { host.MouseMove(At(x, y)); }

void QuestionTest::DragFromTo(POINT from, POINT to, MouseButton button)
{
    // One device event at a time, as a hand makes them: the callbacks read the cursor where it is now.
    host.MouseMove(At(from.x, from.y));
    host.MouseDown(button);
    // A stop halfway gives the callbacks a move between the two ends: from (100,100) to (200,160)
    // it is (150,130).
    host.MouseMove(At((from.x + to.x) / 2, (from.y + to.y) / 2));
    host.MouseMove(At(to.x, to.y));
    host.MouseUp(button);
    host.Advance(kSettle);
}

// A child of the step window, such as an edit box, keeps the focus, so keys reach the control a
// test has clicked. Only a focus elsewhere is moved to the step window.
void QuestionTest::EnsureFocusInStep()
{
    CFrame* frame = CurrentFrame();
    HWND focus = ::GetFocus();
    if (frame && focus != frame->m_hWnd && !::IsChild(frame->m_hWnd, focus))
        frame->SetFocus();
}

void QuestionTest::Key(UINT virtualKey)
{
    EnsureFocusInStep();
    host.PressKey(virtualKey);
}

void QuestionTest::KeyWith(UINT modifier, UINT virtualKey)
{
    EnsureFocusInStep();
    host.KeyDown(modifier);
    host.PressKey(virtualKey);
    host.KeyUp(modifier);
}

namespace {

    // The order in which modifiers go down. LetGoMods walks it backwards: Ctrl and Shift are
    // pressed in that order, then Shift is let go before Ctrl.
    constexpr std::pair<unsigned, UINT> kModifiers[]
        = { { kCtrl, VK_CONTROL }, { kShift, VK_SHIFT }, { kAlt, VK_MENU } };

} // namespace

void QuestionTest::HoldMods(unsigned mods)
{
    for (const auto& [bit, key] : kModifiers)
        if (mods & bit)
            host.KeyDown(key);
}

void QuestionTest::LetGoMods(unsigned mods)
{
    for (auto it = std::rbegin(kModifiers); it != std::rend(kModifiers); ++it)
        if (mods & it->first)
            host.KeyUp(it->second);
}

void QuestionTest::KeyWithMods(unsigned mods, UINT virtualKey)
{
    EnsureFocusInStep();
    HoldMods(mods);
    host.PressKey(virtualKey);
    LetGoMods(mods);
}

// Click waits out the double-click time before it returns, so the modifiers stay held during that
// wait too.
void QuestionTest::ClickWithMods(unsigned mods, int x, int y)
{
    HoldMods(mods);
    Click(x, y);
    LetGoMods(mods);
}

void QuestionTest::DragWithMods(unsigned mods, POINT from, POINT to)
{
    HoldMods(mods);
    DragFromTo(from, to);
    LetGoMods(mods);
}

void QuestionTest::ChooseCommand(UINT command)
{
    // The present answer number is copied into the callback; DropMenuAnswers raises the member,
    // and the mismatch then makes AnswerMenu return without input.
    host.WhenIdle([this, command, answers = m_menuAnswers] { AnswerMenu(OpenPopupMenu(), command, answers, 1); });
}

// Clicks the item of the command in the open menu, or the submenu that holds it and then the item there;
// Esc on every open level when the command is missing or greyed.
void QuestionTest::AnswerMenu(HMENU menu, UINT command, int answers, int levels)
{
    if (!menu || answers != m_menuAnswers)
        return; // no menu opened, or the answer was dropped: nothing to answer
    if (onMenuShown)
        onMenuShown(menu);
    for (int pos = 0; pos < ::GetMenuItemCount(menu); ++pos) {
        RECT item {};
        if (!::GetMenuItemRect(nullptr, menu, UINT(pos), &item))
            continue;
        const POINT centre { (item.left + item.right) / 2, (item.top + item.bottom) / 2 };
        HMENU submenu = ::GetSubMenu(menu, pos);
        // A state of -1 means the submenu does not hold the command. A greyed command still counts
        // as found, so its submenu is opened first and the search ends there.
        if (submenu && ::GetMenuState(submenu, command, MF_BYCOMMAND) != UINT(-1)) {
            host.Click(centre);
            // The submenu has to open before its items can be clicked, so the rest waits for the
            // next idle moment, with one more level to close.
            host.WhenIdle([=, this] { AnswerMenu(submenu, command, answers, levels + 1); });
            return;
        }
        if (::GetMenuItemID(menu, pos) == command && !(::GetMenuState(menu, pos, MF_BYPOSITION) & MF_GRAYED)) {
            host.Click(centre);
            return;
        }
    }
    // One Esc closes one level: a command greyed in a first submenu takes two.
    for (int level = 0; level < levels; ++level)
        host.PressKey(VK_ESCAPE);
}

void QuestionTest::DismissMenu()
{
    host.WhenIdle([this, answers = m_menuAnswers] {
        if (OpenPopupMenu() && answers == m_menuAnswers)
            host.PressKey(VK_ESCAPE);
    });
}

void QuestionTest::Type(const std::string& utf8)
{
    EnsureFocusInStep();
    host.TypeText(utf8);
}

std::string QuestionTest::MethodsDone() const
{
    std::string done;
    // Steps count from 1 and the line vector from 0, hence the 1 added to the line alone.
    for (int step = 1; question && step <= question->StepCount(); ++step) {
        const std::vector<CHelpLine*>& lines = question->StepInfo(step)->m_help.m_lines;
        for (size_t line = 0; line < lines.size(); ++line)
            if (lines[line]->m_bDone)
                done += (done.empty() ? "" : " ") + std::to_string(step) + "." + std::to_string(line + 1);
    }
    return done;
}

std::string QuestionTest::MethodLog() const
{
    // The name comes from the record's id, which Close leaves alone, so the log of the last opened
    // question can be read after it is closed.
    return folder.Read("resource/tm" + std::to_string(record.m_nId) + "method.dat");
}

std::vector<std::string> QuestionTest::MessageBoxTexts() const
{
    std::vector<std::string> texts;
    for (const MessageBoxRecord& box : host.MessageBoxes())
        texts.push_back(box.text.str());
    return texts;
}

} // namespace enginetest
