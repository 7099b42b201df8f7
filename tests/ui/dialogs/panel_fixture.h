#pragma once
// The pop-up panels headless, owned by a double of the main window: a caption-less window of the layer
// that keeps the list, the paper and the kept panels the way the main window does, and notes every
// command a panel gives it ("show 3", "score", "done 1000", "close"). The learner folder is a temporary
// folder; the screen is 1024 x 768.

#include "data/course_records.h"
#include "engine/engine_types.h"
#include "engine/question_player.h"
#include "platform/host/headless/headless_host.h"
#include "platform/html/headless_html_view.h"
#include "state/globals.h"
#include "state/session_log.h"
#include "state/settings.h"
#include "tests/support/temp_folder.h"
#include "ui/dialogs/html_popup_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace paneltest {

class OwnerDouble : public CDialog, public PanelOwner {
public:
    OwnerDouble()
    {
        MapMessage(WM_QUESTION_DONE, [this](WPARAM wParam, LPARAM) {
            Note("done " + std::to_string(int(wParam)));
            return LRESULT(0);
        });
    }

    CWnd* OwnerWindow() override { return this; }
    // The player of the test's questions: the window, as a plain main window plays them.
    WindowPlayer player { this };
    CHtmlPopupDlg* Panel(PanelRole role) const override
    {
        auto it = panels.find(role);
        return it == panels.end() ? nullptr : it->second;
    }
    void SetPanel(PanelRole role, CHtmlPopupDlg* panel) override { panels[role] = panel; }
    const std::vector<CTM*>& QuestionList() const override { return list; }
    int CurItem() const override { return curItem; }
    CTM* CurRecord() const override
    {
        return curItem >= 1 && curItem <= int(list.size()) ? list[size_t(curItem - 1)] : nullptr;
    }
    int ListMode() const override { return 1; }
    BOOL ExamRunning() const override { return examRunning; }
    void SetExamRunning(BOOL running) override { examRunning = running; }
    BOOL StepByStep() const override { return stepByStep; }
    void SetStepByStep(BOOL on) override { stepByStep = on; }
    CTest* CurTest() const override { return paper; }
    CString Seat() const override { return "07"; }
    CString IdNumber() const override { return "11010119900101<x>"; }
    void ShowListQuestion(int item) override
    {
        curItem = item;
        Note("show " + std::to_string(item));
    }
    void ShowPracticeQuestion(int item) override { Note("redo " + std::to_string(item)); }
    void RestoreHome() override { Note("home"); }
    void LeaveQuestion() override { Note("leave"); }
    void ReturnToListPage() override { Note("list page"); }
    void WritePracticePage() override { Note("practice page"); }
    void ClearFavorites() override { Note("clear favourites"); }
    void ClearErrorBook() override { Note("clear errors"); }
    void ScorePaperExam() override { Note("score"); }
    void ScoreHandedInPaper() override { Note("score"); }
    void WriteExamBannerPage() override { Note("banner"); }
    void OpenExamPanel() override { CHtmlPopupDlg::OpenExamControlPanel(*this); }

    void Note(const std::string& call) { calls.push_back(call); }

    std::vector<std::string> calls;
    std::map<PanelRole, CHtmlPopupDlg*> panels;
    std::vector<CTM*> list;
    int curItem { 1 };
    BOOL examRunning { FALSE };
    BOOL stepByStep { FALSE };
    CTest* paper { nullptr };

protected:
    void OnClose() override { Note("close"); }
};

class PanelTest : public ::testing::Test {
protected:
    PanelTest()
    {
        g_appPath = folder.path().c_str();
        g_resourceDir = "resource";
        std::filesystem::create_directories(folder / "resource");
        g_clickInterval = 0;
        g_lastClickTime = 0;
        g_autoTurnNext = 0;
        g_autoShowKey = 0;
        g_demoFromCurrentStep = 0;
        owner.Create(130);
        owner.SetWindowPos(HWND_TOP, 0, 0, 1002, 682, SWP_SHOWWINDOW);
        for (int i = 0; i < 4; ++i) {
            auto record = std::make_unique<CTM>();
            record->m_nId = 1001 + i;
            record->m_strTmDesc.Format("题目要求 %d <b>粗体</b>", i + 1);
            records.push_back(std::move(record));
        }
        records[2]->m_nLeix = 4; // answered in a real file
        for (auto& record : records)
            owner.list.push_back(record.get());
        host.Pump();
    }
    ~PanelTest() override
    {
        if (::IsWindow(owner.m_hWnd))
            owner.DestroyWindow();
        host.Pump();
        g_appPath.Empty();
    }

    // A paper of n items on records 1001 ... (an item beyond the records refers to no question).
    void MakePaper(int n)
    {
        paper = std::make_unique<CTest>();
        for (int i = 0; i < n; ++i) {
            auto item = std::make_unique<CTestTM>();
            item->m_nIndex = i + 1;
            item->m_nTmId = 1001 + i;
            item->m_pTM = i < int(records.size()) ? records[size_t(i)].get() : nullptr;
            paper->m_items.push_back(std::move(item));
        }
        owner.paper = paper.get();
        owner.examRunning = TRUE;
    }

    static HeadlessHtmlView& Page(CHtmlPopupDlg* panel) { return *HeadlessHtmlView::Of(panel->m_hWnd); }
    static RECT Rect(CWnd* wnd)
    {
        RECT rect {};
        wnd->GetWindowRect(&rect);
        return rect;
    }
    // Clicks an element of the panel's page and handles what it caused.
    void Click(CHtmlPopupDlg* panel, const char* selector)
    {
        ASSERT_TRUE(Page(panel).Click(selector)) << selector;
        host.Pump();
    }
    // The panels on the screen now whose page is pageName, top of the z-order first.
    static std::vector<CHtmlPopupDlg*> ShownPanels(const char* pageName)
    {
        std::vector<CHtmlPopupDlg*> shown;
        for (HWND top = ::GetWindow(::GetDesktopWindow(), GW_CHILD); top; top = ::GetWindow(top, GW_HWNDNEXT)) {
            auto* panel = dynamic_cast<CHtmlPopupDlg*>(CWnd::FromHandle(top));
            if (panel && panel->IsWindowVisible() && panel->Shows(pageName))
                shown.push_back(panel);
        }
        return shown;
    }
    bool IsLive(HWND hwnd) const { return ::IsWindow(hwnd) != FALSE; }
    std::vector<std::string> MessageBoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : host.MessageBoxes())
            texts.push_back(box.text.str());
        return texts;
    }

    HeadlessHost host;
    TempFolder folder;
    OwnerDouble owner;
    std::vector<std::unique_ptr<CTM>> records;
    std::unique_ptr<CTest> paper;
};

} // namespace paneltest
