#pragma once
// What the settings dialogs of CTM1509-1528 share beyond the kit (questions/kit/kit.h): the last dialog that
// OK or Apply confirms, and the long lists of Regional and Language Options and Display Properties. A step
// whose dialog buttons and close box go back while one thing leads on is the foot's Rows (or RowsWithApply,
// where Apply shows and goes back too).

#include "questions/kit/kit.h"

#include <vector>

// The last dialog: OK (blinking) and Apply (where the foot has one) record method 1 and lead on; Cancel
// and the close box (where the foot has one) go back to step back.
std::vector<Rule> Confirming(const DialogFoot& foot, int back);

// The two ways from Appearance and Themes into Display Properties: the task link opens the tab it names at
// once (method 1, step 3), the Display icon opens the dialog on its first tab (method 2, step 2).
inline std::vector<Rule> TaskLinkOrDisplayIcon(Box link, Box icon)
{
    return { PressIn(link, MethodTo(1, 3)), PressIn(icon, MethodNext(2)) };
}

// A press in area but off the chosen band (an entry of a list, a row) goes back to step back.
inline Rule PressOffBand(Box area, Box band, int back)
{
    return { .on = On::Press, .area = { area }, .except = band, .lead = ShowStep(back) };
}

// The languages of Regional Options' list, "阿尔巴尼亚语" first and "祖鲁语" (45) last; swedishInFinland is
// item 34 as the question's screen writes it, with ASCII or full-width brackets.
std::vector<const char*> RegionalLanguages(const char* swedishInFinland);

// The Screen Saver page's list, "（无）" first; "飞跃星空" is 4.
inline const std::vector<const char*> kScreenSaverList = { "（无）", "Windows XP", "贝塞尔曲线", "变幻线", "飞跃星空",
    "空白", "三维飞行物", "三维管道", "三维花盒", "三维文字", "图片收藏幻灯片", "字幕" };
