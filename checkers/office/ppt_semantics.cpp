/*
 * Maps stored records to the numbers and strings of the object model. The functions read a
 * Document, Slide, Shape or property set without changing it and share no mutable state, so they
 * can be called in any order. Work goes from small helpers (flag bits, unit conversion, property
 * lookups) into tables or switches that turn stored codes into reported ones. Values that fit no
 * table fall back to a neutral result, often kMixed or 0, instead of raising an error. Shape kind
 * tests are shared by naming, shape type and text frame answers, and animation effects are found
 * by walking the time tree before each is translated.
 */
#include "checkers/office/ppt_semantics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>

namespace office::ppt {

namespace {

    // Drawing property ids.
    enum Property {
        kLockProperties = 0x007F,
        kGeometryText = 0x00C0,
        kGeometryTextSize = 0x00C3,
        kGeometryTextFont = 0x00C5,
        kGeometryTextFlags = 0x00FF,
        kPictureName = 0x0105,
        kFillType = 0x0180,
        kFillColor = 0x0181,
        kFillBackColor = 0x0183,
        kFillBlipName = 0x0187,
        kFillAngle = 0x018B,
        kFillToLeft = 0x018D,
        kFillShadePreset = 0x0196,
        kFillShadeColors = 0x0197,
        kShapeName = 0x0380,
        kShapeDescription = 0x0381,
    };

    // Drawing shape types.
    enum ShapeType {
        kRectangle = 1,
        kRoundRectangle = 2,
        kEllipse = 3,
        kLine = 20,
        kPictureFrame = 75,
        kFirstWordArt = 136, // plain text
        kLastWordArt = 175,
        kFirstActionButton = 189,
        kLastActionButton = 200,
        kTextBox = 202,
    };

    // These bits sit in Shape::flags, apart from the drawing type, so a shape can carry the OLE
    // bit and the picture frame type at once. The order of tests then decides which of the two
    // counts.
    constexpr std::uint32_t kFspGroup = 0x1;
    constexpr std::uint32_t kFspOle = 0x10;
    constexpr std::uint32_t kFspConnector = 0x100;

    // Slide flags.
    constexpr int kMasterObjects = 0x1;
    constexpr int kMasterBackground = 0x4;

    constexpr int kSlideSizeLetterPaper = 1; // stored
    constexpr int kSlideSizeCustom = 6;
    // A point is 8 master units (576 to the inch over 72), so letter paper is 4896 by 6336.
    constexpr int kLetterShort = 612 * 8, kLetterLong = 792 * 8; // US letter paper in master units

    // A boolean property packs up to 16 flags: the low half holds the values, and the same bit 16
    // places higher says the value is really set. Both must be on, so for bit 7 the value
    // 0x00800080 gives true while 0x00000080 gives false. An absent property reads as 0 and gives
    // false. The bit must lie in 0 to 15.
    bool Flag(const Properties& properties, int id, int bit)
    {
        std::uint32_t value = properties.Get(id).value_or(0);
        return (value & (1u << bit)) && (value & (1u << (bit + 16)));
    }

    bool IsPicture(const Shape& shape) { return shape.type == kPictureFrame; }
    bool IsGroup(const Shape& shape) { return (shape.flags & kFspGroup) != 0; }

    // Returns 2 for portrait and 1 for landscape; a square page counts as landscape.
    int Orientation(std::int32_t width, std::int32_t height) { return height > width ? 2 : 1; }

} // namespace

// Master units run 576 to the inch and points 72, hence the division by 8. It is done in floating
// point, so 4 units give 0.5 rather than 0.
float Points(std::int32_t masterUnits) { return float(masterUnits / 8.0); }

// Stored sizes count from 0 and reported ones from 1, so 0 to 6 become 1 to 7, and anything
// outside that range is reported as custom, 7.
int SlideSize(const Document& document)
{
    int stored = document.slideSizeType;
    // another program keeps US letter paper (8.5 x 11 in) as a size of its own
    auto [shorter, longer] = std::minmax(document.slideWidth, document.slideHeight);
    // Sorting the two sides first lets portrait and landscape pages both match. A custom page of
    // 6336 by 4896 becomes stored size 1 and is reported as 2; the match is exact, so a page one
    // unit off stays custom.
    if (stored == kSlideSizeCustom && shorter == kLetterShort && longer == kLetterLong)
        stored = kSlideSizeLetterPaper;
    return stored >= 0 && stored <= 6 ? stored + 1 : 7;
}

int SlideOrientation(const Document& document) { return Orientation(document.slideWidth, document.slideHeight); }
int NotesOrientation(const Document& document) { return Orientation(document.notesWidth, document.notesHeight); }

// The returned pointer refers into document.masters, so it holds only while the document lives and
// that vector is not changed.
const Slide* TitleMaster(const Document& document)
{
    for (const Slide& master : document.masters) {
        // A title master is stored as a slide record within the master list, and this record type
        // is what tells it from a main master.
        if (master.kind == kSlideRecord)
            return &master;
    }
    return document.masters.empty() ? nullptr : &document.masters.front();
}

bool FollowMasterBackground(const Slide& slide) { return (slide.flags & kMasterBackground) != 0; }
bool DisplayMasterShapes(const Slide& slide) { return (slide.flags & kMasterObjects) != 0; }

bool IsWordArt(const Shape& shape) { return shape.type >= kFirstWordArt && shape.type <= kLastWordArt; }

// A stored name wins; otherwise a default is built from the shape's kind and a number.
std::string ShapeName(const Shape& shape)
{
    std::string stored = shape.properties.Text(kShapeName);
    if (!stored.empty())
        return stored;
    const char* kind = "AutoShape";
    // The flag tests come before the type tests because a group or an embedded object may also
    // have an ordinary drawing type: an OLE shape with the picture frame type must be named
    // "Object", not "Picture". For example, id 0x403 (1027) on a plain ellipse gives "Oval 3".
    if (IsGroup(shape))
        kind = "Group";
    else if (shape.flags & kFspOle)
        kind = "Object";
    else if (IsPicture(shape))
        kind = "Picture";
    else if (IsWordArt(shape))
        kind = "WordArt";
    else if (shape.type == kTextBox)
        kind = "Text Box";
    else if (shape.type == kRectangle)
        kind = "Rectangle";
    else if (shape.type == kEllipse)
        kind = "Oval";
    else if (shape.type == kLine)
        kind = "Line";
    // default names count within the slide's drawing: the low bits of the drawing shape id
    return std::string(kind) + " " + std::to_string(shape.id & 0x3FF);
}

// Pictures, groups, WordArt and embedded objects are not autoshapes and report kMixed. This has to
// be settled before the switch, which looks at the type alone and would give a group of type 1 the
// rectangle's value.
int AutoShapeType(const Shape& shape)
{
    if (IsPicture(shape) || IsGroup(shape) || IsWordArt(shape) || (shape.flags & kFspOle))
        return kMixed;
    switch (shape.type) {
    case kRectangle:
    case kTextBox:
        return 1; // msoShapeRectangle
    case kRoundRectangle:
        return 5;
    case kEllipse:
        return 9;
    default:
        break;
    }
    // The range check also keeps the table index within its 12 entries. The table is needed
    // because two pairs are swapped: type 193 is index 4 and gives 130, type 194 gives 129.
    if (shape.type >= kFirstActionButton && shape.type <= kLastActionButton) {
        // msoShapeActionButtonCustom .. Movie, in the drawing types' order
        static constexpr std::array<int, 12> kButtons { 125, 126, 127, 128, 130, 129, 132, 131, 133, 134, 135, 136 };
        return kButtons[std::size_t(shape.type - kFirstActionButton)];
    }
    return 138; // msoShapeNotPrimitive
}

// The answer depends on what kind of shape it is, not on whether it holds text, so an empty
// rectangle still has a text frame. Connectors are recognised by their flag, whatever their
// drawing type.
bool HasTextFrame(const Shape& shape)
{
    return !(IsPicture(shape) || IsGroup(shape) || IsWordArt(shape) || shape.type == kLine
        || (shape.flags & (kFspOle | kFspConnector)));
}

bool LockAspectRatio(const Shape& shape) { return Flag(shape.properties, kLockProperties, 7); }

// The anchor stores edges, while the result wants a position and a size: left 576 and right 1152
// give left 72 and width 72 points. A shape without an anchor gets a box of zeros.
Box ShapeBox(const Shape& shape)
{
    Anchor anchor = shape.anchor.value_or(Anchor {});
    return { Points(anchor.left), Points(anchor.top), Points(anchor.right - anchor.left),
        Points(anchor.bottom - anchor.top) };
}

// Works in two steps: first pick the runs that cover at least one real character, then compare
// those runs field by field. A run that formats only a paragraph mark must not turn an otherwise
// uniform text into a mixed one.
FontValues TextFont(const Document& document, const Shape& shape)
{
    // the runs of the characters that are not paragraph marks
    std::vector<const CharRun*> runs;
    std::size_t position = 0;
    // One entry per character, not per byte. The text is UTF-8, and run lengths would drift off
    // the characters if they were laid against bytes.
    std::vector<bool> isMark;
    for (std::size_t i = 0; i < shape.text.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(shape.text[i]);
        // Bytes of the form 10xxxxxx continue a character already counted, so they are skipped.
        // The text "标题\rA" has 8 bytes but yields 4 entries, of which only the third is a mark.
        if ((byte & 0xC0) != 0x80)
            isMark.push_back(byte == '\r');
    }
    for (const CharRun& run : shape.runs) {
        std::size_t end = position + std::size_t(run.length);
        // The second bound matters because a run may reach past the end of the text. One unmarked
        // character is enough to keep the run, so the scan stops there and the run is added once.
        for (std::size_t i = position; i < end && i < isMark.size(); ++i) {
            if (!isMark[i]) {
                runs.push_back(&run);
                break;
            }
        }
        // Advances for dropped runs too, or every later run would be matched to the wrong
        // characters.
        position = end;
    }
    if (runs.empty())
        return { "", 18.0f, kFalse }; // the presentation program's default text
    // Compares each run with the first, so it may only be used once runs is known not to be empty.
    auto same = [&](auto field) {
        for (const CharRun* run : runs) {
            if (field(*run) != field(*runs.front()))
                return false;
        }
        return true;
    };
    FontValues font { "", 0.0f, kMixed };
    // The stored optionals are compared here, so a run without a font index differs from one that
    // has it. The name stays empty when runs disagree, when none stores an index, or when the
    // index is outside the font collection.
    if (same([](const CharRun& run) { return run.eastAsianFont; })) {
        int index = runs.front()->eastAsianFont.value_or(-1);
        if (index >= 0 && std::size_t(index) < document.fonts.size())
            font.nameFarEast = document.fonts[std::size_t(index)];
    }
    // As with the font, a missing size differs from a stored one, even a stored 18. The default 18
    // applies only when no run stores a size; disagreement leaves 0.
    if (same([](const CharRun& run) { return run.size; }))
        font.size = float(runs.front()->size.value_or(18));
    // Bold is compared after the default is applied, so a run without the setting agrees with one
    // that stores false.
    if (same([](const CharRun& run) { return run.bold.value_or(false); }))
        font.bold = runs.front()->bold.value_or(false) ? kTrue : kFalse;
    return font;
}

TextEffectValues TextEffect(const Shape& shape)
{
    const Properties& properties = shape.properties;
    TextEffectValues effect;
    effect.text = properties.Text(kGeometryText);
    effect.fontName = properties.Text(kGeometryTextFont);
    // The size is 16.16 fixed point: 0x00188000 gives 24.5. Without a stored size the result is 36
    // points.
    effect.fontSize = float(properties.Get(kGeometryTextSize).value_or(36u << 16) / 65536.0);
    effect.fontBold = Flag(properties, kGeometryTextFlags, 5) ? kTrue : kFalse;
    // msoTextEffectShape values follow the drawing's WordArt types, except where the gallery orders them
    // differently
    static constexpr std::array<int, 40> kPresets { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 39,
        40, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 19, 20 };
    // The table has one entry for each type from 136 to 175, so IsWordArt must hold before it is
    // indexed. Type 136 gives 1, type 154 gives 39 and type 174 gives 19.
    effect.presetShape = IsWordArt(shape) ? kPresets[std::size_t(shape.type - kFirstWordArt)] : kMixed;
    return effect;
}

namespace {

    // A link to a slide is kept as "slide id,slide number,slide title". Another program titles an untitled
    // slide "Slide n" where the presentation program's Chinese edition says "幻灯片 n".
    std::string LocalSlideTitle(const std::string& location)
    {
        // With no comma the inner find returns npos, and npos + 1 wraps to 0, so the search is
        // still well defined and the next test returns the location unchanged. Only the first two
        // commas separate fields; the title may contain more.
        std::size_t second = location.find(',', location.find(',') + 1);
        if (location.find(',') == std::string::npos || second == std::string::npos)
            return location;
        std::string number = location.substr(location.find(',') + 1, second - location.find(',') - 1);
        // The title is replaced only if it repeats the link's own slide number: "256,3,Slide 3"
        // becomes "256,3,幻灯片 3", while "256,3,Slide 4" and "256,3,Intro" stay as they are.
        if (location.substr(second + 1) != "Slide " + number)
            return location;
        return location.substr(0, second + 1) + "幻灯片 " + number;
    }

} // namespace

// The hyperlink is looked up whatever the action is, so a jump or a macro can also carry an
// address. Without an interaction the result is action 0 with empty strings.
ActionValues Action(const Document& document, const std::optional<Interaction>& interaction)
{
    ActionValues values { 0, "", "" };
    if (!interaction)
        return values;
    for (const Hyperlink& link : document.hyperlinks) {
        // Id 0 means no hyperlink and must not match an entry. The loop runs to the end, so if two
        // entries share an id the later one is reported.
        if (interaction->hyperlinkId != 0 && link.id == interaction->hyperlinkId) {
            values.address = link.target;
            values.subAddress = LocalSlideTitle(link.location);
        }
    }
    // The order gives the stored codes 0 to 7. Reported codes follow another order, so they are
    // assigned case by case.
    enum StoredAction { kNone, kMacro, kRunProgram, kJump, kHyperlink, kOle, kMedia, kCustomShow };
    static const char* const kJumpLocations[]
        = { "", "-1,-1,NEXT", "-1,-1,PREVIOUS", "-1,-1,FIRST", "-1,-1,LAST", "-1,-1,LASTVIEWED", "-1,-1,ENDSHOW" };
    switch (interaction->action) {
    case kJump:
        // Jumps 1 to 6 are reported under the same number; any other value leaves action 0. The
        // bounds also protect the index into kJumpLocations, whose entry 0 is only a placeholder.
        if (interaction->jump >= 1 && interaction->jump <= 6) {
            values.action = interaction->jump; // ppActionNextSlide .. ppActionEndShow
            // A location taken from the hyperlink is kept; the symbolic one only fills the gap.
            // Jump 3 without a link gives action 3 and "-1,-1,FIRST".
            if (values.subAddress.empty() && values.address.empty())
                values.subAddress = kJumpLocations[interaction->jump];
        }
        break;
    case kHyperlink:
        values.action = 7;
        break;
    case kMacro:
        values.action = 8;
        break;
    case kRunProgram:
        values.action = 9;
        break;
    case kCustomShow:
        values.action = 10;
        break;
    case kOle:
        values.action = 11;
        break;
    case kMedia:
        values.action = 12;
        break;
    default:
        break;
    }
    return values;
}

namespace {

    struct GradientPreset {
        int id;
        std::uint32_t first, last; // RGB
    };
    // The gallery's gradients by their end colours, for files that keep a gradient without its preset.
    constexpr GradientPreset kGradientPresets[] = {
        { 1, 0x000082, 0xFF8200 }, // early sunset
        { 8, 0xCCCCFF, 0x3333CC }, // calm water
        { 9, 0xFFF200, 0x4D0808 }, // fire
    };

    // Swaps the outer bytes so that colours compare with the preset table: stored 0x000082FF
    // becomes 0xFF8200.
    std::uint32_t Rgb(std::uint32_t stored) // stored as 0x00BBGGRR
    {
        return ((stored & 0xFF) << 16) | (stored & 0xFF00) | ((stored >> 16) & 0xFF);
    }

    int PresetByColours(const Properties& properties)
    {
        auto fore = properties.Get(kFillColor);
        auto back = properties.Get(kFillBackColor);
        // A non-zero top byte means the value is not a plain RGB colour, so its lower bytes cannot
        // be compared with the table. A missing colour also rules out a match.
        if (!fore || !back || (*fore | *back) & 0xFF000000)
            return 0;
        // Sets make the comparison independent of which end is the foreground. Two equal colours
        // collapse to one element and match no preset.
        std::set<std::uint32_t> colours { Rgb(*fore), Rgb(*back) };
        for (const GradientPreset& preset : kGradientPresets) {
            if (colours == std::set<std::uint32_t> { preset.first, preset.last })
                return preset.id;
        }
        return 0;
    }

    // Centre, shape and title shades have fixed styles; the remaining gradient types, 4 and 7, are
    // told apart by their angle.
    int GradientStyle(const Properties& properties, int fillType)
    {
        enum { kShade = 4, kShadeCenter = 5, kShadeShape = 6, kShadeScale = 7, kShadeTitle = 8 };
        // The left edge of the fill's focus is 16.16 fixed point, so 0x8000 is one half, the
        // middle of the shape.
        if (fillType == kShadeCenter)
            return properties.Get(kFillToLeft).value_or(0) == 0x8000 ? 7 : 5; // from centre, from corner
        if (fillType == kShadeShape)
            return 7;
        if (fillType == kShadeTitle)
            return 6;
        // The angle is turned into [0, 180) whatever its sign and size (fmod keeps the sign of a negative
        // angle), so that the quarter is always one of the table's.
        double angle = std::fmod(std::int32_t(properties.Get(kFillAngle).value_or(0)) / 65536.0, 180.0);
        if (angle < 0)
            angle += 180.0;
        // Rounds to the nearest multiple of 45 degrees. The remainder is needed because angles
        // just under 180 round to 4, which is horizontal again: 179 gives quarter 0 and style 1.
        // An angle of -45 has become 135 by now and gives quarter 3 and style 3.
        int quarter = int(std::lround(angle / 45.0)) % 4;
        static constexpr int kByAngle[] = { 1, 4, 2, 3 }; // horizontal, diagonal down, vertical, diagonal up
        return kByAngle[quarter];
    }

    // The row decides the reported id, which is its index plus 1, so rows must not be sorted or
    // inserted in between. Names in the first column must be lower case without spaces, as the
    // lookup key is.
    const char* const kTextureNames[][2] = {
        { "papyrus", "纸莎草纸" },
        { "canvas", "画布" },
        { "denim", "斜纹布" },
        { "wovenmat", "编织物" },
        { "waterdroplets", "水滴" },
        { "paperbag", "纸袋" },
        { "fishfossil", "鱼类化石" },
        { "sand", "沙滩" },
        { "greenmarble", "绿色大理石" },
        { "whitemarble", "白色大理石" },
        { "brownmarble", "褐色大理石" },
        { "granite", "花岗岩" },
        { "newsprint", "新闻纸" },
        { "recycledpaper", "再生纸" },
        { "parchment", "羊皮纸" },
        { "stationery", "信纸" },
        { "bluetissuepaper", "蓝色面巾纸" },
        { "pinktissuepaper", "粉色面巾纸" },
        { "purplemesh", "紫色网格" },
        { "bouquet", "花束" },
        { "cork", "软木塞" },
        { "walnut", "胡桃" },
        { "oak", "栎木" },
        { "mediumwood", "深色木质" },
    };

    // A texture's gallery id from its stored name, spaces and letter case aside.
    int PresetTexture(const std::string& stored)
    {
        std::string key;
        for (char c : stored) {
            // Only ASCII capitals are folded, so the bytes of a Chinese name pass through
            // unchanged. "Water droplets" becomes "waterdroplets" and gives 5.
            if (c != ' ')
                key += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        }
        for (std::size_t i = 0; i < std::size(kTextureNames); ++i) {
            if (key == kTextureNames[i][0] || key == kTextureNames[i][1])
                return int(i) + 1;
        }
        return kMixed;
    }

} // namespace

FillValues Fill(const Properties& properties)
{
    enum { kTexture = 2, kFirstGradient = 4, kLastGradient = 8 };
    int fillType = int(properties.Get(kFillType).value_or(0));
    // Fields that do not apply to the fill's type keep kMixed: a texture sets only presetTexture,
    // a gradient never does, and a solid fill sets nothing.
    FillValues fill { kMixed, kMixed, kMixed, kMixed };
    if (fillType == kTexture)
        fill.presetTexture = PresetTexture(properties.Text(kFillBlipName));
    if (fillType < kFirstGradient || fillType > kLastGradient)
        return fill;
    fill.gradientStyle = GradientStyle(properties, fillType);
    int preset = int(properties.Get(kFillShadePreset).value_or(0));
    // An out-of-range preset is treated as absent, so the colours can still decide below.
    if (preset < 1 || preset > 24)
        preset = 0;
    // End colours are consulted only when there is no list of shade colours, since with such a
    // list the two ends do not describe the whole gradient. Stored colours 0x000082FF and
    // 0x00820000 give preset 1.
    if (preset == 0 && !properties.complex.contains(kFillShadeColors))
        preset = PresetByColours(properties);
    if (preset != 0) {
        fill.gradientColorType = 3; // msoGradientPresetColors
        fill.presetGradientType = preset;
    } else if (properties.complex.contains(kFillShadeColors)) {
        fill.gradientColorType = 4; // msoGradientMultiColor
    } else {
        // a one-colour gradient keeps its second colour as a shade of the first
        bool shade = (properties.Get(kFillBackColor).value_or(0) & 0x10000000) != 0;
        fill.gradientColorType = shade ? 1 : 2;
    }
    return fill;
}

FillValues Fill(const std::optional<Shape>& background)
{
    // A slide without its own background is read as an empty property set, which leaves all four
    // fields at kMixed.
    return background ? Fill(background->properties) : Fill(Properties {});
}

TransitionValues SlideTransition(const Document& document, const Slide& slide)
{
    Transition stored = slide.transition.value_or(Transition {});
    // The first two values stand when the stored effect, direction or speed is not recognised:
    // effect -2 and speed 3.
    TransitionValues values { -2, 3, kFalse, "" };
    // Reported effects number their directions consecutively, so the base value plus the stored
    // direction is the result: wipe with direction 2 gives 2817 + 2 = 2819. A direction at or
    // beyond the count matches no row.
    struct Base {
        int effect, first, directions;
    };
    static constexpr Base kEffects[] = {
        { 0, 257, 2 }, // cut
        { 1, 513, 1 }, // random
        { 3, 1025, 2 }, // checkerboard
        { 4, 1281, 8 }, // cover
        { 5, 1537, 1 }, // dissolve
        { 6, 1793, 1 }, // fade
        { 7, 2049, 8 }, // uncover
        { 8, 2305, 2 }, // random bars
        { 9, 2561, 8 }, // strips: the four diagonal directions are 4-7
        { 10, 2817, 4 }, // wipe
        { 11, 3073, 2 }, // box out, box in
        { 13, 3585, 4 }, // split
    };
    // The two blinds directions run opposite to the reported numbering, so the base-plus-direction
    // rule cannot express them. Effect 2 must stay out of the table, or the loop would overwrite
    // this result.
    if (stored.effect == 2) // blinds: stored vertical first
        values.entryEffect = stored.direction == 0 ? 770 : 769;
    for (const Base& base : kEffects) {
        if (base.effect == stored.effect && stored.direction < base.directions)
            values.entryEffect = base.first + stored.direction;
    }
    static constexpr int kSpeeds[] = { 3, 2, 1 }; // stored fast, medium, slow
    if (stored.speed >= 0 && stored.speed <= 2)
        values.speed = kSpeeds[stored.speed];
    values.advanceOnClick = (stored.flags & 0x1) ? kTrue : kFalse;
    constexpr int kSound = 0x10;
    if (stored.flags & kSound) {
        for (const Sound& sound : document.sounds) {
            // Both the sound flag and a non-zero id are needed before a name is reported.
            if (sound.id == stored.soundId && stored.soundId != 0) {
                // another program keeps the sound's whole path: its name is the last part
                std::size_t cut = sound.name.find_last_of("/\\");
                values.soundName = cut == std::string::npos ? sound.name : sound.name.substr(cut + 1);
            }
        }
    }
    return values;
}

namespace {

    enum TimeProperty { kPresetId = 9, kPresetSubtype = 10, kPresetClass = 11, kNodeType = 20 };
    enum NodeType { kClickEffect = 1, kWithEffect = 2, kAfterEffect = 3, kMainSequence = 4 };

    // A missing property and a stored 0 look the same to callers; that works because 0 is none of
    // the node types, preset classes or preset ids they test for.
    int Property(const TimeNode& node, int id)
    {
        return node.intProperties.contains(id) ? node.intProperties.at(id) : 0;
    }

    // Searches depth first and returns the first match, a pointer into the slide's own time tree.
    // The node is tested before the depth limit, which bounds the recursion on deeply nested
    // trees.
    const TimeNode* FindMainSequence(const TimeNode& node, int depth)
    {
        if (Property(node, kNodeType) == kMainSequence)
            return &node;
        if (depth > 32)
            return nullptr;
        for (const TimeNode& child : node.children) {
            if (const TimeNode* found = FindMainSequence(child, depth + 1))
                return found;
        }
        return nullptr;
    }

    // Visits children in stored order, which gives the effects their order in the result. The walk
    // stops at an effect node, so the nodes that make up one effect are not listed as effects of
    // their own.
    void CollectEffects(const TimeNode& node, int depth, std::vector<const TimeNode*>& effects)
    {
        int type = Property(node, kNodeType);
        if (type == kClickEffect || type == kWithEffect || type == kAfterEffect) {
            effects.push_back(&node);
            return;
        }
        if (depth > 32)
            return;
        for (const TimeNode& child : node.children)
            CollectEffects(child, depth + 1, effects);
    }

    // Entrance and exit effects share one numbering, so the class is not visible in the result.
    // Emphasis effects are shifted by 53: preset 8 becomes 61. Other classes and numbers outside
    // the ranges give 0.
    int EffectType(int presetClass, int presetId)
    {
        enum { kEntrance = 1, kExit = 2, kEmphasis = 3 };
        if ((presetClass == kEntrance || presetClass == kExit) && presetId >= 1 && presetId <= 23)
            return presetId; // appear, fly, blinds, ... zoom keep their numbers
        if (presetClass == kEmphasis && presetId >= 1 && presetId <= 9)
            return 53 + presetId; // change fill colour .. transparency; spin is 8
        return 0; // msoAnimEffectCustom
    }

    // The subtype combines side bits: 1 up, 2 right, 4 down, 8 left. Corners are sums, such as 9 =
    // 8 + 1 for up left, while the opposite pairs 5 and 10 stand for horizontal and vertical.
    int Direction(int subtype)
    {
        switch (subtype) {
        case 1:
            return 1; // up
        case 2:
            return 2; // right
        case 3:
            return 7; // up right
        case 4:
            return 3; // down
        case 5:
            return 16; // horizontal: the bands run across
        case 6:
            return 8; // down right
        case 8:
            return 4; // left
        case 9:
            return 6; // up left
        case 10:
            return 17; // vertical
        case 12:
            return 9; // down left
        default:
            return 0;
        }
    }

    // Prefers the shape's description, then its picture name, and only then the stored or default
    // shape name. An effect without a target, or whose target is not among the slide's shapes,
    // gets an empty name.
    std::string TargetName(const Slide& slide, std::optional<int> target)
    {
        for (const Shape& shape : slide.shapes) {
            if (!target || shape.id != *target)
                continue;
            for (int property : { kShapeDescription, kPictureName }) {
                std::string text = shape.properties.Text(property);
                if (!text.empty())
                    return text;
            }
            return ShapeName(shape);
        }
        return "";
    }

} // namespace

std::vector<EffectValues> MainSequence(const Slide& slide)
{
    std::vector<EffectValues> result;
    if (!slide.timing)
        return result;
    const TimeNode* sequence = FindMainSequence(*slide.timing, 0);
    if (!sequence)
        return result;
    std::vector<const TimeNode*> effects;
    // The depth count starts again at the sequence, whose own node type is not an effect type, so
    // the walk goes on into its children.
    CollectEffects(*sequence, 0, effects);
    for (const TimeNode* node : effects) {
        EffectValues effect;
        effect.effectType = EffectType(Property(*node, kPresetClass), Property(*node, kPresetId));
        effect.direction = Direction(Property(*node, kPresetSubtype));
        int iterate = node->iterateType.value_or(0);
        effect.textUnitEffect = iterate == 1 ? 2 : iterate == 2 ? 1 : 0; // by word, by letter, by paragraph
        // Node types 1 to 3 already have the numbers of the reported trigger types, and
        // CollectEffects lets no other type through.
        effect.triggerType = Property(*node, kNodeType);
        std::int32_t delay = node->beginDelay.value_or(0);
        // Milliseconds become seconds, so 1500 gives 1.5. Negative delays are reported as 0, the
        // same as a missing one.
        effect.triggerDelayTime = delay > 0 ? float(delay / 1000.0) : 0.0f;
        effect.displayName = TargetName(slide, node->targetShape);
        result.push_back(effect);
    }
    return result;
}

} // namespace office::ppt
