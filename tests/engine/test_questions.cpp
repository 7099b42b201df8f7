#include "tests/engine/test_questions.h"

#include "engine/image_drag.h"
#include "engine/question_kit.h"

using namespace enginetest;

namespace {

// Context menu 9001 of the layer's own resources: 40005 "属性(&R)", 40002 "资源管理器(&X)".
constexpr UINT kMenu = 9001;
constexpr UINT kProperties = 40005;
constexpr UINT kExplorer = 40002;

class CTM1001 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        m_pfnKey = OnKey;
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            HotSpot(frame, 0, 570, "btn_start", { .click = OnStart, .blink = true, .tip = "开始" });
            break;
        case 2:
            frame->m_bDblClickMode = TRUE;
            frame->m_pfnStepRDown = OnRightDown;
            frame->m_pfnStepDblClk = OnDoubleClick;
            frame->m_pfnStepLDown = OnLeftDown;
            break;
        case 3:
            m_pName = Edit(frame, { 120, 80, 300, 100 }, { .text = "新建文本文档.txt" });
            frame->m_pfnStepLDown = OnLeftDown;
            break;
        }
    }

    static int OnStart(CWnd*) { return Right(1); }

    static void OnKey(int key, int, int)
    {
        if (CurStep() == 1 && key == VK_ESCAPE && CtrlHeld())
            Right(2);
        else if (CurStep() == 3 && key == VK_RETURN
            && TextIs(Current<CTM1001>()->m_pName, Fold::Lower, { "mytest.txt" }))
            Right(1);
    }

    static int OnRightDown(CWnd*)
    {
        CPoint pt = CursorInStep();
        if (CurStep() == 2 && InBox(pt, { 100, 100, 199, 149 })
            && PopupMenu(kMenu, pt, kMenuBelow, { { MenuEdit::Grey, kExplorer } }) == kProperties)
            return Right(1);
        return 0;
    }

    static int OnDoubleClick(CWnd*)
    {
        if (CurStep() == 2 && InBox(CursorInStep(), { 300, 300, 349, 349 }))
            return Right(2);
        return 0;
    }

    static int OnLeftDown(CWnd*)
    {
        if (CurStep() == 2 && InBox(CursorInStep(), { 780, 0, 799, 19 }))
            return GoTo(1); // the close box
        if (CurStep() == 3 && InBox(CursorInStep(), { 700, 550, 780, 580 }))
            return GoTo(2); // Cancel
        return 0;
    }

    CEditEx* m_pName { nullptr };
};
STUDIO_QUESTION(1001, CTM1001);

class CTM1002 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        switch (n) {
        case 1:
            m_pSize = Combo(
                frame, { 50, 50, 200, 200 }, { .items = { "小", "中", "大" }, .selected = 0, .selChange = OnSize });
            m_pKeep = CheckBox(frame, { 50, 250, 63, 263 }, { .click = OnKeep });
            break;
        case 2:
            ScrollBar(frame, { 400, 100, 417, 300 }, { .max = 5, .vScroll = OnScroll });
            break;
        case 3:
            m_pVolume = Slider(frame, { 300, 400, 500, 430 }, { .max = 10, .release = OnRelease });
            break;
        }
    }

    static int OnSize(CWnd*) { return Current<CTM1002>()->m_pSize->GetCurSel() == 2 ? Right(1) : 0; }
    static int OnKeep(CWnd*) { return IsChecked(Current<CTM1002>()->m_pKeep) ? Right(2) : 0; }
    static int OnScroll(CWnd* bar) { return static_cast<CScrollBarEx*>(bar)->GetScrollPos() >= 4 ? Right(1) : 0; }
    static int OnRelease(CWnd*) { return Current<CTM1002>()->m_pVolume->GetPos() == 10 ? Right(1) : 0; }

    CComboBox_Ex* m_pSize { nullptr };
    CButtonEx* m_pKeep { nullptr };
    CSliderCtrlEx* m_pVolume { nullptr };
};
STUDIO_QUESTION(1002, CTM1002);

class CTM1003 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        CFrame* frame = StepFrame(n);
        if (n != 1)
            return;
        m_pDrag = new CImageDrag(
            { .source = { 100, 100, 150, 150 }, .target = { 500, 300, 600, 400 }, .imageSize = { 32, 32 } });
        frame->m_pfnStepLDown = OnPress;
        frame->m_pfnStepMove = OnMove;
        frame->m_pfnStepLUp = OnRelease;
    }

    static int OnPress(CWnd*)
    {
        Current<CTM1003>()->m_pDrag->Press();
        return 0;
    }
    static int OnMove(CWnd*)
    {
        Current<CTM1003>()->m_pDrag->Move();
        return 0;
    }
    static int OnRelease(CWnd*) { return Current<CTM1003>()->m_pDrag->Drop() ? Right(1) : 0; }

    CImageDrag* m_pDrag { nullptr };
};
STUDIO_QUESTION(1003, CTM1003);

StepBuilder& Builder()
{
    static StepBuilder builder;
    return builder;
}

class CTM1010 : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        BuildCalls().push_back(n);
        if (Builder())
            Builder()(*this, n);
    }
};
STUDIO_QUESTION(1010, CTM1010);

mkcourse::NamedFile Screen(int n)
{
    return { std::to_string(n) + ".jpg", mkcourse::ScreenPicture(800, 600, 0x3A6EA5 + std::uint32_t(n) * 0x0A0A) };
}

} // namespace

namespace enginetest {

void SetStepBuilder(StepBuilder builder)
{
    Builder() = std::move(builder);
    BuildCalls().clear();
}

std::vector<int>& BuildCalls()
{
    static std::vector<int> calls;
    return calls;
}

mkcourse::QuestionSource TestQuestionSource(int id)
{
    mkcourse::QuestionSource source;
    switch (id) {
    case 1001:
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
    case 1002:
        source.steps = {
            { .background = "1.jpg", .lines = { "(0,0,255),选择“大”", "(0,0,255),选中“保留”" } },
            { .background = "2.jpg", .lines = { "(0,0,255),拖动滚动条" } },
            { .background = "3.jpg", .lines = { "(0,0,255),把音量调到最大" } },
            { .background = "4.jpg" },
        };
        source.images = { Screen(1), Screen(2), Screen(3), Screen(4) };
        break;
    case 1003:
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
