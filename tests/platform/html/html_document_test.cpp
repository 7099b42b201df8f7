/*
 * Loads pages from strings straight into an HtmlDocument, with no window or view, and checks what
 * comes back. Elements are asked for by selector and read through the static Text and Value, or
 * the exchanged values are taken together with Snapshot. The source holds UTF-8, so Chinese pages
 * are turned into GBK before loading, except the one that declares UTF-8, and the expected texts
 * stay UTF-8.
 */
#include "platform/html/html_document.h"

#include "platform/base/gbk.h"

#include <gtest/gtest.h>

namespace {

std::string Gbk(const char* utf8) { return Utf8ToGbk(utf8).value_or(""); }

TEST(HtmlDocumentTest, PagesAreReadAsGbkUnlessTheyDeclareUtf8)
{
    struct Case {
        const char* head;
        bool utf8;
    };
    const Case cases[] = {
        { R"(<meta http-equiv="Content-Type" content="text/html; charset=GB2312" />)", false },
        { R"(<meta http-equiv="Content-Type" content="text/html; charset=GBK" />)", false },
        { "", false },
        { R"(<meta charset="utf-8">)", true },
    };
    for (const Case& c : cases) {
        std::string page
            = std::string("<html><head>") + c.head + "</head><body><p id=t>中文 课程&amp;考试</p></body></html>";
        HtmlDocument document;
        // Both branches carry the same text and differ in bytes alone, so decoding with the wrong
        // character set changes the text read below.
        document.Load(c.utf8 ? page : *Utf8ToGbk(page));
        EXPECT_EQ(HtmlDocument::Text(document.First("#t")), "中文 课程&考试") << c.head;
    }
}

TEST(HtmlDocumentTest, SelectorsFindElementsByIdClassAttributeAndAncestor)
{
    HtmlDocument document;
    document.Load(R"(<body><div id=a class="x y"><a id=l><img id=i1><img class=x></a></div>
        <input type=radio name=answer><input type=radio name=answer checked><input type=radio name=other></body>)");
    struct Case {
        const char* selector;
        int count;
    };
    // ".x" counts the div, whose class list holds x, and the second picture; "[class=x]" compares
    // the whole attribute and finds the picture alone. "#l #a" finds nothing because #a is the
    // ancestor, and an empty selector matches no element.
    const Case cases[] = {
        { "#a", 1 },
        { ".x", 2 },
        { "[class=x]", 1 },
        { "[class='x y']", 1 },
        { "img", 2 },
        { "a#l img", 2 },
        { "div img.x", 1 },
        { "#l #a", 0 },
        { "input[name=answer]", 2 },
        { "input[checked]", 1 },
        { "*[id]", 3 },
        { "IMG", 2 },
        { "", 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(document.Select(c.selector).size(), size_t(c.count)) << c.selector;
}

TEST(HtmlDocumentTest, TextAndFormValuesReadAsABrowserShowsThem)
{
    HtmlDocument document;
    document.Load(Gbk(R"(<body><div id=d>  第一行
        <script>var hidden = 1;</script><style>p { }</style> <b>第二</b>行 </div>
        <textarea id=ta>多行
文本</textarea><input id=c type=checkbox><input id=v value="甲">
        <select id=s1><option value=1>一</option><option value=2 selected>二</option></select>
        <select id=s2><option>无值</option></select></body>)"));
    // Script and style contents are left out, and the white space around them shrinks to one
    // space; nothing is put between the bold text and the character after it.
    EXPECT_EQ(HtmlDocument::Text(document.First("#d")), "第一行 第二行");
    EXPECT_EQ(HtmlDocument::Value(document.First("#ta")), "多行\n文本");
    // A check box without a value attribute reads as "on".
    EXPECT_EQ(HtmlDocument::Value(document.First("#c")), "on");
    EXPECT_EQ(HtmlDocument::Value(document.First("#v")), "甲");
    EXPECT_EQ(HtmlDocument::Value(document.First("#s1")), "2");
    // With no option selected the first one counts, and an option without a value attribute gives
    // its text.
    EXPECT_EQ(HtmlDocument::Value(document.First("#s2")), "无值");
    HtmlDocument::SetValue(document.First("#s1"), "1");
    EXPECT_EQ(HtmlDocument::Value(document.First("#s1")), "1");
}

TEST(HtmlDocumentTest, ExchangedElementsAreFoundByIdThenNameAndMissingOnesAreLeftOut)
{
    HtmlDocument document;
    document.Load(Gbk(R"(<body><input name=match value="按名称"><input id=seat value=01>
        <input type=radio name=answer><input type=radio name=answer><input type=radio id=solo checked>
        <input type=checkbox id=ans1 checked></body>)"));
    // The writes below pick items by position: 2 is the missing text field, 3 the radio group, 5
    // the check box.
    std::vector<ExchangeItem> items { { ExchangeKind::Text, "match" }, { ExchangeKind::Text, "seat" },
        { ExchangeKind::Text, "lefttime" }, { ExchangeKind::Radio, "answer" }, { ExchangeKind::Radio, "solo" },
        { ExchangeKind::CheckBox, "ans1" }, { ExchangeKind::CheckBox, "ans2" } };
    PageValues values = document.Snapshot(items);
    EXPECT_EQ(values.texts, (std::map<std::string, CString> { { "match", "按名称" }, { "seat", "01" } }));
    // A radio value is the zero-based place of the checked button in its group, -1 when none is;
    // "solo", found by its id, is a group of one.
    EXPECT_EQ(values.radios, (std::map<std::string, int> { { "answer", -1 }, { "solo", 0 } }));
    EXPECT_EQ(values.checks, (std::map<std::string, int> { { "ans1", 1 } }));

    document.Write(items[3], "", 1);
    document.Write(items[5], "", 0);
    // Writing to an element the page lacks adds nothing, so the next snapshot still has no entry
    // for it.
    document.Write(items[2], "剩余5分钟", 0);
    values = document.Snapshot(items);
    EXPECT_EQ(values.radios.at("answer"), 1);
    EXPECT_EQ(values.checks.at("ans1"), 0);
    EXPECT_EQ(values.texts.count("lefttime"), 0u);
    // Writing -1 unchecks the whole group.
    document.Write(items[3], "", -1);
    EXPECT_EQ(document.Snapshot(items).radios.at("answer"), -1);
}

} // namespace
