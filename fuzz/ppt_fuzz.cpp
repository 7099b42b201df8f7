// libFuzzer target for the presentation reader: the input is the offset of the current user edit (four
// bytes, little-endian) followed by a "PowerPoint Document" stream. Every slide and master is read through
// the object model the checkers use: page setup, backgrounds, transitions, shapes with their texts, fonts,
// WordArt and actions, and the effects of the main sequence.

#include "checkers/office/ppt_model.h"

#include <cstdint>
#include <span>
#include <vector>

namespace {

using namespace office::powerpoint;

void ReadShape(const Shape& shape)
{
    shape.Name();
    shape.Height();
    shape.Left();
    shape.AutoShapeType();
    shape.LockAspectRatio();
    shape.ActionSettings().Item(1).Hyperlink().SubAddress();
    if (shape.HasTextFrame()) {
        TextRange text = shape.TextFrame().TextRange();
        text.Text();
        text.Font().NameFarEast();
        text.Font().Size();
        text.ActionSettings().Item(1).Action();
    } else {
        try {
            shape.TextEffect().Text();
        } catch (const AutomationError&) {
        }
    }
}

void ReadSlide(const Slide& slide)
{
    slide.Background().Fill().PresetTexture();
    slide.FollowMasterBackground();
    SlideShowTransition transition = slide.SlideShowTransition();
    transition.EntryEffect();
    transition.SoundEffect()->Name();
    for (int i = 1; i <= slide.Shapes().Count(); ++i)
        ReadShape(slide.Shapes().Item(i));
    Sequence sequence = slide.TimeLine().MainSequence();
    for (int j = 1; j <= sequence.Count(); ++j) {
        Effect effect = sequence.Item(j);
        effect.DisplayName();
        effect.EffectParameters().Direction();
        effect.Timing().TriggerDelayTime();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    // a current user record pointing at the given edit
    std::vector<std::uint8_t> currentUser(16, 0);
    currentUser.insert(currentUser.end(), data, data + 4);
    try {
        auto document = std::make_shared<const office::ppt::Document>(
            office::ppt::ReadPresentation(std::span(data + 4, size - 4), currentUser));
        Presentation presentation(document);
        presentation.PageSetup().SlideSize();
        try {
            presentation.TitleMaster().Background().Fill().GradientStyle();
        } catch (const AutomationError&) {
        }
        for (int n = 1; n <= presentation.Slides().Count(); ++n)
            ReadSlide(presentation.Slides().Item(n));
    } catch (const office::ppt::FormatError&) {
    }
    return 0;
}
