#pragma once
// The shut-down and log-off questions of both desktop series: the desktop with the Start menu, whose Turn
// Off Computer (#19) or Log Off (#18) item opens the dialog drawn on the second step. Its large buttons
// carry the dialog's tooltips; Cancel shows none and goes back to the desktop. In the first series the
// right button records method 1 and starts the step timer, which passes the screens of the shut-down one a
// second; in the second series it leads on at once and the screens of the restart take keys.

#include "questions/kit/rows.h"
#include "questions/kit/start_menu_rows.h"

#include <vector>

constexpr int kTurnOffItem = 19;
constexpr int kLogOffItem = 18;

inline constexpr HotSpotAt kStandBy { 297, 214, "btn_sleep.jpg", false,
    "待机(S)\r\n\r\n将您的计算机保持在低功耗状态，这样您就可以快速恢复您的Windows会话" };
inline constexpr HotSpotAt kTurnOff { 386, 214, "btn_shut.jpg", false,
    "关闭(U)\r\n\r\n关闭Window，这样您就能安全的关闭计算机" };
inline constexpr HotSpotAt kRestart { 470, 214, "btn_restart", false, "重新启动计算机(R)\r\n\r\n关闭并重启动Windows" };
inline constexpr HotSpotAt kSwitchUser { 328, 214, "btn_switch.jpg", false,
    "切换用户(S)\r\n\r\n在您的程序和文件仍然保持打开时让其他用户登录。您可以同时按下Windows徽标键和L来切换用户。" };
inline constexpr HotSpotAt kLogOff { 444, 214, "btn_logout", false,
    "注销(U)\r\n\r\n关闭您的程序并结束您的Windows会话" };

// Cancel goes back to the desktop. A right button clicked before it started the step timer: Cancel stops
// it, or the question would still walk on through the shut-down screens to its end.
Rule ShutDownCancel();

// Step 1: the Start menu, whose item opens the dialog (method 1); a press elsewhere only closes the menu.
template <class Question> void ShutDownStart(Question& question, CFrame* frame, int item)
{
    question.m_pStartMenu = MakeStartMenu(frame, StartMenuOf<Question>);
    Rules(frame, 1, { StartMenuItem(frame, question.m_pStartMenu, item, MethodNext(1)), StartMenuClosesOnPress() });
}

// The Turn Off Computer dialog whose Restart leads on with restart: Stand By and Turn Off only show their
// tooltips, Cancel goes back to the desktop.
std::vector<Rule> RestartDialog(Lead restart);
