#pragma once
// HtmlDocument: a page parsed into a tree in memory (libxml2's HTML parser), with what a browser's form
// handling needs and a small selector language to find elements. The headless view keeps its page in
// one; no script of the page runs.
//
// Selectors: compound parts separated by blanks, each part an element inside the one before it. A part
// is an optional tag name or "*", then any of "#id", ".class" (one word of the class attribute) and
// "[attribute]" or "[attribute=value]", which compares the whole attribute (quote a value that holds
// blanks: "[class='a b']"). Examples: "#tm7", "[class=curseltm]", "a#link img", "input[name=answer]".

#include "platform/html/html_view.h"

#include <optional>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

class HtmlDocument {
public:
    using Node = _xmlNode*;

    HtmlDocument();
    ~HtmlDocument();
    HtmlDocument(const HtmlDocument&) = delete;
    HtmlDocument& operator=(const HtmlDocument&) = delete;

    // Replaces the document with a page's bytes: GBK text (GB2312 is read as GBK), UTF-8 when the page
    // says so in a charset declaration or a byte-order mark.
    void Load(std::string_view bytes);
    // An empty page, as about:blank.
    void Clear();

    std::vector<Node> Select(std::string_view selector) const;
    Node First(std::string_view selector) const;

    // The text an element shows: its text content without scripts and style sheets, each run of blanks
    // made one space, trimmed.
    static CString Text(Node node);
    static std::optional<CString> Attribute(Node node, const char* name);
    static CString TagName(Node node);
    static HtmlElement Element(Node node);
    // Form values as a browser keeps them: an input's value, a text area's text, the selected option of a
    // list, the text of any other element.
    static CString Value(Node node);
    static void SetValue(Node node, const CString& value);
    static bool IsChecked(Node node);
    // Ticking a radio button clears the other buttons of its group.
    void SetChecked(Node node, bool checked) const;
    // What a browser does for a click before the page hears of it: a check box toggles, a radio button
    // becomes the selected one of its group.
    void ClickDefaultAction(Node node) const;

    // The exchanged elements: a text value or check box is the first element with that id, else the first
    // with that name; a radio group is every radio button of that name (or, when none has it, of that id).
    PageValues Snapshot(const std::vector<ExchangeItem>& items) const;
    void Write(const ExchangeItem& item, const CString& text, int number) const;
    // The elements an exchanged item names, as Snapshot and Write find them.
    std::vector<Node> ExchangedElements(const ExchangeItem& item) const;

private:
    Node Root() const;
    Node FindNamed(const CString& name) const;
    std::vector<Node> RadioGroup(const CString& name) const;

    _xmlDoc* m_doc { nullptr };
};
