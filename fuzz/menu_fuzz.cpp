// libFuzzer target for the menu resource reader: any text read as a menu resource. A menu it accepts
// keeps its commands within 16 bits.

#include "platform/wnd/menus/menu_resource.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(const std::vector<wnd::MenuTemplateItem>& items)
{
    for (const wnd::MenuTemplateItem& item : items) {
        if (item.id > 65535)
            std::abort();
        Check(item.items);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    std::string error;
    std::optional<wnd::MenuTemplate> menu
        = wnd::ParseMenuResource(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (menu)
        Check(menu->items);
    else if (error.empty())
        std::abort();
    return 0;
}
