#pragma once
// CSampleDlg: the modal window of a question's sample pictures ("样张"): every JPEG picture of a folder,
// each under its name, in one scrolling page. The opener sets the folder and runs it with DoModal; the
// learner closes it with the page's own close button (the window has no frame of the desktop's to close it
// by) or Esc.
//
// The page ".sample.htm" is written into the learner folder and finds the pictures through its base
// address, so the course's own folders are only read. A missing folder says "目录不存在" and a page that
// cannot be written "文件创建失败!"; either way the window closes again at once.

#include "platform/html/cdhtmldialog.h"

class CSampleDlg : public CDHtmlDialog {
public:
    static constexpr UINT IDD = 315;
    static constexpr int kWidth = 800;

    explicit CSampleDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    CString m_strFolder; // Windows-style, without a trailing separator

protected:
    const std::vector<DHtmlEventEntry>& GetDHtmlEventMap() const override;

private:
    bool WritePicturePage(int height);
    HRESULT OnBtnClose(const HtmlElement& element);
};
