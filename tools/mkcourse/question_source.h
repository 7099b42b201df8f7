#pragma once
// A question's container for fixtures: its screens and button images, its step file (one step a screen,
// with figures and hint lines) and its demonstration script, written the way the program reads them.
//
//   QuestionSource q;
//   q.steps = { { .background = "1.jpg", .box = "20,420,0,0", .lines = { "(0,0,255),单击“开始”" } },
//               { .background = "2.jpg" } };
//   q.images = { { "1.jpg", ScreenPicture(800, 600, 0x3A6EA5) }, { "2.jpg", ScreenPicture(800, 600, 0x245EDB) } };
//   WriteFileBytes(folder + "/db/1001.dll", BuildQuestionContainer(q));

#include <cstdint>
#include <string>
#include <vector>

namespace mkcourse {

struct StepSource {
    std::string background {}; // backG_n; "" writes no key (ends the steps)
    std::string backPos {}; // BGPos_n, "x,y"; "" writes none
    std::string vice {}; // ViceG_n
    std::string vicePos {}; // VGPos_n
    std::string focus {}; // focus_n, "<(r,g,b),N,v1,...>..."
    std::string box {}; // TISHI_n, "x,y,width,height"
    std::vector<std::string> lines {}; // TISHI_n_LINE_k, "(r,g,b),text"; TISHI_n_LC is their number
    std::string trans {}; // TISHI_n_TRANS
};

struct NamedFile {
    std::string name {};
    std::string bytes {};
};

struct QuestionSource {
    std::vector<StepSource> steps {};
    // Written instead of the steps' text when not empty: a step file as it stands (UTF-8 INI text).
    std::string stepFileText {};
    std::vector<NamedFile> images {}; // "1.jpg", "btn_ok_in.jpg", ...: stored as they are
    std::string demoScript {}; // the UTF-8 text of "slide.dat"; "" stores none
};

// The step file's INI text (UTF-8), section "Course", keys in step order.
std::string StepFileText(const std::vector<StepSource>& steps);

// The container "db\<id>.dll": "course.dat" and "slide.dat" enciphered, the images as they are.
std::string BuildQuestionContainer(const QuestionSource& source);

// A screen of one colour, as a lossless picture so that every pixel keeps its colour.
std::string ScreenPicture(int width, int height, std::uint32_t rgb);
// A button image of one colour with a border of width border in the transparent colour 0xFFEEFF.
std::string ButtonPicture(int width, int height, std::uint32_t rgb, int border = 0);

} // namespace mkcourse
