// The presentation checks.

#include "checkers/families.h"
#include "checkers/ppt_checks_frame.h"

using namespace ppt_checks;

namespace {

// The predicate keeps the pointer, not a copy of the text, so expected must outlive it, as the
// literals passed here do. The whole text must match: "隶书" passes for "隶书" and fails for a longer
// name that merely starts with it.
auto Equals(const char* expected)
{
    // Comparing a std::string with the pointer compares characters, case included.
    return [expected](const std::string& text) { return text == expected; };
}

// The looser partner of Equals, for values that carry more than the part asked for: a font named
// "楷体_GB2312" passes a test for "楷体". It keeps the bare pointer in the same way.
auto ContainsText(const char* part)
{
    return [part](const std::string& text) { return Contains(text, part); };
}

// --- ppt2003_01 ---------------------------------------------------------------------------------------

int CheckPpt3001(CString root)
{
    // The frame makes item 300101 with its 3 points, which arrives as check.first; the body makes
    // the others in order. Each AddCheckPoint comes before its slide is read, so if slide 4 is
    // missing, item 300105 already exists but its Decide is not reached, and 300106 is never made.
    return RunCheck(root, { "\\ppt2003_01", "\\小学生文明礼仪.ppt", 300101, 3 }, [](Check& check) {
        // only shapes with a text frame are read: a picture on the slide is no error
        bool textBox = SomeShape(check.slides.Item(1), [](const Shape& shape) {
            if (!IsSet(shape.HasTextFrame()))
                return false;
            TextRange text = shape.TextFrame().TextRange();
            // The two phrases are searched for separately, so the number of spaces between them
            // doesn't matter. Both must sit in the same shape, whose font is then tested.
            return Contains(text.Text(), "讲文明") && Contains(text.Text(), "树新风")
                && FontTest(text.Font(), ContainsText("楷体"), 48, true);
        });
        Decide(check.first, textBox, "按要求插入文本框“讲文明  树新风”", "未按要求插入文本框“讲文明  树新风”");

        CCheckPoint* animation = AddCheckPoint(300102, 3);
        bool blinds = SomeEffect(check.slides.Item(1), [](const Effect& effect) {
            // The three conditions are put to one effect at a time; values spread over several
            // effects don't add up to a pass.
            return effect.EffectType() == 3 && effect.EffectInformation().TextUnitEffect() == 0
                && effect.EffectParameters().Direction() == 16;
        });
        Decide(animation, blinds, "按要求设置自定义动画", "未按要求设置自定义动画");

        CCheckPoint* background = AddCheckPoint(300103, 3);
        Decide(background, MasterGradientTest(check, 2, 1), "按要求设置幻灯片背景的填充效果",
            "未按要求设置幻灯片背景的填充效果");

        CCheckPoint* clipArt = AddCheckPoint(300104, 3);
        Slide second = check.slides.Item(2);
        // The effects are walked only for a shape that already passed the type and text frame
        // tests. The inner search recognises its effect by display name, not by the shape being
        // tested. Capturing second by reference is fine because SomeShape runs the test before it
        // returns.
        bool spinning = SomeShape(second, [&](const Shape& shape) {
            return shape.AutoShapeType() == -2 && !IsSet(shape.HasTextFrame())
                && SomeEffect(second, [](const Effect& effect) {
                       return Contains(effect.DisplayName(), "j0293238") && effect.EffectType() == 61;
                   });
        });
        Decide(clipArt, spinning, "按要求插入剪贴画", "未按要求插入剪贴画");

        CCheckPoint* picture = AddCheckPoint(300105, 3);
        bool named = SomeShape(check.slides.Item(4), [](const Shape& shape) {
            return shape.AutoShapeType() == -2 && !IsSet(shape.HasTextFrame()) && Contains(shape.Name(), "Picture");
        });
        Decide(picture, named, "按要求插入剪贴画", "未按要求插入剪贴画");

        CCheckPoint* copy = AddCheckPoint(300106, 3);
        bool copied = SomeShape(check.slides.Item(5), [](const Shape& shape) {
            // The text frame flag is tested first so that TextFrame() is read only on shapes that
            // have one. The copy is recognised by this sentence on slide 5; slide 4 itself is not
            // compared.
            return IsSet(shape.HasTextFrame())
                && Contains(shape.TextFrame().TextRange().Text(),
                    "第一课：交谈礼仪：交谈在一个人的学习，生活中是必不可少的。懂得交谈礼仪更好地沟通，增进友谊。");
        });
        Decide(copy, copied, "按要求插入第四张幻灯片的副本", "未按要求插入第四张幻灯片的副本");
    });
}

// --- ppt2003_02 ---------------------------------------------------------------------------------------

int CheckPpt3002(CString root)
{
    return RunCheck(root, { "\\ppt2003_02", "\\环保宣传.ppt", 300201, 3 }, [](Check& check) {
        bool linked = SomeShape(check.slides.Item(1), [](const Shape& shape) {
            // The link is read from the text's own actions, not from the shape's. PowerPoint
            // writes a slide location as id, index and title, and the id differs between files, so
            // only the tail is matched: "259,4,幻灯片 4" contains "4,幻灯片 4".
            return shape.Name() == "Text Box 5"
                && LinkTest(shape.TextFrame().TextRange().ActionSettings(), ContainsText("4,幻灯片 4"));
        });
        Decide(check.first, linked, "按要求为文本框文字设置链接", "未按要求为文本框文字设置链接");

        CCheckPoint* transition = AddCheckPoint(300202, 3);
        Decide(transition, TransitionTest(check.slides.Item(2), 2567, 1, "type.wav"), "按要求设置幻灯片切换方式",
            "未按要求设置幻灯片切换方式");

        CCheckPoint* font = AddCheckPoint(300203, 3);
        bool fashion = SomeShape(check.slides.Item(2), [](const Shape& shape) {
            if (!IsSet(shape.HasTextFrame()))
                return false;
            TextRange text = shape.TextFrame().TextRange();
            return Contains(text.Text(), "环保时装") && FontTest(text.Font(), Equals("隶书"), 48, true);
        });
        Decide(font, fashion, "按要求设置“环保时装”字体", "未按要求设置“环保时装”字体");

        CCheckPoint* texture = AddCheckPoint(300204, 3);
        Slide fourth = check.slides.Item(4);
        // The texture counts only when the slide has stopped following the master's background,
        // while the master's shapes must still be shown.
        bool newsprint = fourth.Background().Fill().PresetTexture() == 13 && !IsSet(fourth.FollowMasterBackground())
            && IsSet(fourth.DisplayMasterShapes());
        Decide(texture, newsprint, "按要求设置第四张幻灯片纹理背景", "未按要求设置第四张幻灯片纹理背景");

        CCheckPoint* wordArt = AddCheckPoint(300205, 3);
        // The count is tested before slide 5 is asked for. With four slides the item just fails;
        // without the test the missing slide would raise an error and end the check with the item
        // undecided.
        bool inserted = check.slides.Count() >= 5 && SomeShape(check.slides.Item(5), [](const Shape& shape) {
            // The name is tested first, so TextEffect() is read only from shapes named as WordArt.
            if (!Contains(shape.Name(), "WordArt"))
                return false;
            TextEffectFormat effect = shape.TextEffect();
            return Contains(effect.Text(), "环保") && Contains(effect.FontName(), "宋体") && !IsSet(effect.FontBold())
                && Truncated(effect.FontSize()) == 36;
        });
        Decide(wordArt, inserted, "按要求插入幻灯片和艺术字", "未按要求插入幻灯片和艺术字");
    });
}

// --- ppt2003_03 ---------------------------------------------------------------------------------------

int CheckPpt3003(CString root)
{
    return RunCheck(root, { "\\ppt2003_03", "\\消防知识讲座.ppt", 300301, 2 }, [](Check& check) {
        PageSetup page = check.presentation.PageSetup();
        // The notes orientation must match as well as the slide orientation and size; one
        // differing value fails the item.
        bool letter = page.SlideSize() == 2 && page.SlideOrientation() == 2 && page.NotesOrientation() == 2;
        Decide(check.first, letter, "按要求设置幻灯片的大小设置成Letter纸张，幻灯片的页面方向为纵向",
            "未按要求设置幻灯片的大小设置成Letter纸张，幻灯片的页面方向为纵向");

        CCheckPoint* textBox = AddCheckPoint(300302, 3);
        bool headings = SomeShape(check.slides.Item(2), [](const Shape& shape) {
            if (!IsSet(shape.HasTextFrame()))
                return false;
            TextRange text = shape.TextFrame().TextRange();
            // All three headings must stand in one text frame; spread over several boxes they
            // fail. The order in which they appear is not tested.
            return Contains(text.Text(), "一、火灾燃烧的基本原理")
                && Contains(text.Text(), "二、火灾事故的预防与常见灭火器使用")
                && Contains(text.Text(), "三、灭火与火灾人身自救") && Truncated(text.Font().Size()) == 40;
        });
        Decide(textBox, headings, "按要求在第二张幻灯片插入文本框", "未按要求在第二张幻灯片插入文本框");

        CCheckPoint* picture = AddCheckPoint(300303, 2);
        bool sized = SomeShape(check.slides.Item(3), [](const Shape& shape) {
            // Exact comparison of floats works here because both sizes are multiples of 1/8 and so
            // have an exact binary form. A size that is off by even 1/8 point fails.
            return shape.Height() == 198.375f && shape.Width() == 283.375f && !IsSet(shape.LockAspectRatio());
        });
        Decide(picture, sized, "按要求在第三张幻灯片插入图片", "未按要求在第三张幻灯片插入图片");

        CCheckPoint* background = AddCheckPoint(300304, 2);
        Decide(background, MasterGradientTest(check, 5, 8), "按要求设置幻灯片背景的填充效果",
            "未按要求设置幻灯片背景的填充效果");

        CCheckPoint* button = AddCheckPoint(300305, 3);
        // Every shape on the slide is asked for its first action setting, with no test of name or
        // text, and either of two actions is accepted.
        bool back = SomeShape(check.slides.Item(8), [](const Shape& shape) {
            int action = shape.ActionSettings().Item(1).Action();
            return action == 2 || action == 7;
        });
        Decide(button, back, "按要求添加动作按钮", "未按要求添加动作按钮");

        // the text box and the WordArt are looked for each on its own, whichever comes first
        CCheckPoint* closing = AddCheckPoint(300306, 3);
        Slide tenth = check.slides.Item(10);
        bool text = SomeShape(tenth, [](const Shape& shape) {
            if (!IsSet(shape.HasTextFrame()))
                return false;
            TextRange range = shape.TextFrame().TextRange();
            return Contains(range.Text(), "演讲结束") && range.Font().NameFarEast() == "华文行楷";
        });
        bool wordArt = SomeShape(tenth, [](const Shape& shape) {
            // WordArt must have no text frame here, while the search above demands one. One shape
            // can therefore never satisfy both, and the slide needs two.
            if (IsSet(shape.HasTextFrame()) || !Contains(shape.Name(), "WordArt"))
                return false;
            TextEffectFormat effect = shape.TextEffect();
            return Contains(effect.Text(), "谢谢！") && effect.FontName() == "隶书" && effect.PresetShape() == 1
                && Truncated(effect.FontSize()) == 48;
        });
        Decide(closing, text && wordArt, "按要求插入文本框和艺术字", "未按要求插入文本框和艺术字");
    });
}

// --- ppt2003_04 ---------------------------------------------------------------------------------------

int CheckPpt3004(CString root)
{
    return RunCheck(root, { "\\ppt2003_04", "\\父母如何与孩子沟通.ppt", 300401, 3 }, [](Check& check) {
        bool title = SomeShape(check.slides.Item(1), [](const Shape& shape) {
            if (!IsSet(shape.HasTextFrame()))
                return false;
            TextRange text = shape.TextFrame().TextRange();
            // The false leaves bold out of the test, so a bold title and a plain one both pass.
            return Contains(text.Text(), "父母与孩子") && FontTest(text.Font(), Equals("幼圆"), 60, false);
        });
        Decide(check.first, title, "按要求插入幻灯片并设置标题", "未按要求插入幻灯片并设置标题");

        CCheckPoint* picture = AddCheckPoint(300402, 3);
        bool placed = SomeShape(check.slides.Item(3), [](const Shape& shape) {
            // Two widths one 1/8 step apart are accepted, while height and position must match
            // exactly. All the values are multiples of 1/8, so the float comparisons are exact.
            return !IsSet(shape.HasTextFrame()) && shape.Height() == 85.0f
                && (shape.Width() == 67.5f || shape.Width() == 67.625f) && shape.Left() == 453.375f
                && shape.Top() == 396.625f && IsSet(shape.LockAspectRatio());
        });
        Decide(picture, placed, "按要求在第三张幻灯片插入图片", "未按要求在第三张幻灯片插入图片");

        CCheckPoint* transition = AddCheckPoint(300403, 3);
        // Starts true and is cleared by the first slide that fails, which also stops the loop, so
        // one slide without the transition fails the item.
        bool everySlide = true;
        for (int n = 1; n <= check.slides.Count() && everySlide; ++n)
            everySlide = TransitionTest(check.slides.Item(n), 3073, 2, "chimes.wav");
        Decide(transition, everySlide, "按要求设置幻灯片切换方式", "未按要求设置幻灯片切换方式");

        CCheckPoint* background = AddCheckPoint(300404, 3);
        // With kAnyStyle the gradient's style is not compared; its colour type and preset 9 still
        // are.
        Decide(background, MasterGradientTest(check, kAnyStyle, 9), "按要求设置幻灯片背景的填充效果",
            "未按要求设置幻灯片背景的填充效果");

        CCheckPoint* animation = AddCheckPoint(300405, 3);
        Sequence sequence = check.slides.Item(4).TimeLine().MainSequence();
        // An empty sequence must fail, and the loop alone would let it pass. Unlike SomeEffect,
        // which needs one match, this asks every effect on the slide to meet all the conditions.
        bool flying = sequence.Count() > 0;
        for (int j = 1; j <= sequence.Count() && flying; ++j) {
            Effect effect = sequence.Item(j);
            flying = effect.EffectType() == 2 && effect.EffectInformation().TextUnitEffect() == 0
                && effect.EffectParameters().Direction() == 4 && effect.Timing().TriggerType() == 1;
        }
        Decide(animation, flying, "按要求设置自定义动画", "未按要求设置自定义动画");
    });
}

// --- ppt2003_05 ---------------------------------------------------------------------------------------

int CheckPpt3005(CString root)
{
    return RunCheck(root, { "\\ppt2003_05", "\\课程目标.ppt", 300501, 4 }, [](Check& check) {
        bool picture = SomeShape(check.slides.Item(5), [](const Shape& shape) {
            return !IsSet(shape.HasTextFrame()) && shape.Height() == 292.5f && shape.Width() == 487.5f;
        });
        Decide(check.first, picture, "按要求插入幻灯片和图片", "未按要求插入幻灯片和图片");

        CCheckPoint* texture = AddCheckPoint(300502, 3);
        Slide second = check.slides.Item(2);
        // Only the texture and the slide's own background count here; whether the master's shapes
        // are shown is not asked.
        bool bouquet = second.Background().Fill().PresetTexture() == 20 && !IsSet(second.FollowMasterBackground());
        Decide(texture, bouquet, "按要求设置第二张幻灯片纹理背景", "未按要求设置第二张幻灯片纹理背景");

        CCheckPoint* animation = AddCheckPoint(300503, 4);
        Sequence sequence = check.slides.Item(3).TimeLine().MainSequence();
        bool effects = false;
        // Effects are taken by position, so their order in the sequence matters and any after the
        // second are ignored. With fewer than two, effects stays false and nothing is read past
        // the end.
        if (sequence.Count() >= 2) {
            Effect first = sequence.Item(1);
            Effect second = sequence.Item(2);
            bool firstKept = first.EffectType() == 15 || first.EffectInformation().TextUnitEffect() == 0
                || first.Timing().TriggerType() == 1;
            bool secondKept = second.EffectType() == 9 || second.EffectInformation().TextUnitEffect() == 0
                || (second.Timing().TriggerType() == 2 && second.Timing().TriggerDelayTime() == 2.0f);
            effects = firstKept && secondKept;
        }
        Decide(animation, effects, "按要求设置自定义动画", "未按要求设置自定义动画");

        CCheckPoint* button = AddCheckPoint(300504, 4);
        bool next = SomeShape(check.slides.Item(5), [](const Shape& shape) {
            // The caption must be exactly "下一张", with no extra space or line break. The link is
            // taken from the shape's actions, not from its text, and its location must match as a
            // whole.
            return IsSet(shape.HasTextFrame()) && shape.TextFrame().TextRange().Text() == "下一张"
                && LinkTest(shape.ActionSettings(), Equals("-1,-1,NEXT"));
        });
        Decide(button, next, "按要求添加动作按钮", "未按要求添加动作按钮");
    });
}

// Pairs each checker's number with its function. A new checker needs a row here, since this table
// is all that PptCheckers hands out.
const CheckerEntry kCheckers[] = {
    { 3001, CheckPpt3001 },
    { 3002, CheckPpt3002 },
    { 3003, CheckPpt3003 },
    { 3004, CheckPpt3004 },
    { 3005, CheckPpt3005 },
};

} // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const CheckerEntry> PptCheckers() { return kCheckers; }
