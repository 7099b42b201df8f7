#include "tests/engine/question_harness.h"
#include "tests/engine/test_questions.h"

#include "engine/image_drag.h"
#include "engine/question_kit.h"
#include "state/settings.h"

using namespace enginetest;

namespace {

TEST(QuestionKit, ABoxHoldsBothOfItsBounds)
{
    const Box box { 13, 86, 62, 129 };
    struct Case {
        POINT pt;
        bool inside;
    };
    const Case cases[] = {
        { { 13, 86 }, true },
        { { 62, 129 }, true },
        { { 40, 100 }, true },
        { { 12, 100 }, false },
        { { 63, 100 }, false },
        { { 40, 85 }, false },
        { { 40, 130 }, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(InBox(c.pt, box), c.inside) << c.pt.x << "," << c.pt.y;

    EXPECT_TRUE(Near(POINT { 80, 120 }, POINT { 100, 100 }, 20));
    EXPECT_FALSE(Near(POINT { 79, 100 }, POINT { 100, 100 }, 20));
    EXPECT_FALSE(Near(POINT { 100, 121 }, POINT { 100, 100 }, 20));
}

class KitTest : public QuestionTest {
protected:
    CEditEx* OpenWithEdit(const char* text)
    {
        static CEditEx* edit;
        static std::string preset;
        preset = text;
        SetStepBuilder([](CFrameMgr& q, int n) {
            if (n == 1)
                edit = Edit(q.StepFrame(1), { 10, 10, 300, 30 }, { .text = preset.c_str() });
        });
        Install(kScriptedQuestion, Screens({ {}, {} }));
        EXPECT_TRUE(Open(kScriptedQuestion));
        return edit;
    }
};

TEST_F(KitTest, TypedTextIsComparedWholeAfterFoldingOnlyAsciiLetters)
{
    struct Case {
        const char* typed;
        Fold fold;
        std::initializer_list<const char*> variants;
        bool right;
    };
    const Case cases[] = {
        { "MyTest.TXT", Fold::Exact, { "MyTest.TXT" }, true },
        { "MyTest.TXT", Fold::Exact, { "mytest.txt" }, false },
        { "MyTest.TXT", Fold::Lower, { "mytest.txt" }, true },
        { "MyTest.TXT", Fold::Upper, { "MYTEST.TXT" }, true },
        { "C:\\考试\\Ab.doc", Fold::Upper, { "C:\\考试\\AB.DOC" }, true },
        { "mytest.txt ", Fold::Lower, { "mytest.txt" }, false },
        { "b", Fold::Exact, { "a", "b" }, true },
        { "", Fold::Exact, { "a" }, false },
    };
    for (const Case& c : cases) {
        CEditEx* edit = OpenWithEdit(c.typed);
        ASSERT_TRUE(edit);
        EXPECT_EQ(TextIs(edit, c.fold, c.variants), c.right) << c.typed;
        Close();
    }
    EXPECT_FALSE(TextIs(nullptr, Fold::Exact, { "" }));
}

TEST_F(KitTest, TheResultsRecordTheMethodOfTheCurrentStepBeforeTheyMove)
{
    Install(kScriptedQuestion, Screens({ { "(0,0,255),a", "(0,0,255),b" }, { "(0,0,255),c" }, { "(0,0,255),d" }, {} }));
    ASSERT_TRUE(Open(kScriptedQuestion));
    struct Case {
        std::function<int()> act;
        int step;
        const char* done;
    };
    const Case cases[] = {
        { [] { return Right(2); }, 2, "1.2" },
        { [] { return GoTo(1); }, 1, "1.2" },
        { [] { return RightTo(1, 3); }, 3, "1.1 1.2" },
        { [] { return Pass(); }, 4, "1.1 1.2" },
        { [] { return Right(1); }, 4, "1.1 1.2" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.act(), 0);
        EXPECT_EQ(Step(), c.step);
        EXPECT_EQ(MethodsDone(), c.done);
    }
}

TEST_F(KitTest, ADragStartsInItsSourceAndIsAcceptedInItsTargetAsTheStrictSettingAllows)
{
    static std::vector<std::string> log;
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        static CImageDrag* drag;
        drag = new CImageDrag({ .source = { 100, 100, 150, 150 },
            .target = { 500, 300, 600, 400 },
            .imageSize = { 32, 32 },
            .strictSetting = true });
        q.StepFrame(1)->m_pfnStepLDown = [](CWnd*) { return log.push_back(drag->Press() ? "start" : "none"), 0; };
        q.StepFrame(1)->m_pfnStepMove = [](CWnd*) { return drag->Move(), 0; };
        q.StepFrame(1)->m_pfnStepLUp = [](CWnd*) { return log.push_back(drag->Drop() ? "accept" : "refuse"), 0; };
    });
    mkcourse::QuestionSource source = Screens({ { "(0,0,255),拖动" }, {} });
    source.images.push_back({ "bk_drag.jpg", mkcourse::ButtonPicture(32, 32, 0x808080) });
    Install(kScriptedQuestion, source);
    struct Case {
        int strict;
        POINT from;
        POINT to;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        { 0, { 120, 120 }, { 550, 350 }, { "start", "accept" } },
        { 0, { 120, 120 }, { 700, 350 }, { "start", "refuse" } },
        { 0, { 300, 120 }, { 550, 350 }, { "none", "refuse" } },
        { 1, { 120, 120 }, { 700, 350 }, { "start", "accept" } },
        { 1, { 300, 120 }, { 550, 350 }, { "none", "refuse" } },
        { 2, { 300, 120 }, { 700, 350 }, { "start", "accept" } },
    };
    int savedStrict = g_strict;
    for (const Case& c : cases) {
        g_strict = c.strict;
        ASSERT_TRUE(Open(kScriptedQuestion));
        log.clear();
        DragFromTo(c.from, c.to);
        EXPECT_EQ(log, c.log) << "Strict " << c.strict << " from " << c.from.x;
        EXPECT_EQ(::GetCapture(), nullptr);
        Close();
    }
    g_strict = savedStrict;
}

TEST_F(KitTest, ADragShowsTheCrossOverItsBoxesAndCarriesTheDemonstrationsButton)
{
    static CImageDrag* drag;
    SetStepBuilder([](CFrameMgr& q, int n) {
        if (n != 1)
            return;
        drag = new CImageDrag(
            { .source = { 100, 100, 150, 150 }, .target = { 500, 300, 600, 400 }, .withImage = false });
        q.StepFrame(1)->m_pfnStepLDown = [](CWnd*) { return drag->Press(), 0; };
        q.StepFrame(1)->m_pfnStepMove = [](CWnd*) { return drag->Move(), 0; };
    });
    Install(kScriptedQuestion, Screens({ {}, {} }));
    ASSERT_TRUE(Open(kScriptedQuestion, { .demo = true }));
    HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    HCURSOR cross = ::LoadCursor(nullptr, IDC_CROSS);
    struct Case {
        POINT at;
        HCURSOR cursor;
    };
    const Case moves[] = { { { 300, 300 }, arrow }, { { 120, 120 }, cross }, { { 130, 130 }, cross },
        { { 550, 350 }, cross }, { { 700, 10 }, arrow } };
    for (const Case& c : moves) {
        g_ptDemoCursor = At(c.at.x, c.at.y);
        MoveTo(c.at.x, c.at.y);
        EXPECT_EQ(::GetCursor(), c.cursor) << c.at.x;
    }
    g_ptDemoCursor = At(120, 120);
    host.Click(At(120, 120));
    EXPECT_TRUE(drag->m_bDragging);
    EXPECT_EQ(g_demoMouseKeys.load(), int(MK_LBUTTON));
    EXPECT_EQ(drag->Drop(), false);
    EXPECT_EQ(g_demoMouseKeys.load(), 0);
}

TEST_F(KitTest, AKeyboardHookGoesWithItsQuestion)
{
    static std::vector<int> keys;
    keys.clear();
    static CKeyHook* hook;
    SetStepBuilder([](CFrameMgr&, int n) {
        if (n == 1)
            hook = InstallKeyHook([](int code, WPARAM key, LPARAM lParam) {
                LRESULT next = ::CallNextHookEx(nullptr, code, key, lParam);
                if (code == HC_ACTION && !(lParam & 0x80000000))
                    keys.push_back(int(key));
                return next;
            });
    });
    Install(kScriptedQuestion, Screens({ {}, {} }));
    ASSERT_TRUE(Open(kScriptedQuestion));
    Key(VK_SNAPSHOT);
    EXPECT_EQ(keys, std::vector<int> { VK_SNAPSHOT });
    hook->Remove();
    Key(VK_SNAPSHOT);
    EXPECT_EQ(keys.size(), 1u);
    Close();

    ASSERT_TRUE(Open(kScriptedQuestion));
    Close(); // the question ends with its hook still in
    Key(VK_SNAPSHOT);
    EXPECT_EQ(keys.size(), 1u);
}

} // namespace
