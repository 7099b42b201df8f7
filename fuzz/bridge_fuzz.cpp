// libFuzzer target for the page bridge's messages: any JSON text as a message a page posts.

#include "platform/html/bridge_message.h"

#include <jsc/jsc.h>

#include <cstdint>
#include <string>

namespace {

const std::vector<ExchangeItem> kItems
    = { { ExchangeKind::Text, "name" }, { ExchangeKind::CheckBox, "box" }, { ExchangeKind::Radio, "group" } };

JSCContext* Context()
{
    static JSCContext* context = jsc_context_new();
    return context;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    std::string json(reinterpret_cast<const char*>(data), size);
    JSCValue* message = jsc_value_new_from_json(Context(), json.c_str());
    if (!message)
        return 0;
    ReadBridgeMessage(message, kItems);
    g_object_unref(message);
    // A text that is no JSON leaves an exception behind in the context.
    jsc_context_clear_exception(Context());
    return 0;
}
