#pragma once
// PageFile: how every screen is written and shown. A page is a file of the learner folder with a fixed
// name (".score.htm"); writing it replaces the previous file of that name. The writer opens it (created
// anew), writes it segment by segment in GBK with each line ending in CR LF, and shows it, which closes the
// file and navigates the browser to it. A page that cannot be created is reported in a message box, and
// the browser keeps showing what it showed.
//
// The page is written beside its place under a temporary name and takes the place only when all of it
// was written: a write that fails half way (a full disk) leaves the previous page as it was, tells the
// learner which file could not be written (kWriteFailed; once, until that page is written again, so that a
// full disk does not ask at every page), and shows the page as it was written last, if it ever was, so that
// the window always holds a page to go on from; with none, it shows nothing.
//
// Lines are formatted without a length limit. Every text from the catalogue or the learner goes through
// HtmlEscape where it lands in markup.

#include "platform/base/cstring.h"

#include <cstdio>
#include <string>

class CDHtmlDialog;
class CWebBrowser2;

class PageFile {
public:
    // The message of most writers, and of the home page, the position export, the learning analysis, the
    // sample page and the step-hint page.
    static constexpr const char* kCreateFailed = "创建文件失败！";
    static constexpr const char* kFileCreateFailed = "文件创建失败!";
    // A page that could not be written whole; %s is its path.
    static constexpr const char* kWriteFailed = "页面文件 %s 写入失败（磁盘已满或文件夹不可写），页面没有更新。";

    // The page g_appPath\g_resourceDir\fileName.
    explicit PageFile(const char* fileName);
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    // Creates the file anew; when it cannot be created, shows failureText with the page's path under it and
    // answers false.
    bool Open(const char* failureText = kCreateFailed);
    bool IsOpen() const { return m_file != nullptr; }
    // One line: the formatted text and CR LF.
    void Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The formatted text as it is, without a line end.
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Closes the file and navigates the browser to the page; nothing is shown when the page is not open,
    // and the earlier page of that name when it could not be written whole.
    void Show(CDHtmlDialog& dialog);
    void Show(CWebBrowser2& browser);
    // The page's path as the program names it (Windows style).
    const CString& Path() const { return m_path; }
    // The open file, for writers that put bytes of their own at the current place (the contact footer);
    // nullptr when the page is not open.
    std::FILE* Stream() const { return m_file; }

private:
    void Put(const std::string& utf8);
    // Closes the file and puts the page in its place; true when a page was open and its file is there to
    // be shown: written whole now, or as it was written last.
    bool Close();
    // Closes the file and puts the page in its place; true when it is now there whole. A failed write is
    // told here, and its temporary file removed.
    bool Finish();

    CString m_path;
    std::string m_temporary; // the file being written, beside the page
    std::FILE* m_file { nullptr };
    bool m_failed { false }; // a write fell short
};

// The four image-rollover functions of the pages' buttons (MM_findObj, MM_swapImage, MM_swapImgRestore,
// MM_preloadImages), as lines of a script block.
void WriteImageSwapFunctions(PageFile& page);

// Text made safe to stand in markup and in quoted attribute values: & < > " ' become entities.
CString HtmlEscape(const CString& text);
