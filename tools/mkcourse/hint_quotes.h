#pragma once
// How a hint line or a task text quotes what the learner acts on, and how its quotes are read back. A thing is
// named by its label in quotes (“确定”), a menu entry's or a button's label as a hint writes it (EntryName: no
// access key, ellipsis or shortcut); the quote a hint gives first names what to act on first, and the words
// around the quotes may name a blank part of a place (“任务栏”的空白处) or leave the learner guessing (提示的,
// 红框). Plain text in, plain answers out: the builder writes and checks its hints and task texts with it, and a
// reader of the built screens can read them back by the same rules.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace mkcourse {

// name in quotes: “name”; "" for no name.
std::string Quoted(const std::string& name);
// A label's text as a hint quotes it: a menu entry's access key, ellipsis and shortcut left out ("属性(&R)..."
// gives "属性", "关闭(&C)        ALT+F4" gives "关闭").
std::string EntryName(const std::string& text);

// A hint line without its tags (<b>…</b>); a "<" that opens no tag is the hint's own (“< 上一步”).
std::string WithoutTags(const std::string& text);
// The texts text quotes (“…”), in order, without their tags; a quote left open ends them.
std::vector<std::string> QuotesOf(const std::string& text);
// The first of them; "" where text quotes nothing.
std::string FirstQuoteOf(const std::string& text);
// Whether two labels name the same thing as a hint quotes it (their EntryName, blanks aside): a label that holds
// the other's words or is held in them names something else (“应用” and “应用到所有文件夹(L)”).
bool SameLabel(const std::string& a, const std::string& b);
// Whether text quotes name as it stands: “name” somewhere in it.
bool Quotes(const std::string& text, const std::string& name);
// The first of text's quotes that names a label named name as a hint quotes it (its EntryName is name): its
// place among the quotes, 0 the first; nullopt when none does.
std::optional<size_t> QuoteNaming(const std::string& text, const std::string& name);

// Whether a hint or task text names what to act on: a quoted name (its first quote not empty), a key
// (按<b>…</b>键, a key after its modifiers), or the whole screen ("任意位置").
bool NamesATarget(const std::string& text);
// The first word of text outside its quotes that leaves the learner guessing ("提示的", "红框", ...), "" when
// none: a quote is the system's own text (“带命令行提示的安全模式”), only the words around it can be vague.
std::string VagueWordIn(const std::string& text);
// Whether a hint names a blank part of the taskbar or the desktop to act on: its first quote the place alone
// (右击“任务栏”，…), or a blank part of it (“桌面空白处”, “任务栏”的空白处, “桌面的任意位置”); not a thing on it
// (“任务栏”上的快速启动工具栏, “任务栏”快速启动栏中的“显示桌面”按钮) nor its edge (“任务栏”的上边缘).
bool NamesABlankPlace(const std::string& hint);

} // namespace mkcourse
