/*
 * Walks a byte string of property modifiers and hands each one to a callback, beside small
 * decoders for the operand values. ForEachSprm is a thin wrapper over ForEachSprmRecord, which
 * sizes an operand from the top three bits of its opcode and turns to VariableOperand where the
 * length stands in the data. The spans given to the callback point into the caller's buffer, so
 * they last no longer than it does.
 */
#include "checkers/office/doc_sprm.h"

#include "checkers/office/byte_reader.h"

namespace office {

namespace {

    // Size of the operand after the opcode, with the size of any length prefix; -1 when it does not fit.
    struct OperandSize {
        std::size_t prefix { 0 };
        std::size_t size { 0 };
    };

    bool VariableOperand(Sprm opcode, ByteReader& reader, OperandSize& out)
    {
        if (opcode == sprm::kTDefTable || opcode == sprm::kTDefTable10) {
            // a two-byte count, one more than the bytes that follow it
            std::uint16_t count = reader.U16();
            out = { 2, count > 0 ? count - 1u : 0u };
            return reader.ok();
        }
        std::uint8_t count = reader.U8();
        if (!reader.ok())
            return false;
        // A length byte of 255 is no length here, so the size is worked out from the two tab
        // counts: 2 deleted and 1 added give 2 + 8 + 3 = 13 bytes.
        if (opcode == sprm::kPChgTabs && count == 255) {
            // tab stops deleted (two twips values each) and added (two twips and a descriptor each)
            std::uint8_t deleted = reader.U8();
            reader.Skip(4u * deleted);
            std::uint8_t added = reader.U8();
            out = { 1, 2u + 4u * deleted + 3u * added };
            return reader.ok();
        }
        out = { 1, count };
        return true;
    }

} // namespace

void ForEachSprm(SprmBytes grpprl, const std::function<void(Sprm, SprmBytes)>& visit)
{
    ForEachSprmRecord(grpprl, [&](Sprm opcode, SprmBytes operand, SprmBytes) { visit(opcode, operand); });
}

void ForEachSprmRecord(SprmBytes grpprl, const std::function<void(Sprm, SprmBytes, SprmBytes)>& visit)
{
    ByteReader reader(grpprl);
    while (reader.Remaining() >= 2) {
        std::size_t start = reader.Position();
        Sprm opcode = reader.U16();
        OperandSize operand;
        // The top three bits give the size: 0x4A43 >> 13 is 2, hence two bytes, while 0xD608 >> 13
        // is 6 and falls to the default branch.
        switch (opcode >> 13) {
        case 0:
        case 1:
            operand.size = 1;
            break;
        case 2:
        case 4:
        case 5:
            operand.size = 2;
            break;
        case 3:
            operand.size = 4;
            break;
        case 7:
            operand.size = 3;
            break;
        default: {
            std::size_t at = reader.Position();
            if (!VariableOperand(opcode, reader, operand))
                return;
            // VariableOperand may have read into the operand to size it, so go back to just after
            // the prefix.
            reader.Seek(at + operand.prefix);
        }
        }
        SprmBytes bytes = reader.Bytes(operand.size);
        if (!reader.ok())
            return;
        visit(opcode, bytes, grpprl.subspan(start, reader.Position() - start));
    }
}

std::optional<std::uint32_t> IcoColour(int ico)
{
    // The entries are 0x00BBGGRR, so 0xFF0000 at index 2 is blue. Entry 0 is never returned and
    // only keeps the indexes aligned.
    static constexpr std::uint32_t kColours[17] = { 0, 0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0xFF00FF, 0x0000FF,
        0x00FFFF, 0xFFFFFF, 0x800000, 0x808000, 0x008000, 0x800080, 0x000080, 0x008080, 0x808080, 0xC0C0C0 };
    if (ico <= 0 || ico > 16)
        return std::nullopt;
    return kColours[ico];
}

std::optional<std::uint32_t> ColourRef(SprmBytes bytes)
{
    // A record cut short reads as automatic too.
    if (bytes.size() < 4 || bytes[3] == 0xFF)
        return std::nullopt;
    return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
}

int SprmU8(SprmBytes operand) { return operand.size() >= 1 ? operand[0] : 0; }
int SprmU16(SprmBytes operand) { return operand.size() >= 2 ? operand[0] | (operand[1] << 8) : 0; }
int SprmI16(SprmBytes operand) { return static_cast<std::int16_t>(SprmU16(operand)); }
std::int32_t SprmI32(SprmBytes operand)
{
    ByteReader reader(operand);
    return reader.I32();
}

} // namespace office
