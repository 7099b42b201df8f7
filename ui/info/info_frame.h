#pragma once
// The frame of the information pages (software introduction, exam introduction, syllabus, frequently asked
// questions) and of the learning analysis: the head with the image-swap script, the header with the main
// menu link and the window buttons, the left column of page buttons, the right block with the page's
// title picture around a scrolling content area, and the footer with the version and the contact block.

#include <functional>
#include <initializer_list>

class CDHtmlDialog;
class PageFile;

// One information page: its file in the learner folder, the title text, its own button in the left
// column and its title picture.
struct InfoPage {
    const char* fileName; // ".ksjs.htm"
    const char* title; // "ksjs"
    const char* button; // "btn_ksjs": shown pressed on its own page
    const char* titleImage; // "images/ksjs_title.png"
};

inline constexpr InfoPage kSoftwareIntroPage { "rjjs.htm", "rjjs", "btn_rjjs", "images/rjjs_title.png" };
inline constexpr InfoPage kExamIntroPage { ".ksjs.htm", "ksjs", "btn_ksjs", "images/ksjs_title.png" };
inline constexpr InfoPage kSyllabusPage { "ksdg.htm", "ksdg", "btn_ksdg", "images/ksdg_title.png" };
inline constexpr InfoPage kFaqPage { ".cjwt.htm", "cjwt", "btn_cjwt", "images/cjwt_title.png" };

// The head lines up to the end of the head's own script, the document type first. extraScript adds lines
// inside the script element after its comment; then the element closes, the main menu's scripts follow
// and then the scripts of extraFiles, one script element each.
void WriteInfoHead(PageFile& page, const char* title, const std::function<void(PageFile&)>& extraScript = nullptr,
    std::initializer_list<const char*> extraFiles = {});
// The body start, preloading the pictures.
void WriteInfoBody(PageFile& page, std::initializer_list<const char*> preload);
// The pictures every information page preloads.
void WriteInfoBody(PageFile& page);
// The header: logo and title pictures that drag the window, the main menu link, minimise and close, the
// hidden drop-down with "软件帮助" and "返回首页".
void WriteInfoHeader(PageFile& page);
// The footer with the version label and the contact block, and the end of the document.
void WriteInfoFooter(PageFile& page);

// Writes a whole information page: the frame around content, which writes the scrolling content area;
// then shows it in the dialog. False, after the message "创建文件失败！", when the file cannot be made.
bool WriteInfoPage(CDHtmlDialog& dialog, const InfoPage& info, const std::function<void(PageFile&)>& content);
