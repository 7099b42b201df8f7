#include "tools/mkcourse/hint_quotes.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace mkcourse {

namespace {

    const std::string kOpen = "“";
    const std::string kClose = "”";

    // Words of texts that point at the screen instead of saying what to act on.
    const char* const kVagueWords[] = { "提示的", "红框", "指定的", "相应的", "某个", "某一", "一个选项", "一项设置",
        "对话框中的选项", "第二个选项", "第三个选项", "最下方的选项" };

    // text with each quote (a quote left open: the rest) put as a blank: the words around the quotes.
    std::string Unquoted(const std::string& text)
    {
        std::string unquoted;
        size_t from = 0;
        for (size_t open = text.find(kOpen); open != std::string::npos; open = text.find(kOpen, from)) {
            unquoted += text.substr(from, open - from) + " ";
            const size_t close = text.find(kClose, open);
            from = close == std::string::npos ? text.size() : close + kClose.size();
        }
        return unquoted + text.substr(std::min(from, text.size()));
    }

} // namespace

std::string Quoted(const std::string& name) { return name.empty() ? std::string() : kOpen + name + kClose; }

std::string EntryName(const std::string& text)
{
    // A menu entry's shortcut ("关闭(&C)        ALT+F4") stands apart from its name, past a tab or blanks;
    // blanks before the name indent it (an entry of a tree-like list).
    const size_t start = std::min(text.find_first_not_of(' '), text.size());
    std::string name = text.substr(0, std::min(text.find('\t', start), text.find("  ", start)));
    if (size_t open = name.find("(&"); open != std::string::npos) {
        size_t close = name.find(')', open);
        if (close != std::string::npos)
            name.erase(open, close - open + 1);
    }
    std::erase(name, '&');
    // What follows the name: an ellipsis, a submenu's or a button's arrow, a caption's colon, blanks; then
    // an access key written last ("新建任务(运行...)(N)", "属性(R)...") and what stood before it.
    auto trimEnd = [&name] {
        for (bool trimmed = true; trimmed;) {
            trimmed = false;
            for (const char* end : { ".", "…", " >", " ->", ":", "：", " " })
                if (name.ends_with(end)) {
                    name.erase(name.size() - std::strlen(end));
                    trimmed = true;
                }
        }
    };
    trimEnd();
    if (name.size() >= 3 && name[name.size() - 3] == '(' && name.back() == ')' && name[name.size() - 2] >= 'A'
        && name[name.size() - 2] <= 'Z')
        name.erase(name.size() - 3);
    trimEnd();
    for (const char* arrow : { "<- ", "< " }) // a button's arrow before its name ("< 上一步(B)")
        if (name.starts_with(arrow))
            name.erase(0, std::strlen(arrow));
    name.erase(0, name.find_first_not_of(' '));
    return name;
}

std::string WithoutTags(const std::string& text)
{
    std::string plain;
    for (size_t i = 0; i < text.size();) {
        const bool tag = text[i] == '<' && i + 1 < text.size()
            && (std::isalpha(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '/');
        const size_t end = tag ? text.find('>', i) : std::string::npos;
        if (end != std::string::npos) {
            i = end + 1;
            continue;
        }
        plain += text[i++];
    }
    return plain;
}

std::vector<std::string> QuotesOf(const std::string& tagged)
{
    const std::string text = WithoutTags(tagged);
    std::vector<std::string> quotes;
    for (size_t at = text.find(kOpen); at != std::string::npos; at = text.find(kOpen, at)) {
        const size_t end = text.find(kClose, at + kOpen.size());
        if (end == std::string::npos)
            break;
        quotes.push_back(text.substr(at + kOpen.size(), end - at - kOpen.size()));
        at = end + kClose.size();
    }
    return quotes;
}

std::string FirstQuoteOf(const std::string& text)
{
    const std::vector<std::string> quotes = QuotesOf(text);
    return quotes.empty() ? std::string() : quotes.front();
}

bool SameLabel(const std::string& a, const std::string& b)
{
    std::string x = EntryName(a);
    std::string y = EntryName(b);
    std::erase(x, ' ');
    std::erase(y, ' ');
    return x == y;
}

bool Quotes(const std::string& text, const std::string& name)
{
    return text.find(kOpen + name + kClose) != std::string::npos;
}

std::optional<size_t> QuoteNaming(const std::string& text, const std::string& name)
{
    const std::vector<std::string> quotes = QuotesOf(text);
    for (size_t i = 0; i < quotes.size(); ++i)
        if (EntryName(quotes[i]) == name)
            return i;
    return std::nullopt;
}

bool NamesATarget(const std::string& text)
{
    const std::vector<std::string> quotes = QuotesOf(text);
    if (!quotes.empty() && !quotes.front().empty())
        return true;
    // A key names what to press once it holds a key after its modifiers: "Ctrl+" alone names none.
    const size_t key = text.find("按<b>");
    if (key != std::string::npos) {
        const size_t name = key + std::string("按<b>").size();
        const size_t end = text.find("</b>", name);
        if (end != std::string::npos && end > name && text[end - 1] != '+')
            return true;
    }
    return text.find("任意位置") != std::string::npos;
}

std::string VagueWordIn(const std::string& text)
{
    const std::string around = Unquoted(text);
    for (const char* word : kVagueWords)
        if (around.find(word) != std::string::npos)
            return word;
    return "";
}

bool NamesABlankPlace(const std::string& hint)
{
    const std::vector<std::string> quotes = QuotesOf(hint);
    if (quotes.empty())
        return false;
    const std::string& first = quotes.front();
    for (const std::string place : { "任务栏", "桌面" }) {
        for (const char* blank : { "空白", "的空白", "的任意位置" })
            if (first.starts_with(place + blank))
                return true;
        if (first != place)
            continue;
        const std::string quoted = Quoted(place);
        const std::string after = hint.substr(hint.find(quoted) + quoted.size());
        return after.empty() || after.starts_with("，") || after.starts_with(",") || after.starts_with("的空白");
    }
    return false;
}

} // namespace mkcourse
