/*
 * Gives the tests a dialog whose reactions can be read from outside. A click is looked up in the
 * page-event table and a window.external call in the dispatch table; the handler found appends a
 * line to calls, which the tests compare. UpdateData runs DoDataExchange, with FALSE to copy the
 * members into the page and TRUE to read them back. Elements, table entries and exchange lines are
 * tied together by name strings alone, so renaming an id in a page means changing it in the tables
 * and the exchange as well.
 */
#pragma once
// The page and dialog the HTML view tests share: a caption-less pop-up whose page-event table, dispatch
// table and element exchange are those of the main window in small, and two pages in GBK: a practice page
// with every exchanged element, and a notice page with none of them.

#include "platform/html/cdhtmldialog.h"

#include "platform/base/gbk.h"

#include <cstdlib>
#include <string>

namespace test {

// The practice page. Ids and classes as the trainer's pages use them.
inline const char* const kPracticePage
    = R"PAGE(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=GB2312" />
<title>模拟练习</title>
<style type="text/css">
body { margin: 0; font-size: 14px; }
div, img, a, span { display: block; }
.cell { position: absolute; width: 120px; height: 40px; }
</style>
</head>
<body oncontextmenu='return false' ondragstart='return false' onselectstart ='return false'>
<div id="title" class="cell" style="left:0;top:0;width:600px;background:#173985;color:#fff" onmousedown="window.external.onmousedown();">第7题 中文标题</div>
<div id="tm7" class="curseltm" style="position:absolute;left:10px;top:50px;width:60px;height:40px;background:#c51818;color:#fff">7</div>
<div id="tm8" class="masteredtm" style="position:absolute;left:80px;top:50px;width:60px;height:40px;background:#2a7a2a">8</div>
<div id="exit" class="exit" style="position:absolute;left:150px;top:50px;width:60px;height:40px;background:#444">退出</div>
<span id="btn_set" class="setting" style="position:absolute;left:220px;top:50px;width:60px;height:40px;background:#888">设置</span>
<a id="btn_open" href="#" style="position:absolute;left:290px;top:50px;width:60px;height:40px"><img id="btn_sample" alt="s" style="width:60px;height:40px;background:#00a" /></a>
<a id="btn_video" style="position:absolute;left:360px;top:50px;width:60px;height:40px"><img alt="t" style="width:60px;height:40px;background:#0a0" /></a>
<input id="match" type="text" value="" style="position:absolute;left:10px;top:100px;width:150px" />
<input id="edit_zuowei" type="text" style="position:absolute;left:170px;top:100px;width:60px" />
<input id="edit_sfz" type="text" style="position:absolute;left:240px;top:100px;width:150px" />
<input id="lefttime" type="text" style="position:absolute;left:400px;top:100px;width:100px" />
<div style="position:absolute;left:10px;top:140px">
<input type="radio" name="answer" value="A" /><input type="radio" name="answer" value="B" /><input type="radio" name="answer" value="C" /><input type="radio" name="answer" value="D" />
</div>
<div style="position:absolute;left:10px;top:170px">
<input type="checkbox" id="ans1" /><input type="checkbox" id="ans2" /><input type="checkbox" id="ans3" /><input type="checkbox" id="ans4" /><input type="checkbox" id="ans5" /><input type="checkbox" id="ans6" />
</div>
<input id="key1" type="text" style="position:absolute;left:10px;top:200px;width:100px" />
<input id="key2" type="text" style="position:absolute;left:120px;top:200px;width:100px" />
<input type="checkbox" id="cb_known1" style="position:absolute;left:10px;top:230px" />
<input type="checkbox" id="cb_autoshowkey" style="position:absolute;left:40px;top:230px" onclick="window.external.updatedata();" />
</body>
</html>
)PAGE";

// A notice page without any exchanged element.
inline const char* const kNoticePage
    = R"PAGE(<html><head><meta http-equiv="Content-Type" content="text/html; charset=GBK" />
<title>重要提示</title></head>
<body><p id="note">当前正在演示，请停止演示或等待演示结束后再切换题目！</p></body></html>
)PAGE";

// The pages declare a GBK character set, so they go through here before a test writes them to a
// file. A text that cannot be converted gives an empty string.
inline std::string Gbk(const char* utf8) { return Utf8ToGbk(utf8).value_or(""); }

// Tests set the public members before a page loads and read them after an exchange. Dialogs
// derived from this one replace the protected tables or watch messages and keep the rest.
class PracticeDialog : public CDHtmlDialog {
public:
    PracticeDialog()
        : CDHtmlDialog(130)
    {
    }

    // The handlers note what reached them, in order.
    std::vector<std::string> calls;
    // Stays 0 until a question cell is clicked.
    int practiceNumber { 0 };
    // Tests note this before navigating and wait for it to grow. A navigation overtaken by
    // another, or to a file that cannot be loaded, adds nothing.
    int completions { 0 };

    CString m_match;
    // The practice page gives this field no value of its own, so "01" in a freshly loaded page
    // must have come from here.
    CString m_seat { "01" };
    CString m_idNumber { "110101199001011234" };
    // Zero-based place in the radio group: A is 0, D is 3, and -1 means none chosen.
    int m_answer { -1 };
    // Element ids count from 1 and the array from 0: m_ans[2] belongs to "ans3". 1 is ticked, 0 is
    // clear.
    int m_ans[6] {};
    CString m_key[6];
    CString m_leftTime;
    int m_bKnown1 { 0 };
    int m_autoShowKey { 0 };

    // For "tm7", Mid(2) gives "7" and practiceNumber becomes 7; an id without digits there gives
    // 0.
    HRESULT OnPracticeCommand(const HtmlElement& element)
    {
        // Question cells carry the item number after their two-letter prefix.
        practiceNumber = std::atoi(element.id.Mid(2));
        calls.push_back("practice " + element.id.str());
        return S_OK;
    }
    // Notes the tag, so a click on the exit element leaves "exit div". Its class entry and its id
    // entry both lead here, and a click handled twice would show as two lines.
    HRESULT OnExit(const HtmlElement& element)
    {
        calls.push_back("exit " + element.tagName.str());
        return S_OK;
    }
    HRESULT OnBtnSample(const HtmlElement&)
    {
        calls.push_back("sample");
        return S_OK;
    }
    // The picture inside this link has an id and an entry of its own, so "open" in calls after a
    // click on the picture means the link's entry was taken instead.
    HRESULT OnBtnOpen(const HtmlElement&)
    {
        calls.push_back("open");
        return S_OK;
    }
    HRESULT OnBtnVideo(const HtmlElement&)
    {
        calls.push_back("video");
        return S_OK;
    }
    // Bound only to entries that stand behind an earlier match for the same element in the
    // practice page. A "cell" line for "btn_set" or "tm7" therefore shows that the search went
    // past the first match.
    HRESULT OnCell(const HtmlElement& element)
    {
        calls.push_back("cell " + element.id.str());
        return S_OK;
    }
    void onmousedown() { calls.push_back("onmousedown"); }
    void updatedata()
    {
        // The members are read before the call is noted, so a test that waits for "updatedata" in
        // calls finds them already up to date.
        UpdateData(TRUE);
        calls.push_back("updatedata");
    }
    void JSMoveTo(const CString& row) { calls.push_back("JSMoveTo " + row.str()); }
    // A script that passes only the image reaches this with an empty text, which leaves a trailing
    // space in the noted line.
    void showtip(const char* image, const CString& text)
    {
        calls.push_back("showtip " + std::string(image) + " " + text.str());
    }

protected:
    const std::vector<DHtmlEventEntry>& GetDHtmlEventMap() const override
    {
        // Order matters: the first entry that fits the element's id or class takes the click.
        // "tm7" goes to OnPracticeCommand through its class "curseltm" and does not get to its id
        // entry at the end. The null handler of "btn_set" also ends the search, so nothing is
        // called and the "setting" entry is not tried.
        static const std::vector<DHtmlEventEntry> table {
            DHtmlId("btn_set", nullptr),
            DHtmlId("btn_open", &PracticeDialog::OnBtnOpen),
            DHtmlId("btn_sample", &PracticeDialog::OnBtnSample),
            DHtmlId("btn_video", &PracticeDialog::OnBtnVideo),
            DHtmlClass("exit", &PracticeDialog::OnExit),
            DHtmlId("exit", &PracticeDialog::OnExit),
            DHtmlClass("curseltm", &PracticeDialog::OnPracticeCommand),
            DHtmlClass("masteredtm", &PracticeDialog::OnPracticeCommand),
            DHtmlClass("setting", &PracticeDialog::OnCell),
            DHtmlId("tm7", &PracticeDialog::OnCell),
        };
        return table;
    }
    const std::vector<DispatchEntry>& GetDispatchMap() const override
    {
        // Scripts reach these by name whatever the case, so "jsmoveto" calls JSMoveTo; a name not
        // listed here calls nothing.
        static const std::vector<DispatchEntry> table {
            DispMethod("onmousedown", &PracticeDialog::onmousedown),
            DispMethod("updatedata", &PracticeDialog::updatedata),
            DispMethod("JSMoveTo", &PracticeDialog::JSMoveTo),
            DispMethod("showtip", &PracticeDialog::showtip),
        };
        return table;
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        CDHtmlDialog::DoDataExchange(dx);
        // The same lines serve both directions. When reading from a page that lacks the element, a
        // text member is emptied, while radio and check box members keep their value.
        DDX_DHtml_ElementValue(dx, "match", m_match);
        DDX_DHtml_ElementValue(dx, "edit_zuowei", m_seat);
        DDX_DHtml_ElementValue(dx, "edit_sfz", m_idNumber);
        DDX_DHtml_Radio(dx, "answer", m_answer);
        // The built name is a temporary that lasts until the call returns, so its c_str() is good
        // for that call only.
        for (int i = 0; i < 6; ++i)
            DDX_DHtml_CheckBox(dx, ("ans" + std::to_string(i + 1)).c_str(), m_ans[i]);
        // The practice page has only "key1" and "key2"; reading from it empties m_key[2] to
        // m_key[5].
        for (int i = 0; i < 6; ++i)
            DDX_DHtml_ElementValue(dx, ("key" + std::to_string(i + 1)).c_str(), m_key[i]);
        DDX_DHtml_ElementValue(dx, "lefttime", m_leftTime);
        DDX_DHtml_CheckBox(dx, "cb_known1", m_bKnown1);
        DDX_DHtml_CheckBox(dx, "cb_autoshowkey", m_autoShowKey);
    }
    void OnDocumentComplete(const CString&) override { ++completions; }
};

} // namespace test
