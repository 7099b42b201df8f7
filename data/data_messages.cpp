#include "data/data_messages.h"

#include "state/session_log.h"

namespace {

DataMessageHandler g_handler = nullptr;

} // namespace

void SetDataMessageHandler(DataMessageHandler handler) { g_handler = handler; }

void ShowDataMessage(const char* text)
{
    if (g_handler)
        g_handler(text);
    else
        WriteLog(text);
}
