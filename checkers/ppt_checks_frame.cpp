/*
 * Opens a presentation through automation, hands it to a checker's body and closes it afterwards,
 * and supplies the tests the bodies are built from. Automation errors are not handled in the
 * tests: they rise through the body to RunCheck, which reports them. Slides, shapes and effects
 * are counted from 1.
 */
#include "checkers/ppt_checks_frame.h"

#include "checkers/checker.h"
#include "platform/base/files.h"
#include "platform/base/path.h"

#include <cmath>
#include <optional>

namespace ppt_checks {

int RunCheck(const CString& answerRoot, const Frame& frame, const std::function<void(Check&)>& body)
{
    auto start = StartAnswerFileCheck(
        answerRoot, frame.folder, frame.file, frame.firstItem, frame.firstPoints, "未检测到答案文件");
    if (!start)
        return 0;
    Application application;
    // Declared outside the first try so that the presentation outlives it and the second block can
    // use it.
    std::optional<Presentation> opened;
    try {
        opened = application.Presentations().Open(start->path, 0, 0, 0);
    } catch (const AutomationError& error) {
        TellCheckProblem(error.what());
        return 0;
    }
    try {
        Presentation& presentation = *opened;
        Check check { presentation, presentation.Slides(), start->first };
        body(check);
        presentation.Close();
        application.Quit();
    } catch (const AutomationError& error) {
        // An error without a message gets a fixed text, so the box is not blank.
        TellCheckProblem(*error.what() ? error.what() : "无法获取错误信息。");
    }
    return 0;
}

void Decide(CCheckPoint* point, bool passed, const char* passText, const char* failText)
{
    if (passed)
        PassCheckPoint(point, passText);
    else
        FailCheckPoint(point, failText);
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool IsSet(int triState) { return triState != 0; }

// Cuts towards zero instead of rounding: 48.5 gives 48 and 47.9 gives 47.
int Truncated(float value) { return int(std::trunc(value)); }

bool SomeShape(const Slide& slide, const std::function<bool(const Shape&)>& test)
{
    // The walk goes on after a match, so an error raised by a later shape still ends the check.
    bool found = false;
    for (int i = 1; i <= slide.Shapes().Count(); ++i) {
        if (test(slide.Shapes().Item(i)))
            found = true;
    }
    return found;
}

bool SomeEffect(const Slide& slide, const std::function<bool(const Effect&)>& test)
{
    Sequence sequence = slide.TimeLine().MainSequence();
    bool found = false;
    for (int j = 1; j <= sequence.Count(); ++j) {
        if (test(sequence.Item(j)))
            found = true;
    }
    return found;
}

bool FontTest(const Font& font, const std::function<bool(const std::string&)>& nameTest, int size, bool boldRequired)
{
    return nameTest(font.NameFarEast()) && (!boldRequired || IsSet(font.Bold())) && Truncated(font.Size()) == size;
}

bool MasterGradientTest(const Check& check, int style, int preset)
{
    FillFormat fill = check.presentation.TitleMaster().Background().Fill();
    bool gradient = fill.GradientColorType() == 3 && fill.PresetGradientType() == preset
        && (style == kAnyStyle || fill.GradientStyle() == style);
    if (!gradient)
        return false;
    // The last slide is exempt: of five slides, 1 to 4 are tested, and a single slide is not
    // tested at all.
    for (int n = 1; n <= check.slides.Count() - 1; ++n) {
        Slide slide = check.slides.Item(n);
        if (!IsSet(slide.FollowMasterBackground()) || IsSet(slide.DisplayMasterShapes()))
            return false;
    }
    return true;
}

bool TransitionTest(const Slide& slide, int entryEffect, int speed, const char* sound)
{
    SlideShowTransition transition = slide.SlideShowTransition();
    // Stays empty when the transition has no sound, which then fails against a named one.
    std::string soundName;
    if (auto effect = transition.SoundEffect())
        soundName = effect->Name();
    return transition.EntryEffect() == entryEffect && transition.Speed() == speed && IsSet(transition.AdvanceOnClick())
        && soundName == sound;
}

bool LinkTest(const ActionSettings& actions, const std::function<bool(const std::string&)>& locationTest)
{
    Hyperlink link = actions.Item(1).Hyperlink();
    // An empty address means the link stays inside the presentation; the sub-address then says
    // where.
    return link.Address().empty() && locationTest(link.SubAddress());
}

} // namespace ppt_checks
