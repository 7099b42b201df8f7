#pragma once
// The messages the data layer shows the learner when a data file is damaged ("读取文件列表失败，请与技术支持
// 联系！"). The data layer knows no windows: the application installs a handler that shows a message box;
// until then a message goes to the session log.

using DataMessageHandler = void (*)(const char* text);

void SetDataMessageHandler(DataMessageHandler handler); // nullptr restores the session-log handler
void ShowDataMessage(const char* text);
