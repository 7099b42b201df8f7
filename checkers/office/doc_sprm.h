#pragma once
// Property modifiers of the binary word-processor format: a run of (opcode, operand) records that change
// character, paragraph, section or table properties. The operand's size follows from the opcode.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace office {

using Sprm = std::uint16_t;
using SprmBytes = std::span<const std::uint8_t>;

// Calls visit(opcode, operand) for each record of grpprl in order, the operand without its length
// prefix where the opcode has one; stops at the first record that does not fit.
void ForEachSprm(SprmBytes grpprl, const std::function<void(Sprm, SprmBytes)>& visit);
// The same, also giving each whole record (opcode, length prefix and operand).
void ForEachSprmRecord(SprmBytes grpprl, const std::function<void(Sprm, SprmBytes operand, SprmBytes record)>& visit);

// Little-endian operand values; 0 when the operand is shorter.
int SprmU8(SprmBytes operand);
int SprmI16(SprmBytes operand);
int SprmU16(SprmBytes operand);
std::int32_t SprmI32(SprmBytes operand);

// A colour of the old sixteen-colour palette as 0x00BBGGRR; nullopt for 0 (automatic) and unknown indexes.
std::optional<std::uint32_t> IcoColour(int ico);
// A colour record (red, green, blue, a flag byte that marks automatic); nullopt when automatic.
std::optional<std::uint32_t> ColourRef(SprmBytes bytes);

// The opcodes read by the document readers.
namespace sprm {
    // character
    constexpr Sprm kCFBold = 0x0835;
    constexpr Sprm kCFItalic = 0x0836;
    constexpr Sprm kCIco = 0x2A42;
    constexpr Sprm kCHps = 0x4A43;
    constexpr Sprm kCIstd = 0x4A30;
    constexpr Sprm kCRgFtc0 = 0x4A4F; // Latin text
    constexpr Sprm kCRgFtc1 = 0x4A50; // East Asian text
    constexpr Sprm kCCv = 0x6870;
    // paragraph
    constexpr Sprm kPJc80 = 0x2403;
    constexpr Sprm kPJc = 0x2461;
    constexpr Sprm kPDxaRight80 = 0x840E;
    constexpr Sprm kPDxaLeft80 = 0x840F;
    constexpr Sprm kPDxaLeft180 = 0x8411;
    constexpr Sprm kPDxaRight = 0x845D;
    constexpr Sprm kPDxaLeft = 0x845E;
    constexpr Sprm kPDxaLeft1 = 0x8460;
    constexpr Sprm kPDxcLeft = 0x4456;
    constexpr Sprm kPDxcLeft1 = 0x4457;
    constexpr Sprm kPDyaLine = 0x6412;
    constexpr Sprm kPDyaBefore = 0xA413;
    constexpr Sprm kPDyaAfter = 0xA414;
    constexpr Sprm kPDylBefore = 0x4458;
    constexpr Sprm kPDylAfter = 0x4459;
    constexpr Sprm kPFInTable = 0x2416;
    constexpr Sprm kPFTtp = 0x2417;
    constexpr Sprm kPItap = 0x6649;
    constexpr Sprm kPHugePapx = 0x6646; // the paragraph's modifiers stand in the Data stream
    // section
    constexpr Sprm kSCcolumns = 0x500B;
    constexpr Sprm kSDmPaperReq = 0x5007;
    constexpr Sprm kSXaPage = 0xB01F;
    constexpr Sprm kSYaPage = 0xB020;
    constexpr Sprm kSDxaLeft = 0xB021;
    constexpr Sprm kSDxaRight = 0xB022;
    constexpr Sprm kSDyaTop = 0x9023;
    constexpr Sprm kSDyaBottom = 0x9024;
    // table
    constexpr Sprm kTDefTable = 0xD608;
    constexpr Sprm kTDefTable10 = 0xD606;
    constexpr Sprm kPChgTabs = 0xC615;
    constexpr Sprm kTJc90 = 0x5400;
    constexpr Sprm kTJc = 0x548A;
    constexpr Sprm kTDyaRowHeight = 0x9407;
    constexpr Sprm kTTableBorders80 = 0xD605;
    constexpr Sprm kTTableBorders = 0xD613;
    constexpr Sprm kTSetBrc80 = 0xD620;
    constexpr Sprm kTSetBrc = 0xD62F;
    constexpr Sprm kTDefTableShd80 = 0xD609;
    constexpr Sprm kTDefTableShd = 0xD612;
    constexpr Sprm kTDefTableShd2nd = 0xD616;
    constexpr Sprm kTDefTableShd3rd = 0xD60C;
    constexpr Sprm kTVertAlign = 0xD62C;
    constexpr Sprm kTVertMerge = 0xD62B;
} // namespace sprm

} // namespace office
