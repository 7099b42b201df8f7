#pragma once
// What the stored records of a presentation mean as the presentation program reports them through its
// object model: sizes and positions in points, default shape names, shape kinds, the font of a text,
// WordArt, click actions and hyperlinks, fills (gradient presets, styles, textures), page setup, slide
// transitions and the effects of the main animation sequence. Every such interpretation lives here, and
// so does each allowance for files another presentation program wrote.

#include "checkers/office/ppt_presentation.h"

#include <string>
#include <vector>

namespace office::ppt {

// Constants of the presentation program's object model.
inline constexpr int kTrue = -1; // tri-state flags
inline constexpr int kFalse = 0;
inline constexpr int kMixed = -2;

float Points(std::int32_t masterUnits);

// Page setup: PpSlideSizeType and the two MsoOrientation values.
int SlideSize(const Document& document);
int SlideOrientation(const Document& document);
int NotesOrientation(const Document& document);

// The title master, or where the file has none (another program writes a single master), the slide
// master; nullptr without masters.
const Slide* TitleMaster(const Document& document);

bool FollowMasterBackground(const Slide& slide);
bool DisplayMasterShapes(const Slide& slide);

// Shapes.
std::string ShapeName(const Shape& shape);
int AutoShapeType(const Shape& shape);
bool HasTextFrame(const Shape& shape);
bool LockAspectRatio(const Shape& shape);
bool IsWordArt(const Shape& shape);
struct Box {
    float left, top, width, height;
};
Box ShapeBox(const Shape& shape);

// The font of a shape's whole text: one value where every character that is not a paragraph mark agrees,
// else the mixed value (kMixed, an empty name, 0 for the size).
struct FontValues {
    std::string nameFarEast;
    float size;
    int bold;
};
FontValues TextFont(const Document& document, const Shape& shape);

struct TextEffectValues {
    std::string text, fontName;
    float fontSize;
    int fontBold;
    int presetShape;
};
TextEffectValues TextEffect(const Shape& shape);

// A click action: PpActionType and its hyperlink's address and location.
struct ActionValues {
    int action;
    std::string address, subAddress;
};
ActionValues Action(const Document& document, const std::optional<Interaction>& interaction);

// A fill: MsoGradientColorType, MsoGradientStyle, MsoPresetGradientType, MsoPresetTexture.
struct FillValues {
    int gradientColorType;
    int gradientStyle;
    int presetGradientType;
    int presetTexture;
};
FillValues Fill(const Properties& properties);
FillValues Fill(const std::optional<Shape>& background);

// A slide transition: PpEntryEffect, PpTransitionSpeed, AdvanceOnClick and the sound's name.
struct TransitionValues {
    int entryEffect;
    int speed;
    int advanceOnClick;
    std::string soundName;
};
TransitionValues SlideTransition(const Document& document, const Slide& slide);

// The effects of a slide's main animation sequence, in their order.
struct EffectValues {
    int effectType; // MsoAnimEffect
    int direction; // MsoAnimDirection
    int textUnitEffect; // MsoAnimTextUnitEffect
    int triggerType; // MsoAnimTriggerType
    float triggerDelayTime; // seconds
    std::string displayName;
};
std::vector<EffectValues> MainSequence(const Slide& slide);

} // namespace office::ppt
