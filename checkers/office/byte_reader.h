#pragma once
// Bounds-checked little-endian reading of a record inside a stream of a binary file format. A read past
// the end never touches memory outside the bytes: it gives zero and marks the reader failed, so a format
// reader checks ok() once after a record instead of before every field.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace office {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t offset = 0)
        : m_bytes(bytes)
        , m_pos(offset)
        , m_ok(offset <= bytes.size())
    {
    }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Read(1)); }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Read(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Read(4)); }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    // count bytes as they stand; empty (and failed) when fewer remain.
    std::span<const std::uint8_t> Bytes(std::size_t count)
    {
        if (!Has(count))
            return Fail();
        auto part = m_bytes.subspan(m_pos, count);
        m_pos += count;
        return part;
    }
    // count UTF-16LE code units, as UTF-8.
    std::string Utf16(std::size_t count);

    void Skip(std::size_t count)
    {
        if (Has(count))
            m_pos += count;
        else
            Fail();
    }
    void Seek(std::size_t offset)
    {
        if (offset <= m_bytes.size())
            m_pos = offset;
        else
            Fail();
    }

    bool Has(std::size_t count) const { return m_ok && count <= m_bytes.size() - m_pos; }
    std::size_t Position() const { return m_pos; }
    std::size_t Remaining() const { return m_ok ? m_bytes.size() - m_pos : 0; }
    bool ok() const { return m_ok; }

private:
    std::uint64_t Read(std::size_t size)
    {
        if (!Has(size)) {
            Fail();
            return 0;
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= static_cast<std::uint64_t>(m_bytes[m_pos + i]) << (8 * i);
        m_pos += size;
        return value;
    }
    std::span<const std::uint8_t> Fail()
    {
        m_ok = false;
        m_pos = m_bytes.size();
        return {};
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos;
    bool m_ok;
};

} // namespace office
