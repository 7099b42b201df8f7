#pragma once
// One value of a record-database column, telling NULL apart from every other value.

#include "platform/base/cstring.h"

#include <cstdint>
#include <variant>
#include <vector>

class DbValue {
public:
    using Bytes = std::vector<std::uint8_t>;

    DbValue() = default; // NULL
    DbValue(std::int64_t value)
        : m_value(value)
    {
    }
    DbValue(int value)
        : m_value(std::int64_t(value))
    {
    }
    DbValue(double value)
        : m_value(value)
    {
    }
    DbValue(const char* value)
        : m_value(CString(value))
    {
    }
    DbValue(CString value)
        : m_value(std::move(value))
    {
    }
    DbValue(Bytes value)
        : m_value(std::move(value))
    {
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsText() const { return std::holds_alternative<CString>(m_value); }
    bool IsBytes() const { return std::holds_alternative<Bytes>(m_value); }

    // A number as a 32-bit integer (a real is cut toward zero, a text read like atoi); 0 for NULL.
    std::int32_t AsInt32() const;
    std::int64_t AsInt64() const;
    double AsDouble() const;
    // A text as it is, a number in decimal; "" for NULL and bytes.
    CString AsText() const;
    // The bytes of a byte value; empty for any other kind.
    const Bytes& AsBytes() const;

    const auto& Variant() const { return m_value; }

private:
    std::variant<std::monostate, std::int64_t, double, CString, Bytes> m_value;
};
