/*
 * Assembles PowerPoint 97-2003 record streams in memory and reads them back through the
 * office::powerpoint object model. The ppt_records helpers build the bytes, Presentation joins
 * them into streams, and Open parses these and wraps the result. OfficePresentation provides a
 * two-slide sample shared by several tests, while the others build small documents around one
 * feature, such as outline text or gradient angles. Values read back are the automation numbers of
 * the object model, in which -1 stands for true and -2 for mixed.
 */
#include "checkers/office/ppt_model.h"
#include "tests/checkers/ppt_records.h"

#include <gtest/gtest.h>

namespace {

using namespace ppt_records;
namespace pp = office::powerpoint;

// The sample's slides and its title master give this id as their master, while the main master
// itself is built with 0.
constexpr std::uint32_t kMasterId = 0x80000000;

// The forms the presentation program writes: a preset gradient on the title master, textures by name,
// transitions with speed and sound, default shape names, WordArt, click actions and animation effects.
Streams OfficePresentation()
{
    // The last two lists give the slides and the masters by their place in the Presentation call
    // at the end, counted from 1: the document is 1, the masters 2 and 3, the slides 4 and 5.
    // Reordering that call means changing these lists. The entry with id 1 is the link that the
    // text box's Click refers to.
    Bytes document = Document(1, { u"Arial", u"隶书" }, { { 1, u"259,4,Slide 4" } }, { 4, 5 }, { 2, 3 });
    Bytes master = Slide(
        0x03F8, 0, 0, {}, {}, Background({ { 0x180, 4, {} }, { 0x181, 0x00FF00, {} }, { 0x183, 0x008000, {} } }));
    // Built with the same record type, 0x03EE, as a slide; its place in the list of masters is
    // what sets it apart. Its gradient differs from the main master's, so a test can tell which of
    // the two was read.
    Bytes titleMaster = Slide(
        0x03EE, kMasterId, 0x7, {}, {}, Background({ { 0x180, 4, {} }, { 0x18B, 90u << 16, {} }, { 0x196, 1, {} } }));
    // The effects sit several time nodes deep, as children of the main sequence. In each effect,
    // value 20 is the trigger, 9 the effect number, 10 its direction and 11 its class. The second
    // effect names its shape in a nested node, so the reader has to search below the effect
    // itself, and it alone carries the 0xF140 atom that gives the text unit.
    Bytes effects = TimeNode({ { 20, 9 } },
        { TimeNode({ { 20, 4 } },
            { TimeNode({},
                { TimeNode({},
                    { TimeNode({ { 20, 1 }, { 9, 8 }, { 11, 3 } }, { BeginDelay(0), Target(0x802) }),
                        TimeNode({ { 20, 2 }, { 9, 2 }, { 10, 8 }, { 11, 1 } },
                            { BeginDelay(2000),
                                Atom(0xF140, 0, Le({ { 0, 4 }, { 2, 4 }, { 0, 4 }, { 0, 4 }, { 0, 4 } })),
                                TimeNode({}, { Target(0x805) }) }) }) }) }) });
    // Shape ids are deliberately out of step with the order of the shapes: 0x805 comes first.
    // Index lookups follow this order, while default names and animation targets go by id.
    Bytes first = Slide(0x03EE, kMasterId, 0x6, Transition(9, 6, 0x11, 2, 1),
        {
            Shape(202, 0x805, 0xA00, Properties({}),
                { Anchor(100, 100, 900, 300), TextBox(u"环保时装", 48, 1, true, { Click(4, 0, 1) }) }),
            Shape(75, 0x802, 0xA00, Properties({ { 0x7F, 0x800080, {} }, { 0x381, 0, u"j0293238" } }),
                { Anchor(3173, 3627, 4167, 3853) }),
            Shape(136, 0x803, 0xA00,
                Properties(
                    { { 0xC0, 0, u"谢谢！" }, { 0xC3, 48u << 16, {} }, { 0xC5, 0, u"隶书" }, { 0xFF, 0x200020, {} } })),
            Shape(193, 0x804, 0xA00, Properties({}),
                { Atom(0xF011, 0, Click(3, 1, 0), 0xF), TextBox(u"下一张", 18, 0, false) }),
            Shape(1, 0x806, 0xA00, Properties({ { 0x380, 0, u"My Shape" } })),
        },
        Background({ { 0x180, 2, {} }, { 0x187, 0, u"Newsprint" } }), Timing(effects));
    // Has no shapes and no timing, which covers the empty cases.
    Bytes second = Slide(0x03EE, kMasterId, 0x1, Transition(11, 0, 0x1, 1, 0), {},
        Background({ { 0x180, 2, {} }, { 0x187, 0, u"花束" } }));
    return Presentation({ document, master, titleMaster, first, second });
}

// Tests go on using Slides, Shapes or Sequence after the Presentation returned here is gone, so
// those objects must not depend on its lifetime. The parsed document is handed over in a shared
// pointer.
pp::Presentation Open(const Streams& streams)
{
    return pp::Presentation(std::make_shared<const office::ppt::Document>(
        office::ppt::ReadPresentation(streams.document, streams.currentUser)));
}

TEST(PptReaderTest, ReadsPageSetupMastersAndSlideBackgrounds)
{
    pp::Presentation presentation = Open(OfficePresentation());
    EXPECT_EQ(presentation.PageSetup().SlideSize(), 2); // letter paper
    EXPECT_EQ(presentation.PageSetup().SlideOrientation(), 1);
    EXPECT_EQ(presentation.PageSetup().NotesOrientation(), 2);
    pp::FillFormat master = presentation.TitleMaster().Background().Fill();
    EXPECT_EQ(master.GradientColorType(), 3);
    EXPECT_EQ(master.PresetGradientType(), 1);
    EXPECT_EQ(master.GradientStyle(), 2);
    pp::Slides slides = presentation.Slides();
    ASSERT_EQ(slides.Count(), 2);
    // The first slide is built with flags 0x6, the second with 0x1. Bit 0x4 means the master's
    // background is followed, bit 0x1 that the master's shapes are shown.
    EXPECT_EQ(slides.Item(1).FollowMasterBackground(), -1);
    EXPECT_EQ(slides.Item(1).DisplayMasterShapes(), 0);
    EXPECT_EQ(slides.Item(2).FollowMasterBackground(), 0);
    EXPECT_EQ(slides.Item(2).DisplayMasterShapes(), -1);
    // Textures are matched by stored name, in English for Newsprint and in Chinese for 花束. The
    // first slide's own fill is returned although it follows the master's background.
    EXPECT_EQ(slides.Item(1).Background().Fill().PresetTexture(), 13);
    EXPECT_EQ(slides.Item(2).Background().Fill().PresetTexture(), 20);
    // Indexes run from 1 to Count, so both 3 and 0 are out of range for two slides.
    EXPECT_THROW(slides.Item(3), pp::AutomationError);
    EXPECT_THROW(slides.Item(0), pp::AutomationError);
}

TEST(PptReaderTest, ReadsTransitionsWithTheirSpeedAndSound)
{
    struct Case {
        int slide, entryEffect, speed, advanceOnClick;
        const char* sound;
    };
    const Case kCases[] = {
        { 1, 2567, 1, -1, "type.wav" }, // strips left-down, slow
        { 2, 3073, 2, -1, "" }, // box out, medium, no sound
    };
    pp::Slides slides = Open(OfficePresentation()).Slides();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.slide);
        pp::SlideShowTransition transition = slides.Item(c.slide).SlideShowTransition();
        EXPECT_EQ(transition.EntryEffect(), c.entryEffect);
        EXPECT_EQ(transition.Speed(), c.speed);
        EXPECT_EQ(transition.AdvanceOnClick(), c.advanceOnClick);
        // The sound object exists even for a slide without sound; it then has an empty name. The
        // stored flags are 0x11 for the first slide and 0x1 for the second, which share the
        // advance on click but not the sound.
        EXPECT_EQ(transition.SoundEffect()->Name(), c.sound);
    }
}

TEST(PptReaderTest, ReadsShapesWithTheirNamesKindsBoxesTextsAndActions)
{
    pp::Shapes shapes = Open(OfficePresentation()).Slides().Item(1).Shapes();
    ASSERT_EQ(shapes.Count(), 5);
    struct Case {
        int index;
        const char* name;
        int autoShapeType, hasTextFrame;
    };
    // A default name is made of the kind and the id less 0x800: 0x805 becomes Text Box 5, though
    // it is the first shape. Picture and WordArt have no text frame, while the last shape reports
    // one without holding any text.
    const Case kCases[] = {
        { 1, "Text Box 5", 1, -1 }, { 2, "Picture 2", -2, 0 }, { 3, "WordArt 3", -2, 0 },
        { 4, "AutoShape 4", 130, -1 }, // forward or next button
        { 5, "My Shape", 1, -1 }, // a stored name
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(shapes.Item(c.index).Name(), c.name);
        EXPECT_EQ(shapes.Item(c.index).AutoShapeType(), c.autoShapeType);
        EXPECT_EQ(shapes.Item(c.index).HasTextFrame(), c.hasTextFrame);
    }

    pp::TextRange text = shapes.Item(1).TextFrame().TextRange();
    EXPECT_EQ(text.Text(), "环保时装");
    // Font index 1 counts from 0 in the document's list of Arial and 隶书.
    EXPECT_EQ(text.Font().NameFarEast(), "隶书");
    EXPECT_EQ(text.Font().Size(), 48.0f);
    EXPECT_EQ(text.Font().Bold(), -1);
    pp::ActionSetting link = text.ActionSettings().Item(1);
    EXPECT_EQ(link.Action(), 7);
    EXPECT_EQ(link.Hyperlink().Address(), "");
    EXPECT_EQ(link.Hyperlink().SubAddress(), "259,4,幻灯片 4"); // the untitled slide in the local title

    pp::Shape picture = shapes.Item(2);
    // Anchors are stored as top, left, right, bottom in eighths of a point. Left is 3627 / 8 =
    // 453.375 and the width (4167 - 3627) / 8 = 67.5.
    EXPECT_EQ(picture.Left(), 453.375f);
    EXPECT_EQ(picture.Top(), 396.625f);
    EXPECT_EQ(picture.Width(), 67.5f);
    EXPECT_EQ(picture.Height(), 85.0f);
    // From the stored 0x800080: 0x80 is the value, and 0x800000 marks it as set.
    EXPECT_EQ(picture.LockAspectRatio(), -1);
    EXPECT_THROW(picture.TextFrame(), pp::AutomationError);
    EXPECT_THROW(picture.TextEffect(), pp::AutomationError);

    pp::TextEffectFormat wordArt = shapes.Item(3).TextEffect();
    EXPECT_EQ(wordArt.Text(), "谢谢！");
    EXPECT_EQ(wordArt.FontName(), "隶书");
    EXPECT_EQ(wordArt.FontSize(), 48.0f);
    // Same scheme as the aspect lock: in 0x200020 the low 0x20 is bold and the high half says that
    // it applies.
    EXPECT_EQ(wordArt.FontBold(), -1);
    EXPECT_EQ(wordArt.PresetShape(), 1);

    pp::ActionSetting next = shapes.Item(4).ActionSettings().Item(1);
    EXPECT_EQ(next.Action(), 1);
    EXPECT_EQ(next.Hyperlink().SubAddress(), "-1,-1,NEXT");
    EXPECT_EQ(shapes.Item(4).TextFrame().TextRange().Text(), "下一张");
    // A shape without a stored action reports 0 instead of throwing. In contrast, index 3 below is
    // refused, as there are two settings, for click and for mouse over.
    EXPECT_EQ(shapes.Item(5).ActionSettings().Item(1).Action(), 0);
    EXPECT_THROW(shapes.Item(4).ActionSettings().Item(3), pp::AutomationError);
}

TEST(PptReaderTest, ReadsTheMainSequenceEffects)
{
    pp::Sequence sequence = Open(OfficePresentation()).Slides().Item(1).TimeLine().MainSequence();
    ASSERT_EQ(sequence.Count(), 2);
    pp::Effect spin = sequence.Item(1);
    // Stored effect number 8 in class 3 is the spin, 61 in the object model. The fly effect below
    // keeps its 2, and its stored direction 8 becomes 4.
    EXPECT_EQ(spin.EffectType(), 61);
    EXPECT_EQ(spin.DisplayName(), "j0293238"); // the picture's description
    EXPECT_EQ(spin.Timing().TriggerType(), 1);
    EXPECT_EQ(spin.EffectInformation().TextUnitEffect(), 0);
    pp::Effect fly = sequence.Item(2);
    EXPECT_EQ(fly.EffectType(), 2);
    EXPECT_EQ(fly.EffectParameters().Direction(), 4); // from the left
    EXPECT_EQ(fly.EffectInformation().TextUnitEffect(), 1); // by letter
    EXPECT_EQ(fly.Timing().TriggerType(), 2);
    // The file keeps milliseconds: 2000 is read as 2 seconds.
    EXPECT_EQ(fly.Timing().TriggerDelayTime(), 2.0f);
    EXPECT_EQ(fly.DisplayName(), "Text Box 5");
    EXPECT_THROW(sequence.Item(3), pp::AutomationError);
    // A slide without timing gives an empty sequence, not an error.
    EXPECT_EQ(Open(OfficePresentation()).Slides().Item(2).TimeLine().MainSequence().Count(), 0);
}

// A placeholder's text is kept in the slide list's outline, the shape pointing at it by its number.
TEST(PptReaderTest, ReadsAPlaceholdersTextFromTheSlidesOutline)
{
    Bytes outline;
    for (const std::u16string& text : { std::u16string(u"标题"), std::u16string(u"父母与孩子") }) {
        Bytes block = TextBox(text, 60, 1, false);
        // Skips the 8-byte header of the enclosing record. Both texts have the same font and size,
        // so a wrong outline index shows up in the text comparison.
        outline.insert(outline.end(), block.begin() + 8, block.end()); // the text box's records, unwrapped
    }
    Bytes document = Document(0, { u"Arial", u"幼圆" }, {}, { 3 }, { 2 }, outline);
    Bytes master = Slide(0x03F8, 0, 0, {}, {}, {});
    // Index 1 counts from 0 and so picks the second outline text. The shape has no text of its
    // own; the closing 0xF marks the outer record as a container.
    Bytes reference = Atom(0xF00D, 0, Atom(0x0F9E, 0, Le({ { 1, 4 } })), 0xF);
    Bytes slide = Slide(0x03EE, kMasterId, 0x7, {},
        { Shape(1, 0x802, 0xA00, Properties({}),
            { Atom(0xF011, 0, Atom(0x0BC3, 0, Le({ { 0, 4 }, { 14, 1 }, { 0, 3 } })), 0xF), reference }) },
        {});
    pp::TextRange text
        = Open(Presentation({ document, master, slide })).Slides().Item(1).Shapes().Item(1).TextFrame().TextRange();
    EXPECT_EQ(text.Text(), "父母与孩子");
    EXPECT_EQ(text.Font().NameFarEast(), "幼圆");
    EXPECT_EQ(text.Font().Size(), 60.0f);
}

// Another program writes one master and no title master, and keeps a gallery gradient as its two end
// colours without the preset.
TEST(PptReaderTest, TakesTheSlideMasterAndAGradientsEndColoursWithoutATitleMaster)
{
    // The end colours are tried in both orders and must give the same preset. A pair that fits no
    // preset is a plain two-colour gradient: colour type 2, preset -2.
    struct Case {
        std::uint32_t fore, back;
        int colorType, preset;
    };
    const Case kCases[] = {
        { 0x0082FF, 0x820000, 3, 1 }, // early sunset, stored as 0x00BBGGRR
        { 0x820000, 0x0082FF, 3, 1 }, { 0x0808D4, 0x00F2FF, 2, -2 }, // not the fire preset's end colours
        { 0x10000F4, 0x820000, 2, -2 }, // a scheme colour is no gallery colour
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.fore);
        Bytes document = Document(0, {}, {}, {}, { 2 });
        // The angle's upper half, 0xFEF2, is -270 as a signed 16-bit number. No preset is stored,
        // so it has to be recognised from the two colours.
        Bytes master = Slide(0x03F8, 0, 0, {}, {},
            Background({ { 0x180, 7, {} }, { 0x181, c.fore, {} }, { 0x183, c.back, {} }, { 0x18B, 0xFEF20000, {} } }));
        pp::FillFormat fill = Open(Presentation({ document, master })).TitleMaster().Background().Fill();
        EXPECT_EQ(fill.GradientColorType(), c.colorType);
        EXPECT_EQ(fill.PresetGradientType(), c.preset);
        EXPECT_EQ(fill.GradientStyle(), 2); // -270 degrees: vertical
    }
    // With no master at all there is nothing to fall back on, and the call throws.
    EXPECT_THROW(Open(Presentation({ Document(0, {}, {}, {}, {}) })).TitleMaster(), pp::AutomationError);
}

// A gradient's angle in the file is any 32-bit number of 1/65536 degrees: every one gives one of the four
// directions, the nearest to the angle's line (a line through 180 degrees is the same line).
TEST(PptReaderTest, EveryStoredGradientAngleGivesOneOfTheFourDirections)
{
    struct Case {
        std::int32_t degrees;
        std::int32_t fraction; // 1/65536 degrees more
        int style;
    };
    // Angles are reduced modulo 180 and go to the nearest of 0, 45, 90 and 135, giving styles 1,
    // 4, 2 and 3. -800 + 900 = 100 is nearest to 90, so style 2; 179 is nearest to 180, the same
    // line as 0. 22 and 23 lie on either side of the 22.5 midpoint, and the last two cases are the
    // ends of the 32-bit range.
    const Case kCases[]
        = { { 0, 0, 1 }, { 45, 0, 4 }, { 90, 0, 2 }, { 135, 0, 3 }, { 179, 0, 1 }, { 22, 0, 1 }, { 23, 0, 4 },
              { -45, 0, 3 }, { -270, 0, 2 }, { -720, 0, 1 }, { -800, 0, 2 }, { -32768, 0, 1 }, { 32767, 65535, 1 } };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.degrees);
        // Unsigned arithmetic wraps, so negative angles get their two's complement form: -45
        // becomes 0xFFD30000.
        std::uint32_t stored = std::uint32_t(c.degrees) * 65536u + std::uint32_t(c.fraction);
        Bytes document = Document(0, {}, {}, {}, { 2 });
        Bytes master = Slide(0x03F8, 0, 0, {}, {}, Background({ { 0x180, 7, {} }, { 0x18B, stored, {} } }));
        EXPECT_EQ(Open(Presentation({ document, master })).TitleMaster().Background().Fill().GradientStyle(), c.style);
    }
}

TEST(PptReaderTest, RefusesDamagedStreamsWithoutReadingPastThem)
{
    Streams good = OfficePresentation();
    Streams cut = good;
    cut.document.resize(cut.document.size() / 2);
    Streams loop = good;
    // The user edit closes the stream: 8 bytes of header and 28 of data. The offset of the
    // previous edit lies 8 bytes into that data, hence the 8 + 8 below.
    std::size_t edit = loop.document.size() - 36; // the user edit's header
    // An edit that names itself as its predecessor makes the chain of edits endless, so the reader
    // has to notice the repeat.
    std::uint32_t self = std::uint32_t(edit);
    for (int i = 0; i < 4; ++i)
        loop.document[edit + 8 + 8 + std::size_t(i)] = std::uint8_t(self >> (8 * i)); // the previous edit: itself
    Streams noUser = good;
    noUser.currentUser.resize(10);
    for (const Streams* streams : { &cut, &loop, &noUser }) {
        EXPECT_THROW(office::ppt::ReadPresentation(streams->document, streams->currentUser), office::ppt::FormatError);
    }
    // The damage was done to copies. Reading the untouched streams shows that the errors above
    // come from the edits and not from the sample.
    EXPECT_NO_THROW(office::ppt::ReadPresentation(good.document, good.currentUser));
}

} // namespace
