#pragma once
// The records of a binary presentation as stored: the live slides, masters and title master found through
// the user edit chain and the persist directory, and per slide its flags, transition, drawing (shapes with
// their drawing properties, anchors, text runs and click actions, and the background shape) and the
// custom-animation time nodes. No interpretation happens here: what the values mean to the presentation
// program is ppt_semantics' business. Every count and offset is checked against the stream.

#include "checkers/office/ole_file.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace office::ppt {

// The file cannot be read as a presentation.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Drawing properties of a shape: simple values by property id, and the complex ones' bytes.
struct Properties {
    std::map<int, std::uint32_t> values;
    std::map<int, std::vector<std::uint8_t>> complex;

    std::optional<std::uint32_t> Get(int id) const;
    std::string Text(int id) const; // a complex UTF-16 property up to its terminating zero, as UTF-8
};

// One run of character properties; each field is set only when the run stores it.
struct CharRun {
    int length { 0 };
    std::optional<bool> bold;
    std::optional<int> size; // points
    std::optional<int> eastAsianFont; // index in the font collection
};

// A stored click or mouse-over action.
struct Interaction {
    int action { 0 };
    int jump { 0 };
    int hyperlinkId { 0 };
    int soundId { 0 };
};

struct Anchor {
    std::int32_t top { 0 }, left { 0 }, right { 0 }, bottom { 0 }; // master units, 576 to the inch
};

struct Shape {
    int id { 0 }; // drawing shape id
    int type { 0 }; // drawing shape type
    std::uint32_t flags { 0 };
    Properties properties;
    std::optional<Anchor> anchor;
    bool hasTextbox { false };
    std::optional<int> placeholder; // placeholder type when the shape is one
    std::string text; // paragraphs separated by '\r'
    std::vector<CharRun> runs;
    std::optional<Interaction> click; // the shape's own
    std::optional<Interaction> textClick; // one in its text
};

struct Transition {
    std::int32_t soundId { 0 };
    int direction { 0 };
    int effect { 0 };
    int flags { 0 };
    int speed { 0 };
};

// A node of the animation time tree, with what the checks read of it.
struct TimeNode {
    std::map<int, std::int32_t> intProperties; // time property id -> integer value
    std::optional<std::int32_t> beginDelay; // ms, of the first begin condition
    std::optional<int> iterateType;
    std::optional<int> targetShape; // the first shape a behaviour below targets
    std::vector<TimeNode> children;
};

struct Slide {
    int kind { 0 }; // record type: slide, main master
    std::uint32_t masterId { 0 };
    int flags { 0 };
    std::optional<Transition> transition;
    std::vector<Shape> shapes;
    std::optional<Shape> background;
    std::optional<TimeNode> timing;
};

struct Sound {
    int id { 0 };
    std::string name;
};

struct Hyperlink {
    int id { 0 };
    std::string target;
    std::string location;
};

struct Document {
    std::int32_t slideWidth { 0 }, slideHeight { 0 }, notesWidth { 0 }, notesHeight { 0 }; // master units
    int slideSizeType { 0 };
    std::vector<std::string> fonts;
    std::vector<Sound> sounds;
    std::vector<Hyperlink> hyperlinks;
    std::vector<Slide> slides; // in presentation order
    std::vector<Slide> masters; // main masters and title masters in the master list's order
};

inline constexpr int kSlideRecord = 0x03EE;
inline constexpr int kMainMasterRecord = 0x03F8;

// Reads the presentation in a compound file's "PowerPoint Document" and "Current User" streams; throws
// FormatError when they are missing or damaged.
Document ReadPresentation(const OleFile& file);
// The same from the two streams' bytes (the fuzz target's road).
Document ReadPresentation(std::span<const std::uint8_t> document, std::span<const std::uint8_t> currentUser);

} // namespace office::ppt
