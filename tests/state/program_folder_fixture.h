#pragma once
// A program folder of its own for each test: g_appPath points at a fresh temporary folder with an empty
// learner folder, and the session log is unbound again afterwards.

#include "state/globals.h"
#include "state/session_log.h"
#include "tests/support/temp_folder.h"

#include <filesystem>

#include <gtest/gtest.h>

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_dir / "resource");
        g_appPath = m_dir.path();
    }
    void TearDown() override
    {
        UnbindSessionLog();
        g_appPath.Empty();
    }

    TempFolder m_dir;
};
