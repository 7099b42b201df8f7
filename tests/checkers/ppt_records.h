/*
 * Assembles the records from the inside out: Put and Le turn numbers into little-endian bytes,
 * Atom puts an eight-byte header before a body, and Container joins finished records under one
 * header. The shape, text, timing and slide helpers fix the field order of their records on top of
 * these. Presentation comes last, because it lays the finished records end to end and needs their
 * offsets. The functions share no state and check nothing, so ids and indexes must agree between
 * the calls.
 */
#pragma once
// Builds the records of a binary presentation by hand, for tests of the forms the presentation program
// writes and the office suite that makes the fixtures never does.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace ppt_records {

using Bytes = std::vector<std::uint8_t>;

// Appends the low size bytes of value, lowest byte first, and drops the rest: 0x0FBA with size 2
// gives BA 0F. A size above 4 would shift past the 32 bits of value, which is undefined.
inline void Put(Bytes& out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// Each pair is a value and its width in bytes, so a call reads like the record's field table: { {
// 1, 1 }, { 5, 4 } } gives 01 05 00 00 00.
inline Bytes Le(std::initializer_list<std::pair<std::uint32_t, int>> fields)
{
    Bytes out;
    for (auto [value, size] : fields)
        Put(out, value, size);
    return out;
}

inline Bytes Utf16(const std::u16string& text, bool terminated = false)
{
    Bytes out;
    for (char16_t c : text)
        Put(out, c, 2);
    if (terminated)
        Put(out, 0, 2);
    return out;
}

// The first 16 bits hold the version in the low four and the instance above them: instance 2 with
// version 3 gives 0x0023. An instance above 0xFFF loses its high bits. The length counts the body
// only, not the eight header bytes.
inline Bytes Atom(int type, int instance, const Bytes& body, int version = 0)
{
    Bytes out;
    Put(out, std::uint32_t(version | (instance << 4)), 2);
    Put(out, std::uint32_t(type), 2);
    Put(out, std::uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// Version 0xF marks a record whose body is other records. An empty child adds no bytes, which is
// how Slide leaves out a missing timing.
inline Bytes Container(int type, int instance, std::initializer_list<Bytes> children)
{
    Bytes body;
    for (const Bytes& child : children)
        body.insert(body.end(), child.begin(), child.end());
    return Atom(type, instance, body, 0xF);
}

// No terminator is written; the length in the header ends the text.
inline Bytes CString(int instance, const std::u16string& text) { return Atom(0x0FBA, instance, Utf16(text)); }

// Drawing properties: simple ones by id and value, complex ones by id and UTF-16 text.
struct Property {
    int id;
    std::uint32_t value;
    std::u16string text; // complex when not empty
};
// Entries take six bytes each and come first. The texts follow the last entry in entry order,
// because an entry gives only the length of its data and not the position. The count goes into the
// instance, so a reader can tell where the entries stop.
inline Bytes Properties(std::initializer_list<Property> properties)
{
    Bytes entries, complex;
    for (const Property& property : properties) {
        if (property.text.empty()) {
            Put(entries, std::uint32_t(property.id), 2);
            Put(entries, property.value, 4);
        } else {
            Bytes data = Utf16(property.text, true);
            // Bit 0x8000 marks a complex entry. Its value is the byte length of the text with the
            // terminator, so "ab" gives 6.
            Put(entries, std::uint32_t(property.id | 0x8000), 2);
            Put(entries, std::uint32_t(data.size()), 4);
            complex.insert(complex.end(), data.begin(), data.end());
        }
    }
    entries.insert(entries.end(), complex.begin(), complex.end());
    return Atom(0xF00B, int(properties.size()), entries, 3);
}

// A shape: its drawing type, id, flags, properties and the records of its client data and text box.
inline Bytes Shape(
    int type, int id, std::uint32_t flags, const Bytes& properties, std::initializer_list<Bytes> more = {})
{
    Bytes body = Atom(0xF00A, type, Le({ { std::uint32_t(id), 4 }, { flags, 4 } }), 2);
    body.insert(body.end(), properties.begin(), properties.end());
    for (const Bytes& record : more)
        body.insert(body.end(), record.begin(), record.end());
    return Atom(0xF004, 0, body, 0xF);
}

// The parameters follow the stored order, with left and right between top and bottom. Each is cut
// to 16 bits, so -1 is stored as FF FF.
inline Bytes Anchor(int top, int left, int right, int bottom)
{
    return Atom(0xF010, 0,
        Le({ { std::uint32_t(top), 2 }, { std::uint32_t(left), 2 }, { std::uint32_t(right), 2 },
            { std::uint32_t(bottom), 2 } }));
}

// A click action: stored action, jump and hyperlink id.
inline Bytes Click(int action, int jump, int hyperlink)
{
    return Container(0x0FF2, 0,
        { Atom(0x0FF3, 0,
            Le({ { 0, 4 }, { std::uint32_t(hyperlink), 4 }, { std::uint32_t(action), 1 }, { 0, 1 },
                { std::uint32_t(jump), 1 }, { 0, 1 }, { 0, 4 } })) });
}

// A text of one character run: size and East Asian font index, bold or not.
inline Bytes TextBox(const std::u16string& text, int size, int font, bool bold, std::initializer_list<Bytes> more = {})
{
    // One more than the text's length, for the paragraph mark that closes it: "ab" gives 3. The
    // paragraph run and the character run must both cover this count.
    std::uint32_t count = std::uint32_t(text.size() + 1);
    // The mask 0x00220001 has three bits set, matching the three two-byte fields after it, so a
    // new field needs its bit as well.
    Bytes style = Le({ { count, 4 }, { 0, 2 }, { 0, 4 }, // paragraph run without properties
        { count, 4 }, { 0x00220001, 4 }, { bold ? 1u : 0u, 2 }, { std::uint32_t(font), 2 },
        { std::uint32_t(size), 2 } });
    Bytes body = Atom(0x0F9F, 0, Le({ { 4, 4 } }));
    for (const Bytes& record : { Atom(0x0FA0, 0, Utf16(text)), Atom(0x0FA1, 0, style) })
        body.insert(body.end(), record.begin(), record.end());
    for (const Bytes& record : more)
        body.insert(body.end(), record.begin(), record.end());
    return Atom(0xF00D, 0, body, 0xF);
}

// A node of the animation time tree with integer properties (id, value), children and more records.
inline Bytes TimeNode(
    std::initializer_list<std::pair<int, std::uint32_t>> properties, std::initializer_list<Bytes> children)
{
    Bytes list;
    for (auto [id, value] : properties) {
        // The property id travels in the instance; the body is a byte 1 ahead of the four-byte
        // value.
        Bytes variant = Atom(0xF142, id, Le({ { 1, 1 }, { value, 4 } }));
        list.insert(list.end(), variant.begin(), variant.end());
    }
    // The property list is written even when it is empty, and ahead of the children.
    Bytes body = Atom(0xF13D, 0, list, 0xF);
    for (const Bytes& child : children)
        body.insert(body.end(), child.begin(), child.end());
    return Atom(0xF144, 1, body, 0xF);
}

inline Bytes BeginDelay(int milliseconds)
{
    return Container(
        0xF125, 1, { Atom(0xF128, 0, Le({ { 0, 4 }, { 0, 4 }, { 0, 4 }, { std::uint32_t(milliseconds), 4 } })) });
}

inline Bytes Target(int shapeId)
{
    return Container(0xF12A, 0,
        { Container(0xF13C, 0,
            { Atom(0x2AFB, 0,
                Le({ { 0, 4 }, { 1, 4 }, { std::uint32_t(shapeId), 4 }, { 0xFFFFFFFF, 4 }, { 0xFFFFFFFF, 4 } })) }) });
}

inline Bytes Timing(const Bytes& root)
{
    // The time tree is the body of a record with version 0, so a reader that opens records by the
    // container version alone would not descend into 0x138B.
    return Container(0x1388, 0, { Container(0x138A, 0, { CString(0, u"___PPT10"), Atom(0x138B, 0, root) }) });
}

// A slide or master: its record type, master id, flags, transition and drawing.
inline Bytes Slide(int type, std::uint32_t masterId, int flags, const Bytes& transition,
    std::initializer_list<Bytes> shapes, const Bytes& background, const Bytes& timing = {})
{
    // The shape that stands for the group itself must come first in the group; the slide's own
    // shapes follow it.
    Bytes group = Shape(0, 0x800, 0x5, {});
    for (const Bytes& shape : shapes)
        group.insert(group.end(), shape.begin(), shape.end());
    // The background is a sibling of the group, not a member, which keeps it apart from the
    // slide's shapes.
    Bytes drawing = Container(0x040C, 0, { Container(0xF002, 0, { Atom(0xF003, 0, group, 0xF), background }) });
    Bytes atom = Atom(0x03EF, 0,
        Le({ { 0, 4 }, { 0, 4 }, { 0, 4 }, { masterId, 4 }, { 0, 4 }, { std::uint32_t(flags), 2 }, { 0, 2 } }), 2);
    return Container(type, 0, { atom, transition, drawing, timing });
}

inline Bytes Transition(int effect, int direction, int flags, int speed, int soundId)
{
    // Direction is stored before effect, the reverse of the parameters. The body is 16 bytes: 4 +
    // 4 + 1 + 1 + 2 + 1 + 3.
    return Atom(0x03F9, 0,
        Le({ { 0, 4 }, { std::uint32_t(soundId), 4 }, { std::uint32_t(direction), 1 }, { std::uint32_t(effect), 1 },
            { std::uint32_t(flags), 2 }, { std::uint32_t(speed), 1 }, { 0, 3 } }));
}

inline Bytes Background(std::initializer_list<Property> fill) { return Shape(1, 0x8FF, 0xC00, Properties(fill)); }

// The whole presentation: "PowerPoint Document" and "Current User" streams. records are the
// document container followed by the slides; each gets the next persist id from 1.
struct Streams {
    Bytes document, currentUser;
};
// A reader goes through the streams backwards: currentUser gives the offset of the edit record,
// that one gives the directory's offset, and the directory gives the offset of each record. The
// document container must be records[0], since the edit record names persist id 1.
inline Streams Presentation(const std::vector<Bytes>& records)
{
    Streams streams;
    std::vector<std::uint32_t> offsets;
    for (const Bytes& record : records) {
        offsets.push_back(std::uint32_t(streams.document.size()));
        streams.document.insert(streams.document.end(), record.begin(), record.end());
    }
    // The low 20 bits hold the first persist id and the bits above them the count: three records
    // give 0x00300001.
    Bytes directory = Le({ { std::uint32_t(1 | (records.size() << 20)), 4 } });
    for (std::uint32_t offset : offsets)
        Put(directory, offset, 4);
    std::uint32_t directoryOffset = std::uint32_t(streams.document.size());
    Bytes directoryRecord = Atom(0x1772, 0, directory);
    streams.document.insert(streams.document.end(), directoryRecord.begin(), directoryRecord.end());
    std::uint32_t editOffset = std::uint32_t(streams.document.size());
    Bytes edit = Atom(0x0FF5, 0,
        Le({ { 0, 4 }, { 0, 2 }, { 0, 1 }, { 3, 1 }, { 0, 4 }, { directoryOffset, 4 }, { 1, 4 },
            { std::uint32_t(records.size() + 1), 4 }, { 1, 2 }, { 0, 2 } }));
    streams.document.insert(streams.document.end(), edit.begin(), edit.end());
    streams.currentUser
        = Atom(0x0FF6, 0, Le({ { 20, 4 }, { 0xE391C05F, 4 }, { editOffset, 4 }, { 0, 2 }, { 0, 2 }, { 0, 4 } }));
    return streams;
}

// The document container: page setup, fonts, one sound, hyperlinks, and the slide and master lists by
// persist id; the first slide's outline texts follow its entry in the slide list.
inline Bytes Document(int slideSizeType, std::initializer_list<std::u16string> fonts,
    std::initializer_list<std::pair<int, std::u16string>> hyperlinks, std::initializer_list<std::uint32_t> slides,
    std::initializer_list<std::uint32_t> masters, const Bytes& firstSlideOutline = {})
{
    Bytes atom = Le({ { 5760, 4 }, { 4320, 4 }, { 4320, 4 }, { 5760, 4 }, { 1, 4 }, { 2, 4 }, { 0, 4 }, { 0, 4 },
        { 1, 2 }, { std::uint32_t(slideSizeType), 2 }, { 0, 4 } });
    Bytes fontList;
    int index = 0;
    for (const std::u16string& font : fonts) {
        Bytes entity = Utf16(font);
        // Pads the name with zeros to the record's fixed 68 bytes; a name of more than 34 UTF-16
        // units would be cut.
        entity.resize(68, 0);
        // The instance numbers the fonts in list order, which is the index TextBox takes as font.
        Bytes record = Atom(0x0FB7, index++, entity);
        fontList.insert(fontList.end(), record.begin(), record.end());
    }
    Bytes links;
    for (const auto& [id, location] : hyperlinks) {
        Bytes record
            = Container(0x0FD7, 0, { Atom(0x0FD3, 0, Le({ { std::uint32_t(id), 4 } })), CString(3, location) });
        links.insert(links.end(), record.begin(), record.end());
    }
    auto list = [&](int instance, std::initializer_list<std::uint32_t> ids) {
        Bytes body;
        for (std::uint32_t id : ids) {
            // The second id of an entry is derived from the persist id: 2 gives 257.
            Bytes record = Atom(0x03F3, 0, Le({ { id, 4 }, { 0, 4 }, { 0, 4 }, { id + 255, 4 }, { 0, 4 } }));
            body.insert(body.end(), record.begin(), record.end());
            // Instance 0 is the slide list, so masters never get outline texts. With an empty list
            // the loop body does not run, so ids.begin() is not read.
            if (instance == 0 && id == *ids.begin())
                body.insert(body.end(), firstSlideOutline.begin(), firstSlideOutline.end());
        }
        return Atom(0x0FF0, instance, body, 0xF);
    };
    return Container(0x03E8, 0,
        { Atom(0x03E9, 0, atom, 1), Container(0x03F2, 0, { Atom(0x07D5, 0, fontList, 0xF) }),
            Container(0x07E4, 0, { Container(0x07E6, 0, { CString(0, u"type.wav"), CString(2, u"1") }) }),
            Atom(0x0409, 0, links, 0xF), list(1, masters), list(0, slides) });
}

} // namespace ppt_records
