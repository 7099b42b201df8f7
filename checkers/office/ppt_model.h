/*
 * Wraps a presentation's records in small read-only objects, walked from Application down to
 * single values. Presentations::Open makes the Presentation, and the slides, shapes, text frames
 * and page setup reached from it carry its DocumentRef on, the slide and shape objects next to a
 * plain pointer to their record. Objects for fonts, fills, transitions, effects and hyperlinks
 * hold values instead of a pointer. Background, Master and TimeLine hold only a pointer, so some
 * object with a DocumentRef must outlive them. The decoding itself is left to the functions of
 * ppt.
 */
#pragma once
// The presentation program's object model over a presentation read from its file, as far as the answer
// checks use it: the members are named as the program names them (Presentations.Open, Slides.Item(n),
// Shapes.Item(i).Name, SlideShowTransition.EntryEffect, TimeLine.MainSequence.Item(j).EffectType, ...).
// Where the program raises an error (a slide or shape beyond the collection, the text frame of a shape
// that has none, a file it cannot open), AutomationError is thrown.

#include "checkers/office/ppt_semantics.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace office::powerpoint {

namespace ppt = office::ppt;

// A type of its own, so that an error of the object model can be caught apart from other runtime
// errors. The inherited constructors take the message.
class AutomationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What every object holds: the presentation's records, kept alive as long as any object of it.
using DocumentRef = std::shared_ptr<const ppt::Document>;

// The target half of an action. It is built from the same ActionValues as the ActionSetting it is
// asked of, so the two agree and no second lookup is made.
class Hyperlink {
public:
    explicit Hyperlink(ppt::ActionValues values)
        : m_values(std::move(values))
    {
    }
    std::string Address() const { return m_values.address; }
    std::string SubAddress() const { return m_values.subAddress; }

private:
    ppt::ActionValues m_values;
};

class ActionSetting {
public:
    explicit ActionSetting(ppt::ActionValues values)
        : m_values(std::move(values))
    {
    }
    int Action() const { return m_values.action; }
    // Inside ActionSetting the member function hides the class of the same name, hence "class" in
    // the return type and the namespace in front of the constructor call. The pattern recurs below
    // wherever a member is named after its type; dropping either part there breaks the build.
    class Hyperlink Hyperlink() const { return powerpoint::Hyperlink(m_values); }

private:
    ppt::ActionValues m_values;
};

// The mouse-click (1) and mouse-over (2) actions of a shape or a text.
class ActionSettings {
public:
    // One class serves both shapes and text: the caller passes the interaction it means, Shape its
    // click and TextRange its textClick. An absent one is handed to ppt::Action as it is.
    ActionSettings(DocumentRef document, std::optional<ppt::Interaction> click)
        : m_document(std::move(document))
        , m_click(std::move(click))
    {
    }
    ActionSetting Item(int index) const;

private:
    DocumentRef m_document;
    std::optional<ppt::Interaction> m_click;
};

class Font {
public:
    explicit Font(ppt::FontValues values)
        : m_values(std::move(values))
    {
    }
    int Bold() const { return m_values.bold; }
    float Size() const { return m_values.size; }
    std::string NameFarEast() const { return m_values.nameFarEast; }

private:
    ppt::FontValues m_values;
};

// Stands for the whole text of a shape, not a part of it. Font likewise gives one answer for the
// entire shape, since ppt::TextFont is handed the shape and no position.
class TextRange {
public:
    TextRange(DocumentRef document, const ppt::Shape& shape)
        : m_document(std::move(document))
        , m_shape(&shape)
    {
    }
    std::string Text() const { return m_shape->text; }
    class ActionSettings ActionSettings() const { return { m_document, m_shape->textClick }; }
    class Font Font() const { return powerpoint::Font(ppt::TextFont(*m_document, *m_shape)); }

private:
    DocumentRef m_document;
    const ppt::Shape* m_shape;
};

// Adds no data of its own and only leads from a shape to its text. Shape::TextFrame checks that
// the shape has a text frame before it makes one.
class TextFrame {
public:
    TextFrame(DocumentRef document, const ppt::Shape& shape)
        : m_document(std::move(document))
        , m_shape(&shape)
    {
    }
    class TextRange TextRange() const { return { m_document, *m_shape }; }

private:
    DocumentRef m_document;
    const ppt::Shape* m_shape;
};

class TextEffectFormat {
public:
    explicit TextEffectFormat(ppt::TextEffectValues values)
        : m_values(std::move(values))
    {
    }
    std::string Text() const { return m_values.text; }
    std::string FontName() const { return m_values.fontName; }
    float FontSize() const { return m_values.fontSize; }
    int FontBold() const { return m_values.fontBold; }
    int PresetShape() const { return m_values.presetShape; }

private:
    ppt::TextEffectValues m_values;
};

// The shape passed in must lie inside the given document. Only its address is kept, which stays
// good because the document is constant and m_document keeps it alive, even after the Slide or
// Shapes it came from is gone.
class Shape {
public:
    Shape(DocumentRef document, const ppt::Shape& shape)
        : m_document(std::move(document))
        , m_shape(&shape)
    {
    }
    // Each of these four works out the box again and takes one side from it; nothing is cached.
    float Height() const { return ppt::ShapeBox(*m_shape).height; }
    float Width() const { return ppt::ShapeBox(*m_shape).width; }
    float Left() const { return ppt::ShapeBox(*m_shape).left; }
    float Top() const { return ppt::ShapeBox(*m_shape).top; }
    int AutoShapeType() const { return ppt::AutoShapeType(*m_shape); }
    // Yes-or-no answers leave the model as the integers ppt::kTrue and ppt::kFalse, so callers
    // should compare with those and not with a C++ bool.
    int LockAspectRatio() const { return ppt::LockAspectRatio(*m_shape) ? ppt::kTrue : ppt::kFalse; }
    int HasTextFrame() const { return ppt::HasTextFrame(*m_shape) ? ppt::kTrue : ppt::kFalse; }
    std::string Name() const { return ppt::ShapeName(*m_shape); }
    // WordArt's properties; raises for a shape that is not WordArt
    TextEffectFormat TextEffect() const;
    // raises for a shape without a text frame
    class TextFrame TextFrame() const;
    class ActionSettings ActionSettings() const { return { m_document, m_shape->click }; }

private:
    DocumentRef m_document;
    const ppt::Shape* m_shape;
};

// Count is also the last valid index, so a loop runs from 1 up to and including Count; 0 raises an
// error.
class Shapes {
public:
    Shapes(DocumentRef document, const ppt::Slide& slide)
        : m_document(std::move(document))
        , m_slide(&slide)
    {
    }
    int Count() const { return int(m_slide->shapes.size()); }
    Shape Item(int index) const; // from 1

private:
    DocumentRef m_document;
    const ppt::Slide* m_slide;
};

class FillFormat {
public:
    explicit FillFormat(ppt::FillValues values)
        : m_values(values)
    {
    }
    int GradientColorType() const { return m_values.gradientColorType; }
    int GradientStyle() const { return m_values.gradientStyle; }
    int PresetGradientType() const { return m_values.presetGradientType; }
    int PresetTexture() const { return m_values.presetTexture; }

private:
    ppt::FillValues m_values;
};

// A slide's or master's background, a shape range whose fill is the background's.
class Background {
public:
    explicit Background(const ppt::Slide& slide)
        : m_slide(&slide)
    {
    }
    // Only this slide's own background record reaches ppt::Fill. Whether the slide follows its
    // master is a separate question, answered by Slide::FollowMasterBackground.
    FillFormat Fill() const { return FillFormat(ppt::Fill(m_slide->background)); }

private:
    const ppt::Slide* m_slide;
};

// A master is stored as a ppt::Slide as well, which is why Background serves both.
class Master {
public:
    explicit Master(const ppt::Slide& master)
        : m_master(&master)
    {
    }
    class Background Background() const { return powerpoint::Background(*m_master); }

private:
    const ppt::Slide* m_master;
};

class SoundEffect {
public:
    explicit SoundEffect(std::string name)
        : m_name(std::move(name))
    {
    }
    std::string Name() const { return m_name; }

private:
    std::string m_name;
};

class SlideShowTransition {
public:
    explicit SlideShowTransition(ppt::TransitionValues values)
        : m_values(std::move(values))
    {
    }
    int EntryEffect() const { return m_values.entryEffect; }
    int Speed() const { return m_values.speed; }
    int AdvanceOnClick() const { return m_values.advanceOnClick; }
    // never null: a slide without a sound has a sound effect without a name
    std::unique_ptr<class SoundEffect> SoundEffect() const
    {
        // Each call makes a new object that the caller owns. It holds a copy of the name and so
        // may outlive the transition.
        return std::make_unique<class SoundEffect>(m_values.soundName);
    }

private:
    ppt::TransitionValues m_values;
};

// Carries a single number out of EffectValues, so that a check can write the chain
// EffectParameters().Direction(). EffectInformation and Timing do the same for the text unit and
// the trigger.
class EffectParameters {
public:
    explicit EffectParameters(int direction)
        : m_direction(direction)
    {
    }
    int Direction() const { return m_direction; }

private:
    int m_direction;
};

class EffectInformation {
public:
    explicit EffectInformation(int textUnitEffect)
        : m_textUnitEffect(textUnitEffect)
    {
    }
    int TextUnitEffect() const { return m_textUnitEffect; }

private:
    int m_textUnitEffect;
};

class Timing {
public:
    Timing(int triggerType, float triggerDelayTime)
        : m_triggerType(triggerType)
        , m_triggerDelayTime(triggerDelayTime)
    {
    }
    int TriggerType() const { return m_triggerType; }
    float TriggerDelayTime() const { return m_triggerDelayTime; }

private:
    int m_triggerType;
    float m_triggerDelayTime;
};

class Effect {
public:
    explicit Effect(ppt::EffectValues values)
        : m_values(std::move(values))
    {
    }
    int EffectType() const { return m_values.effectType; }
    class EffectParameters EffectParameters() const { return powerpoint::EffectParameters(m_values.direction); }
    class EffectInformation EffectInformation() const { return powerpoint::EffectInformation(m_values.textUnitEffect); }
    class Timing Timing() const { return { m_values.triggerType, m_values.triggerDelayTime }; }
    std::string DisplayName() const { return m_values.displayName; }

private:
    ppt::EffectValues m_values;
};

// Decodes the slide's effects once, on construction, and Item copies from that list.
// TimeLine::MainSequence builds a new Sequence on each call, so a loop over the effects is cheaper
// when it keeps one.
class Sequence {
public:
    explicit Sequence(const ppt::Slide& slide)
        : m_effects(ppt::MainSequence(slide))
    {
    }
    int Count() const { return int(m_effects.size()); }
    Effect Item(int index) const; // from 1

private:
    std::vector<ppt::EffectValues> m_effects;
};

class TimeLine {
public:
    explicit TimeLine(const ppt::Slide& slide)
        : m_slide(&slide)
    {
    }
    Sequence MainSequence() const { return Sequence(*m_slide); }

private:
    const ppt::Slide* m_slide;
};

class Slide {
public:
    Slide(DocumentRef document, const ppt::Slide& slide)
        : m_document(std::move(document))
        , m_slide(&slide)
    {
    }
    class Shapes Shapes() const { return { m_document, *m_slide }; }
    class SlideShowTransition SlideShowTransition() const
    {
        return powerpoint::SlideShowTransition(ppt::SlideTransition(*m_document, *m_slide));
    }
    class Background Background() const { return powerpoint::Background(*m_slide); }
    int DisplayMasterShapes() const { return ppt::DisplayMasterShapes(*m_slide) ? ppt::kTrue : ppt::kFalse; }
    int FollowMasterBackground() const { return ppt::FollowMasterBackground(*m_slide) ? ppt::kTrue : ppt::kFalse; }
    class TimeLine TimeLine() const { return powerpoint::TimeLine(*m_slide); }

private:
    DocumentRef m_document;
    const ppt::Slide* m_slide;
};

class Slides {
public:
    explicit Slides(DocumentRef document)
        : m_document(std::move(document))
    {
    }
    int Count() const { return int(m_document->slides.size()); }
    Slide Item(int index) const; // from 1

private:
    DocumentRef m_document;
};

class PageSetup {
public:
    explicit PageSetup(DocumentRef document)
        : m_document(std::move(document))
    {
    }
    int SlideSize() const { return ppt::SlideSize(*m_document); }
    int SlideOrientation() const { return ppt::SlideOrientation(*m_document); }
    int NotesOrientation() const { return ppt::NotesOrientation(*m_document); }

private:
    DocumentRef m_document;
};

class Presentation {
public:
    explicit Presentation(DocumentRef document)
        : m_document(std::move(document))
    {
    }
    class Slides Slides() const { return powerpoint::Slides(m_document); }
    Master TitleMaster() const; // raises when the presentation has no master
    class PageSetup PageSetup() const { return powerpoint::PageSetup(m_document); }
    // Does nothing: the records go when the last DocumentRef to them goes, so objects taken
    // earlier still work after Close.
    void Close() { }

private:
    DocumentRef m_document;
};

// The three integers given to Open are not looked at; whatever they say, the result is the same
// read-only model.
class Presentations {
public:
    // The presentation at path (a path of this system); raises when it is missing, locked, damaged or not
    // a presentation. The file is only read.
    Presentation Open(const std::string& path, int readOnly, int untitled, int withWindow) const;
};

// The starting point of every chain, without state of its own. No program is started, so Quit has
// nothing to end, and presentations opened earlier stay usable after it.
class Application {
public:
    class Presentations Presentations() const { return {}; }
    void Quit() { }
};

} // namespace office::powerpoint
