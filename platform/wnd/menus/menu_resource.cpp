/*
 * Turns the text of a menu into a tree of template items, and such a tree into real menus.
 * ParseMenuResource takes the text line by line: SplitLine cuts a line into words, and ReadItem
 * adds the item they describe to the innermost list on a stack of open lists. BuildMenu walks the
 * finished tree with the menu API. Registered menus are kept parsed, in a map behind a mutex, and
 * FindMenuResource looks there before it parses a built-in text, so a registered menu replaces a
 * built-in one with the same id.
 */
#include "platform/wnd/menus/menu_resource.h"

#include "platform/wnd/menus/menu_api.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace wnd {

namespace {

    struct Line {
        int number { 0 };
        // Grows in step with quoted, so one index serves both: item 5 "a b" gives the words item,
        // 5 and a b, with false, false and true.
        std::vector<std::string> words;
        // Which words were quoted texts.
        std::vector<bool> quoted;
    };

    // Splits a line into words and quoted texts; false with the reason when a text is broken.
    bool SplitLine(std::string_view text, Line& line, std::string& error)
    {
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
                continue;
            }
            // A comment starts only where a word could start: in a#b the # belongs to the word,
            // because the word loop below does not stop at it.
            if (c == '#')
                break;
            if (c != '"') {
                size_t start = i;
                while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' && text[i] != '"')
                    ++i;
                line.words.emplace_back(text.substr(start, i - start));
                line.quoted.push_back(false);
                continue;
            }
            std::string word;
            for (++i;; ++i) {
                if (i >= text.size()) {
                    error = "a text has no closing quote";
                    return false;
                }
                if (text[i] == '"')
                    break;
                if (text[i] == '\\') {
                    if (i + 1 >= text.size() || (text[i + 1] != '"' && text[i + 1] != '\\')) {
                        error = "a backslash stands only before \\ or \"";
                        return false;
                    }
                    // Steps over the backslash, so that the character after it is added below as
                    // itself and a quote there does not end the text.
                    ++i;
                }
                word += text[i];
            }
            ++i;
            line.words.push_back(std::move(word));
            line.quoted.push_back(true);
        }
        return true;
    }

    // Takes decimal digits alone, without sign or blanks. At most ten digits keep the sum below
    // 10^10, so it cannot overflow before it meets the limit; 65536 against a limit of 0xFFFF
    // fails, and out then keeps its value.
    bool ReadNumber(const std::string& word, UINT limit, UINT& out)
    {
        if (word.empty() || word.size() > 10)
            return false;
        unsigned long long value = 0;
        for (char c : word) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + unsigned(c - '0');
        }
        if (value > limit)
            return false;
        out = UINT(value);
        return true;
    }

    // Adds the flags of the words from index from to the line's end to states; no words are fine
    // and leave it unchanged. A quoted word is refused even if it spells a state.
    bool ReadStates(const Line& line, size_t from, UINT& states, std::string& error)
    {
        static const std::map<std::string, UINT> kStates { { "checked", MF_CHECKED }, { "grayed", MF_GRAYED },
            { "disabled", MF_DISABLED }, { "default", MF_DEFAULT } };
        for (size_t i = from; i < line.words.size(); ++i) {
            auto it = line.quoted[i] ? kStates.end() : kStates.find(line.words[i]);
            if (it == kStates.end()) {
                error = "\"" + line.words[i] + "\" is no item state";
                return false;
            }
            states |= it->second;
        }
        return true;
    }

    // Reads one item line into the innermost open list; popups open a new list, "end" closes one.
    bool ReadItem(const Line& line, std::vector<std::vector<MenuTemplateItem>*>& open, std::string& error)
    {
        const std::string& keyword = line.words[0];
        auto text = [&](size_t at) -> const std::string* {
            return at < line.words.size() && line.quoted[at] ? &line.words[at] : nullptr;
        };
        MenuTemplateItem item;
        if (keyword == "end") {
            // The first list is the menu's own and is not closed by an "end", so at least two must
            // be open here.
            if (open.size() < 2 || line.words.size() != 1) {
                error = line.words.size() != 1 ? "\"end\" stands alone" : "\"end\" closes no popup";
                return false;
            }
            open.pop_back();
            return true;
        }
        if (keyword == "separator") {
            if (line.words.size() != 1) {
                error = "\"separator\" stands alone";
                return false;
            }
            item.kind = MenuTemplateItem::Kind::Separator;
            open.back()->push_back(std::move(item));
            return true;
        }
        if (keyword == "item") {
            if (line.words.size() < 3 || line.quoted[1] || !ReadNumber(line.words[1], 0xFFFF, item.id) || !text(2)) {
                error = "an item is: item <command 0-65535> \"<text>\" [states]";
                return false;
            }
            item.text = *text(2);
            if (!ReadStates(line, 3, item.states, error))
                return false;
            open.back()->push_back(std::move(item));
            return true;
        }
        if (keyword == "popup") {
            if (line.words.size() < 2 || !text(1)) {
                error = "a popup is: popup \"<text>\" [states]";
                return false;
            }
            item.kind = MenuTemplateItem::Kind::Popup;
            item.text = *text(1);
            if (!ReadStates(line, 2, item.states, error))
                return false;
            open.back()->push_back(std::move(item));
            // Points into the element just added. The pointer holds because further items go to
            // the innermost list until the popup's "end", so the list that contains this element
            // cannot grow and move it meanwhile.
            open.push_back(&open.back()->back().items);
            return true;
        }
        error = "\"" + keyword + "\" is no keyword";
        return false;
    }

    void AddItems(HMENU menu, const std::vector<MenuTemplateItem>& items)
    {
        for (const MenuTemplateItem& item : items) {
            switch (item.kind) {
            case MenuTemplateItem::Kind::Separator:
                AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
                break;
            case MenuTemplateItem::Kind::Command:
                AppendMenu(menu, MF_STRING | (item.states & ~MF_DEFAULT), item.id, item.text.c_str());
                break;
            case MenuTemplateItem::Kind::Popup: {
                HMENU submenu = CreatePopupMenu();
                AddItems(submenu, item.items);
                AppendMenu(menu, MF_POPUP | (item.states & ~MF_DEFAULT), reinterpret_cast<UINT_PTR>(submenu),
                    item.text.c_str());
                break;
            }
            }
            // The default state is masked out above and set here by position: the item just
            // appended is the last one. When several items ask for it, the last of them wins, as a
            // menu has one default.
            if (item.states & MF_DEFAULT)
                SetMenuDefaultItem(menu, UINT(GetMenuItemCount(menu) - 1), TRUE);
        }
    }

    struct Registered {
        std::mutex mutex;
        std::map<UINT, MenuTemplate> menus;
    };

    Registered& RegisteredMenus()
    {
        static Registered registered;
        return registered;
    }

} // namespace

std::optional<MenuTemplate> ParseMenuResource(std::string_view text, std::string* error)
{
    MenuTemplate menu;
    bool haveHeader = false;
    std::vector<std::vector<MenuTemplateItem>*> open { &menu.items };
    std::string reason;
    int number = 0;
    auto fail = [&](int at) -> std::optional<MenuTemplate> {
        if (error)
            *error = at > 0 ? "line " + std::to_string(at) + ": " + reason : reason;
        return std::nullopt;
    };
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        Line line;
        line.number = ++number;
        if (!SplitLine(raw, line, reason))
            return fail(number);
        if (line.words.empty())
            continue;
        if (line.quoted[0]) {
            reason = "a line starts with a keyword";
            return fail(number);
        }
        if (!haveHeader) {
            if (line.words[0] != "menu" || line.words.size() != 2 || !ReadNumber(line.words[1], 0xFFFF, menu.id)) {
                reason = "the first line is: menu <id 0-65535>";
                return fail(number);
            }
            haveHeader = true;
            continue;
        }
        if (line.words[0] == "menu") {
            reason = "a file holds one menu";
            return fail(number);
        }
        if (!ReadItem(line, open, reason))
            return fail(number);
    }
    if (!haveHeader) {
        reason = "the text holds no menu";
        return fail(0);
    }
    // Seen only once the text has run out, so the error names the last line, not the popup's.
    if (open.size() > 1) {
        reason = "a popup has no \"end\"";
        return fail(number);
    }
    return menu;
}

HMENU BuildMenu(const MenuTemplate& menu)
{
    HMENU handle = CreateMenu();
    AddItems(handle, menu.items);
    return handle;
}

// Parses before it takes the lock, and stores nothing unless the text is whole and carries the
// same id; after a refusal, an earlier registration stays in force.
bool RegisterMenuResource(UINT id, std::string_view text, std::string* error)
{
    std::optional<MenuTemplate> menu = ParseMenuResource(text, error);
    if (!menu)
        return false;
    if (menu->id != id) {
        if (error)
            *error = "the text is menu " + std::to_string(menu->id) + ", not " + std::to_string(id);
        return false;
    }
    Registered& registered = RegisteredMenus();
    std::lock_guard lock(registered.mutex);
    registered.menus[id] = std::move(*menu);
    return true;
}

// Gives out a copy, so a later registration does not change a template already handed over. The
// lock covers the map alone and is released before a built-in text is parsed.
std::optional<MenuTemplate> FindMenuResource(UINT id)
{
    {
        Registered& registered = RegisteredMenus();
        std::lock_guard lock(registered.mutex);
        if (auto it = registered.menus.find(id); it != registered.menus.end())
            return it->second;
    }
    for (const BuiltInMenu& builtIn : BuiltInMenus()) {
        if (builtIn.id != id)
            continue;
        std::string error;
        std::optional<MenuTemplate> menu = ParseMenuResource(builtIn.text, &error);
        if (menu && menu->id == id)
            return menu;
        // A refused built-in text ends the search: it is reported on stderr and no other entry
        // with the id is tried.
        std::fprintf(stderr, "menu resource %u: %s\n", id, menu ? "the file names another menu" : error.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace wnd
