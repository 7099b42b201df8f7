#pragma once
// The hint lines of a generated question, in the words of the row and the names its step's screen gives what the
// row acts on: what must hold first ("选中“显示时钟”", "在“文件名”中输入“abc”"), then the action ("单击“确定”按钮",
// "按<b>Ctrl+C</b>键", "右击“桌面”，在快捷菜单中选择“属性”"); a sheet's own hint line in place of the generated one.

#include "tools/mkcourse/question_reading.h"

#include <map>
#include <string>

namespace mkcourse {

// Each method's hint line on step: the line of the first row that records the method there, or the sheet's own
// hint line of that method in its place; by method.
std::map<int, std::string> HintLinesOf(const QuestionReading& q, int step);
// The hint line the learner reads for a row: the sheet's hint line of its method where the sheet writes one, else
// the row's own.
std::string HintShownFor(const QuestionReading& q, const RowShape& shape);
// The row's own hint line.
std::string HintOf(const QuestionReading& q, const RowShape& shape);
// What the row's action falls on, as the hint names it ("“确定”按钮", "“我的电脑”图标"); "" when nothing on
// the screen names it.
std::string TargetOf(const QuestionReading& q, const RowShape& shape);

} // namespace mkcourse
