#include "platform/html/bridge_message.h"

#include <jsc/jsc.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct ValueUnref {
    void operator()(JSCValue* value) const { g_object_unref(value); }
};
using OwnedValue = std::unique_ptr<JSCValue, ValueUnref>;

// A property of an object value; empty when value is no object or lacks it.
OwnedValue Property(JSCValue* value, const char* name)
{
    if (!value || !jsc_value_is_object(value))
        return nullptr;
    return OwnedValue(jsc_value_object_get_property(value, name));
}

// Reads one message, counting the bytes of its strings; stops at the first thing past a limit.
class Reader {
public:
    explicit Reader(const std::vector<ExchangeItem>& items)
        : m_items(items)
    {
    }

    bool Failed() const { return !m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }

    // The text of a string value; of any other value too when asked, as the page's engine writes it.
    CString Text(JSCValue* value, bool anyValue = false)
    {
        if (Failed() || !value || !(jsc_value_is_string(value) || anyValue))
            return CString();
        char* chars = jsc_value_to_string(value);
        std::string text = chars ? chars : "";
        g_free(chars);
        m_bytes += text.size();
        if (text.size() > kMaxBridgeTextBytes)
            Fail("a string of " + std::to_string(text.size()) + " bytes");
        else if (m_bytes > kMaxBridgeBytes)
            Fail("more than " + std::to_string(kMaxBridgeBytes) + " bytes of strings");
        return Failed() ? CString() : CString(text);
    }

    CString TextProperty(JSCValue* object, const char* name) { return Text(Property(object, name).get()); }

    // The arguments of an external call: strings, anything else as the page's engine writes it.
    std::vector<CString> Arguments(JSCValue* message)
    {
        std::vector<CString> args;
        OwnedValue array = Property(message, "args");
        if (!array || !jsc_value_is_array(array.get()))
            return args;
        OwnedValue length = Property(array.get(), "length");
        double count = length && jsc_value_is_number(length.get()) ? jsc_value_to_double(length.get()) : 0;
        if (count > double(kMaxBridgeArguments)) {
            Fail("an argument list of " + std::to_string((long long)count) + " entries");
            return args;
        }
        for (guint i = 0; i < guint(count) && !Failed(); ++i)
            args.push_back(Text(OwnedValue(jsc_value_object_get_property_at_index(array.get(), i)).get(), true));
        return args;
    }

    // The values of the exchanged elements, looked up by their names.
    PageValues Values(JSCValue* message)
    {
        PageValues values;
        OwnedValue all = Property(message, "values");
        OwnedValue texts = Property(all.get(), "t");
        OwnedValue checks = Property(all.get(), "c");
        OwnedValue radios = Property(all.get(), "r");
        for (const ExchangeItem& item : m_items) {
            std::string name = item.name.str();
            switch (item.kind) {
            case ExchangeKind::Text:
                if (OwnedValue value = Property(texts.get(), name.c_str());
                    value && !jsc_value_is_undefined(value.get()))
                    values.texts[name] = Text(value.get(), true);
                break;
            case ExchangeKind::CheckBox:
                if (OwnedValue value = Property(checks.get(), name.c_str());
                    value && !jsc_value_is_undefined(value.get()))
                    values.checks[name] = jsc_value_to_int32(value.get());
                break;
            case ExchangeKind::Radio:
                if (OwnedValue value = Property(radios.get(), name.c_str());
                    value && !jsc_value_is_undefined(value.get()))
                    values.radios[name] = jsc_value_to_int32(value.get());
                break;
            }
        }
        return values;
    }

private:
    void Fail(std::string what)
    {
        if (!Failed())
            m_failure = std::move(what);
    }

    const std::vector<ExchangeItem>& m_items;
    size_t m_bytes { 0 };
    std::string m_failure;
};

} // namespace

std::optional<BridgeMessage> ReadBridgeMessage(JSCValue* message, const std::vector<ExchangeItem>& items)
{
    if (!message || !jsc_value_is_object(message))
        return std::nullopt;
    Reader reader(items);
    CString kind = reader.TextProperty(message, "kind");
    BridgeMessage read;
    auto count = [&](const char* name) {
        OwnedValue value = Property(message, name);
        double number = value && jsc_value_is_number(value.get()) ? jsc_value_to_double(value.get()) : 0;
        return number > 0 && number < 4e9 ? unsigned(number) : 0u;
    };
    read.keys = count("keys");
    read.buttons = count("buttons");
    if (kind == "click") {
        read.kind = BridgeMessage::Kind::Click;
        read.element = HtmlElement { reader.TextProperty(message, "id"), reader.TextProperty(message, "cls"),
            reader.TextProperty(message, "tag") };
    } else if (kind == "external") {
        read.kind = BridgeMessage::Kind::External;
        read.method = reader.TextProperty(message, "method");
        read.args = reader.Arguments(message);
    } else if (kind == "focus") {
        read.kind = BridgeMessage::Kind::Focus;
        OwnedValue field = Property(message, "field");
        read.textField = field && jsc_value_is_boolean(field.get()) && jsc_value_to_boolean(field.get());
        return read;
    } else if (kind == "button" || kind == "ready") {
        read.kind = kind == "button" ? BridgeMessage::Kind::Button : BridgeMessage::Kind::Ready;
        return read;
    } else if (kind != "values" && !reader.Failed()) {
        return std::nullopt;
    }
    read.values = reader.Values(message);
    if (reader.Failed()) {
        std::fprintf(
            stderr, "page bridge: a \"%s\" message with %s is dropped\n", kind.GetString(), reader.Failure().c_str());
        if (read.kind == BridgeMessage::Kind::Values)
            return std::nullopt;
        BridgeMessage tooLarge;
        tooLarge.kind = BridgeMessage::Kind::TooLarge;
        return tooLarge;
    }
    return read;
}
