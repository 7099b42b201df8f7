#pragma once
// The screens the desktop questions' tests play on: one 800 x 600 screenshot a step, as many hint lines
// on each acting step as it has ways, a finishing step without any, and the pictures of every hot-spot
// these questions name.

#include "tests/support/plain_screen.h"
#include "tools/mkcourse/question_source.h"

#include <map>
#include <string>
#include <vector>

namespace s05test {

// The hint lines of each acting step of the questions 1092 to 1131: one per way the step can be done.
inline const std::map<int, std::vector<int>> kWays {
    { 1092, { 1, 3, 1, 2 } },
    { 1093, { 1, 2, 1, 1 } },
    { 1094, { 2 } },
    { 1095, { 4 } },
    { 1096, { 1, 3, 2 } },
    { 1097, { 3 } },
    { 1098, { 3 } },
    { 1099, { 1, 3, 1, 4, 1 } },
    { 1100, { 2 } },
    { 1101, { 1, 3, 2 } },
    { 1102, { 1, 3, 2, 1, 1, 1 } },
    { 1103, { 1, 3, 2, 1, 1, 1 } },
    { 1104, { 1, 3, 2, 1, 1, 1 } },
    { 1105, { 1, 3, 1, 2, 1, 1, 1 } },
    { 1106, { 1, 3, 1, 2, 1, 1, 1, 1 } },
    { 1107, { 2, 1, 1 } },
    { 1108, { 1, 1, 1 } },
    { 1109, { 1, 1, 1 } },
    { 1110, { 1, 1, 1 } },
    { 1111, { 3, 2, 1, 1, 1 } },
    { 1112, { 1, 1, 1, 1 } },
    { 1113, { 1, 1, 1, 1 } },
    { 1114, { 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } },
    { 1115, { 3, 2, 1, 1, 1 } },
    { 1116, { 1 } },
    { 1117, { 1 } },
    { 1118, { 1 } },
    { 1119, { 1 } },
    { 1120, { 1, 1 } },
    { 1121, { 1, 1 } },
    { 1122, { 1 } },
    { 1123, { 1 } },
    { 1124, { 1 } },
    { 1125, { 1, 1 } },
    { 1126, { 1, 1, 1 } },
    { 1127, { 1, 1, 1 } },
    { 1128, { 1, 1, 1 } },
    { 1129, { 1, 1, 1 } },
    { 1130, { 1, 1, 1, 1, 1 } },
    { 1131, { 1, 1, 1, 1, 1 } },
};

inline mkcourse::QuestionSource SampleScreens(const std::vector<int>& ways)
{
    static const std::string button = mkcourse::ButtonPicture(40, 20, 0xD4D0C8, 1);
    mkcourse::QuestionSource source;
    for (size_t i = 0; i <= ways.size(); ++i) {
        std::string name = std::to_string(i + 1) + ".jpg";
        mkcourse::StepSource step { .background = name };
        for (int way = 1; i < ways.size() && way <= ways[i]; ++way)
            step.lines.push_back("(0,0,255),方法" + std::to_string(way));
        source.steps.push_back(step);
        source.images.push_back({ name, testsupport::PlainScreen(0x3A6EA5 + std::uint32_t(i) * 0x0808) });
    }
    for (const char* stem :
        { "btn_ok", "btn_app", "btn_qx", "btn_cancel", "btn_shut", "btn_look", "btn_chexiao", "btn_delete", "btn_yes",
            "btn_no", "btn_close", "btn_reset", "btn_add", "btn_protect", "btn_top", "btn_next", "btn_finish",
            "btn_browse", "btn_up", "btn_micro", "btn_end", "btn_file", "btn_desktop", "btn_zidyi" })
        for (const char* end : { "_in.jpg", "_out.jpg" })
            source.images.push_back({ std::string(stem) + end, button });
    return source;
}

} // namespace s05test
