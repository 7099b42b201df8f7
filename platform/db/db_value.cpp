/*
 * Converts a stored value to the kind asked for, testing the alternatives in turn and falling back
 * to zero or empty when none fits.
 */
#include "platform/db/db_value.h"

#include <cstdlib>

std::int64_t DbValue::AsInt64() const
{
    if (auto v = std::get_if<std::int64_t>(&m_value))
        return *v;
    if (auto v = std::get_if<double>(&m_value))
        return std::int64_t(*v);
    if (auto v = std::get_if<CString>(&m_value))
        return std::strtoll(v->GetString(), nullptr, 10);
    return 0;
}

// Keeps the low 32 bits, so 4294967297 becomes 1.
std::int32_t DbValue::AsInt32() const { return std::int32_t(std::uint32_t(std::uint64_t(AsInt64()))); }

double DbValue::AsDouble() const
{
    if (auto v = std::get_if<double>(&m_value))
        return *v;
    if (auto v = std::get_if<CString>(&m_value))
        return std::strtod(v->GetString(), nullptr);
    // Integers, NULL and bytes reach this line; the last two give 0.
    return double(AsInt64());
}

CString DbValue::AsText() const
{
    if (auto v = std::get_if<CString>(&m_value))
        return *v;
    CString text;
    if (auto v = std::get_if<std::int64_t>(&m_value))
        text.Format("%lld", (long long)*v);
    else if (auto v = std::get_if<double>(&m_value))
        text.Format("%.15g", *v);
    return text;
}

const DbValue::Bytes& DbValue::AsBytes() const
{
    // Static, because the returned reference must outlive this call.
    static const Bytes kNone;
    auto v = std::get_if<Bytes>(&m_value);
    return v ? *v : kNone;
}
