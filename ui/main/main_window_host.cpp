/*
 * Keeps the last registered host for callers to fetch.
 */
#include "ui/main/main_window_host.h"

namespace {
// Not owned: nothing here deletes it.
MainWindowHost* g_mainWindowHost = nullptr;
}

void SetMainWindowHost(MainWindowHost* host) { g_mainWindowHost = host; }

MainWindowHost* GetMainWindowHost() { return g_mainWindowHost; }
