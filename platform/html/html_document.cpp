/*
 * Holds one page as a libxml2 tree, which is also the page's whole state: what is typed, checked
 * or chosen is written into it as attributes or text. Load and Clear replace the tree, and the
 * lookups walk it in document order. A selector is split into parts, and these are matched from
 * the last one upwards through the ancestors. Snapshot and Write look exchanged items up by id or
 * name and read or set them. A Node is a plain pointer into the tree, valid only until the tree is
 * replaced.
 */
#include "platform/html/html_document.h"

#include "platform/base/gbk.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <functional>

namespace {

using Node = HtmlDocument::Node;

// Broken markup still gives a tree, the parser prints no complaints, and nothing is fetched from
// the network.
constexpr int kParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;

const char* Chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }
const xmlChar* XmlText(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f'; }

// Takes null, and so do the helpers built on it: the result of a search that found nothing can be
// passed straight on.
bool IsElement(Node node) { return node && node->type == XML_ELEMENT_NODE; }

bool HasTag(Node node, std::string_view tag) { return IsElement(node) && EqualsNoCase(Chars(node->name), tag); }

// Nullopt means the attribute is absent; one written without a value, such as a bare checked,
// reads as an empty string. xmlGetProp returns a copy, which has to be freed here.
std::optional<std::string> AttributeText(Node node, const char* name)
{
    if (!IsElement(node))
        return std::nullopt;
    xmlChar* value = xmlGetProp(node, XmlText(name));
    if (!value)
        return std::nullopt;
    std::string text = Chars(value);
    xmlFree(value);
    return text;
}

bool AttributeIs(Node node, const char* name, std::string_view expected)
{
    auto value = AttributeText(node, name);
    return value && *value == expected;
}

bool IsInputOfType(Node node, std::string_view type)
{
    if (!HasTag(node, "input"))
        return false;
    auto value = AttributeText(node, "type");
    return value && EqualsNoCase(*value, type);
}

// Calls visit on every element below node, in document order, until it answers true.
bool VisitElements(Node node, const std::function<bool(Node)>& visit)
{
    for (Node child = node ? node->children : nullptr; child; child = child->next) {
        if (!IsElement(child))
            continue;
        // A true answer passes up through all levels and ends the whole walk, not just this
        // branch.
        if (visit(child) || VisitElements(child, visit))
            return true;
    }
    return false;
}

// Unlike Text, keeps white space as it stands, as the value of a text area needs.
std::string RawContent(Node node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? Chars(content) : "";
    xmlFree(content);
    return text;
}

void ReplaceContent(Node node, const CString& text)
{
    // xmlFreeNode does not detach a node. Unlinking first moves node->children on to the next
    // child, which also is what ends the loop.
    while (node->children) {
        Node child = node->children;
        xmlUnlinkNode(child);
        xmlFreeNode(child);
    }
    // The text goes in as a plain text node, so "<b>" stays three characters and makes no element.
    xmlAddChild(node, xmlNewText(XmlText(text.GetString())));
}

// Pieces are joined without a separator: "a<b>b</b>" gives "ab". Script and style elements are
// left out with all they contain.
void GatherText(Node node, std::string& out)
{
    for (Node child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
            if (child->content)
                out += Chars(child->content);
        } else if (IsElement(child) && !HasTag(child, "script") && !HasTag(child, "style")) {
            GatherText(child, out);
        }
    }
}

// One part of a selector.
struct Compound {
    // The name is the id, the class word or the attribute's name, according to kind; value is used
    // by Equals alone.
    struct Condition {
        enum class Kind { Id, ClassWord, Has, Equals };
        Kind kind { Kind::Has };
        std::string name;
        std::string value;
    };
    std::string tag;
    std::vector<Condition> conditions;
};

// Splits at blanks outside brackets and quotes: "td.a [title='x y'] img" gives "td.a", "[title='x
// y']" and "img".
std::vector<std::string> SplitParts(std::string_view selector)
{
    std::vector<std::string> parts;
    std::string current;
    bool inBracket = false;
    char quote = 0;
    for (char ch : selector) {
        if (quote) {
            // Only the sign that opened a quotation closes it, so an apostrophe inside double
            // quotes is plain text. The signs stay in the part, for Unquoted to remove later.
            quote = ch == quote ? 0 : quote;
        } else if (ch == '\'' || ch == '"') {
            quote = ch;
        } else if (ch == '[') {
            inBracket = true;
        } else if (ch == ']') {
            inBracket = false;
        } else if (IsBlank(ch) && !inBracket) {
            if (!current.empty())
                parts.push_back(std::move(current));
            // A moved-from string has no defined content, so it is emptied before the next part is
            // gathered.
            current.clear();
            continue;
        }
        current += ch;
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

std::string Unquoted(std::string text)
{
    // The size test keeps a lone quote sign, which is both front and back, from being taken for a
    // pair.
    if (text.size() >= 2 && (text.front() == '\'' || text.front() == '"') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

// Reads a tag, then any number of conditions: "input.big[type='radio']" becomes tag input, class
// word big, and type equal to radio.
Compound ParseCompound(const std::string& part)
{
    Compound compound;
    size_t i = 0;
    auto readName = [&] {
        // The name may come out empty: "#tm7" starts with a marker, so its tag is empty, which
        // Matches takes as any element, just like "*".
        size_t start = i;
        while (i < part.size() && part[i] != '#' && part[i] != '.' && part[i] != '[')
            ++i;
        return part.substr(start, i - start);
    };
    compound.tag = readName();
    if (compound.tag == "*")
        compound.tag.clear();
    while (i < part.size()) {
        char marker = part[i++];
        if (marker == '#') {
            compound.conditions.push_back({ Compound::Condition::Kind::Id, readName(), {} });
        } else if (marker == '.') {
            compound.conditions.push_back({ Compound::Condition::Kind::ClassWord, readName(), {} });
        } else {
            // If the closing bracket is absent, the rest of the part is the condition.
            size_t close = part.find(']', i);
            std::string inside = part.substr(i, close == std::string::npos ? std::string::npos : close - i);
            i = close == std::string::npos ? part.size() : close + 1;
            // Splits at the first equals sign, so a value may hold more of them: "[href=a?b=1]"
            // compares href with "a?b=1".
            size_t equals = inside.find('=');
            if (equals == std::string::npos)
                compound.conditions.push_back({ Compound::Condition::Kind::Has, inside, {} });
            else
                compound.conditions.push_back({ Compound::Condition::Kind::Equals, inside.substr(0, equals),
                    Unquoted(inside.substr(equals + 1)) });
        }
    }
    return compound;
}

// Compares whole words: class="big red" has the word "red" but not "re".
bool HasClassWord(Node node, std::string_view word)
{
    auto classes = AttributeText(node, "class");
    if (!classes)
        return false;
    std::string_view rest = *classes;
    while (!rest.empty()) {
        size_t start = 0;
        while (start < rest.size() && IsBlank(rest[start]))
            ++start;
        size_t end = start;
        while (end < rest.size() && !IsBlank(rest[end]))
            ++end;
        if (end > start && rest.substr(start, end - start) == word)
            return true;
        // The rest is not empty here, so end is at least 1 and each round shortens it.
        rest.remove_prefix(end);
    }
    return false;
}

bool Matches(Node node, const Compound& compound)
{
    // Tags are compared without regard to case; ids, class words and attribute values must be
    // equal to the letter.
    if (!IsElement(node) || (!compound.tag.empty() && !HasTag(node, compound.tag)))
        return false;
    for (const auto& condition : compound.conditions) {
        switch (condition.kind) {
        case Compound::Condition::Kind::Id:
            if (!AttributeIs(node, "id", condition.name))
                return false;
            break;
        case Compound::Condition::Kind::ClassWord:
            if (!HasClassWord(node, condition.name))
                return false;
            break;
        case Compound::Condition::Kind::Has:
            if (!AttributeText(node, condition.name.c_str()))
                return false;
            break;
        case Compound::Condition::Kind::Equals:
            if (!AttributeIs(node, condition.name.c_str(), condition.value))
                return false;
            break;
        }
    }
    return true;
}

// Whether node matches parts[0..last], the last part on node itself and the others on its ancestors.
bool MatchesChain(Node node, const std::vector<Compound>& parts, size_t last)
{
    if (!Matches(node, parts[last]))
        return false;
    if (last == 0)
        return true;
    // Ancestors need not be adjacent: for "table img", an img in a cell climbs past td and tr
    // until table fits. The document node is no element and ends the climb.
    for (Node up = node->parent; IsElement(up); up = up->parent) {
        if (MatchesChain(up, parts, last - 1))
            return true;
    }
    return false;
}

} // namespace

HtmlDocument::HtmlDocument()
{
    // May be called again for each further document; libxml2 does its setup once.
    xmlInitParser();
    // Clear frees m_doc before setting it, so the member has to start out as null.
    Clear();
}

HtmlDocument::~HtmlDocument() { xmlFreeDoc(m_doc); }

void HtmlDocument::Load(std::string_view bytes)
{
    // From here on the text is UTF-8, whatever the page declares. Naming the encoding to the
    // parser below makes it follow that rather than the page's own meta tag.
    std::string text = PageCharset(bytes) == std::string_view("UTF-8") ? std::string(bytes) : GbkToUtf8Lossy(bytes);
    // A byte order mark left in would become text of the page. A file of nothing but the mark ends
    // up empty and is shown as a blank page.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.erase(0, 3);
    htmlDocPtr doc
        = text.empty() ? nullptr : htmlReadMemory(text.data(), int(text.size()), nullptr, "UTF-8", kParseOptions);
    if (!doc) {
        Clear();
        return;
    }
    // The old tree is freed only once the new one has been parsed; on failure Clear does the
    // freeing instead.
    xmlFreeDoc(m_doc);
    m_doc = doc;
}

void HtmlDocument::Clear()
{
    static constexpr std::string_view blank = "<html><head></head><body></body></html>";
    xmlFreeDoc(m_doc);
    m_doc = htmlReadMemory(blank.data(), int(blank.size()), nullptr, "UTF-8", kParseOptions);
}

// The document itself serves as a node, since libxml2 lays out xmlDoc and xmlNode alike up to the
// links between nodes. VisitElements starts with its children, so it is never handed to a visitor.
HtmlDocument::Node HtmlDocument::Root() const { return m_doc ? reinterpret_cast<Node>(m_doc) : nullptr; }

std::vector<HtmlDocument::Node> HtmlDocument::Select(std::string_view selector) const
{
    std::vector<Compound> parts;
    for (const std::string& part : SplitParts(selector))
        parts.push_back(ParseCompound(part));
    std::vector<Node> found;
    // A blank selector matches nothing; without this return, parts.size() - 1 below would wrap
    // around.
    if (parts.empty())
        return found;
    VisitElements(Root(), [&](Node node) {
        if (MatchesChain(node, parts, parts.size() - 1))
            found.push_back(node);
        // Never stops the walk, so that all matches are gathered, in document order.
        return false;
    });
    return found;
}

HtmlDocument::Node HtmlDocument::First(std::string_view selector) const
{
    std::vector<Node> found = Select(selector);
    return found.empty() ? nullptr : found.front();
}

CString HtmlDocument::Text(Node node)
{
    if (!IsElement(node))
        return {};
    std::string raw;
    GatherText(node, raw);
    std::string text;
    bool blank = false;
    // Runs of blanks become one space, written only when another character follows: "  a \n b "
    // gives "a b", with nothing at either end.
    for (char ch : raw) {
        if (IsBlank(ch)) {
            blank = !text.empty();
            continue;
        }
        if (blank)
            text += ' ';
        blank = false;
        text += ch;
    }
    return CString(std::move(text));
}

std::optional<CString> HtmlDocument::Attribute(Node node, const char* name)
{
    auto value = AttributeText(node, name);
    if (!value)
        return std::nullopt;
    return CString(std::move(*value));
}

CString HtmlDocument::TagName(Node node) { return IsElement(node) ? CString(Chars(node->name)) : CString(); }

HtmlElement HtmlDocument::Element(Node node)
{
    // A missing id or class becomes an empty string here, no longer to be told from an empty
    // attribute.
    return HtmlElement { AttributeText(node, "id").value_or(""), AttributeText(node, "class").value_or(""),
        TagName(node) };
}

CString HtmlDocument::Value(Node node)
{
    if (HasTag(node, "input")) {
        auto value = AttributeText(node, "value");
        // Browsers give a check box or radio button without a value attribute the value "on".
        if (!value && (IsInputOfType(node, "checkbox") || IsInputOfType(node, "radio")))
            return "on";
        return CString(value.value_or(""));
    }
    if (HasTag(node, "select")) {
        Node chosen = nullptr;
        // The first option is the fallback and the first selected one replaces it and ends the
        // walk: with A, B selected and C, chosen goes from null to A, then to B. Options inside
        // groups are found too, as the walk goes down all levels.
        VisitElements(node, [&](Node option) {
            if (!HasTag(option, "option"))
                return false;
            if (!chosen || AttributeText(option, "selected"))
                chosen = option;
            return AttributeText(option, "selected").has_value();
        });
        if (!chosen)
            return {};
        auto value = AttributeText(chosen, "value");
        // An option without a value attribute stands for its text.
        return value ? CString(std::move(*value)) : Text(chosen);
    }
    return IsElement(node) ? CString(RawContent(node)) : CString();
}

void HtmlDocument::SetValue(Node node, const CString& value)
{
    if (!IsElement(node))
        return;
    if (HasTag(node, "input")) {
        xmlSetProp(node, XmlText("value"), XmlText(value.GetString()));
        return;
    }
    if (HasTag(node, "select")) {
        // Each option is visited, so the earlier choice is cleared. A value that no option has
        // leaves none selected, and Value then falls back to the first option.
        VisitElements(node, [&](Node option) {
            if (!HasTag(option, "option"))
                return false;
            auto own = AttributeText(option, "value");
            bool chosen = (own ? CString(*own) : Text(option)) == value;
            if (chosen)
                xmlSetProp(option, XmlText("selected"), XmlText("selected"));
            else
                xmlUnsetProp(option, XmlText("selected"));
            return false;
        });
        return;
    }
    ReplaceContent(node, value);
}

// Only the attribute's presence counts, not its text: checked="false" is still checked.
bool HtmlDocument::IsChecked(Node node) { return HasTag(node, "input") && AttributeText(node, "checked").has_value(); }

void HtmlDocument::SetChecked(Node node, bool checked) const
{
    if (!HasTag(node, "input"))
        return;
    if (!checked) {
        xmlUnsetProp(node, XmlText("checked"));
        return;
    }
    // Checking a radio button clears the others of the same name in the whole document, whatever
    // form they are in. A button with no name or an empty one has no group and changes alone.
    auto group = AttributeText(node, "name");
    if (IsInputOfType(node, "radio") && group && !group->empty()) {
        VisitElements(Root(), [&](Node other) {
            if (other != node && IsInputOfType(other, "radio") && AttributeIs(other, "name", *group))
                xmlUnsetProp(other, XmlText("checked"));
            return false;
        });
    }
    xmlSetProp(node, XmlText("checked"), XmlText("checked"));
}

void HtmlDocument::ClickDefaultAction(Node node) const
{
    // Only a check box toggles. A radio button clicked twice stays checked, and other elements
    // have no effect of their own here.
    if (IsInputOfType(node, "checkbox"))
        SetChecked(node, !IsChecked(node));
    else if (IsInputOfType(node, "radio"))
        SetChecked(node, true);
}

HtmlDocument::Node HtmlDocument::FindNamed(const CString& name) const
{
    Node found = nullptr;
    // The whole page is searched by id before any name is tried, so an id match wins over a name
    // match that stands earlier.
    for (const char* attribute : { "id", "name" }) {
        VisitElements(Root(), [&](Node node) {
            found = AttributeIs(node, attribute, name.view()) ? node : nullptr;
            return found != nullptr;
        });
        if (found)
            return found;
    }
    return nullptr;
}

std::vector<HtmlDocument::Node> HtmlDocument::RadioGroup(const CString& name) const
{
    std::vector<Node> group;
    // Here the name goes first, as a group shares one. The id is tried only if no name matched, so
    // no button is listed twice.
    for (const char* attribute : { "name", "id" }) {
        VisitElements(Root(), [&](Node node) {
            if (IsInputOfType(node, "radio") && AttributeIs(node, attribute, name.view()))
                group.push_back(node);
            return false;
        });
        if (!group.empty())
            break;
    }
    return group;
}

PageValues HtmlDocument::Snapshot(const std::vector<ExchangeItem>& items) const
{
    PageValues values;
    for (const ExchangeItem& item : items) {
        if (item.kind == ExchangeKind::Radio) {
            std::vector<Node> group = RadioGroup(item.name);
            if (group.empty())
                continue;
            // Stays -1 when no button is checked; with only the third checked it becomes 2. A
            // missing group gets no entry at all, so the reader can tell the two apart.
            int index = -1;
            for (size_t i = 0; i < group.size() && index < 0; ++i)
                index = IsChecked(group[i]) ? int(i) : -1;
            values.radios[item.name.str()] = index;
            continue;
        }
        Node node = FindNamed(item.name);
        // No entry is made, which CDHtmlDialog::Exchange reads as an element the page lacks.
        if (!node)
            continue;
        if (item.kind == ExchangeKind::Text)
            values.texts[item.name.str()] = Value(node);
        else
            values.checks[item.name.str()] = IsChecked(node) ? 1 : 0;
    }
    return values;
}

void HtmlDocument::Write(const ExchangeItem& item, const CString& text, int number) const
{
    if (item.kind == ExchangeKind::Radio) {
        std::vector<Node> group = RadioGroup(item.name);
        // Each button is set or cleared by its position, so a number outside the group clears them
        // all. The -1 of a Snapshot thus writes back as nothing checked.
        for (size_t i = 0; i < group.size(); ++i) {
            if (int(i) == number)
                xmlSetProp(group[i], XmlText("checked"), XmlText("checked"));
            else
                xmlUnsetProp(group[i], XmlText("checked"));
        }
        return;
    }
    Node node = FindNamed(item.name);
    if (!node)
        return;
    if (item.kind == ExchangeKind::Text)
        SetValue(node, text);
    else
        SetChecked(node, number != 0);
}

// Must use the same lookups as Write: the view checks these nodes to decide whether a write would
// touch something the learner set.
std::vector<HtmlDocument::Node> HtmlDocument::ExchangedElements(const ExchangeItem& item) const
{
    if (item.kind == ExchangeKind::Radio)
        return RadioGroup(item.name);
    Node node = FindNamed(item.name);
    return node ? std::vector<Node> { node } : std::vector<Node> {};
}
