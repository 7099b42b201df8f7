#pragma once
// Menu resources: menus written as text, one file per menu (resources/menus/<id>.menu), built into the
// program. A file holds
//
//     # a comment
//     menu 149
//     popup "查看(&V)"
//         item 32810 "缩略图(&H)" checked
//         separator
//     end
//     item 32821 "刷新(&E)" grayed
//
// that is: the header "menu <id>" (the id of the file name), then the menu's items: "item <command>
// "<text>"", "separator", and "popup "<text>"" with its own items up to its "end". Texts are quoted and
// kept as written, blanks included; \" and \\ stand for a quote and a backslash. An item or popup may
// end with the states checked, grayed, disabled and default. Commands are numbers from 0 to 65535.
// Reading a text is separate from making a menu of it, and a text that breaks a rule is refused whole.

#include "platform/base/win_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wnd {

struct MenuTemplateItem {
    enum class Kind { Command, Separator, Popup };
    Kind kind { Kind::Command };
    UINT id { 0 };
    std::string text;
    // MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_DEFAULT.
    UINT states { 0 };
    std::vector<MenuTemplateItem> items;
};

struct MenuTemplate {
    UINT id { 0 };
    std::vector<MenuTemplateItem> items;
};

// The menu a resource text describes; nothing, with the reason ("line 3: ...") in error, when the text
// breaks a rule.
std::optional<MenuTemplate> ParseMenuResource(std::string_view text, std::string* error = nullptr);
// Makes a menu (with its submenus) of a template.
HMENU BuildMenu(const MenuTemplate& menu);
// Adds or replaces a resource of the program, as the built-in ones are; false (with the reason) when the
// text is refused or names another id.
bool RegisterMenuResource(UINT id, std::string_view text, std::string* error = nullptr);
// The template of a resource: a registered one, else a built-in one; nothing when there is none or it is
// refused.
std::optional<MenuTemplate> FindMenuResource(UINT id);

// The resource texts built into the program, by id.
struct BuiltInMenu {
    UINT id { 0 };
    std::string_view text;
};
std::vector<BuiltInMenu> BuiltInMenus();

} // namespace wnd
