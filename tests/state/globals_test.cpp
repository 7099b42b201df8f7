/*
 * Checks the start values of the program's globals, the module's identity strings and the joining
 * of resource paths. A test that changes a global puts it back at its end, since the others read
 * the same ones.
 */
#include "state/globals.h"

#include <cstring>

#include <gtest/gtest.h>

TEST(Globals, StartValues)
{
    EXPECT_EQ(g_appPath, "");
    EXPECT_EQ(g_resourceDir, "resource");
    EXPECT_EQ(g_productTitle, "Morvath");
    EXPECT_EQ(g_moduleType, 1);
    EXPECT_EQ(g_pCurQuestion, nullptr);
    EXPECT_EQ(g_pCurKM, nullptr);
    EXPECT_TRUE(g_kmList.empty());
}

TEST(Globals, ModuleIdentityLivesInOneBufferEach)
{
    const char* id = GetModuleId();
    EXPECT_STREQ(id, "Corvallen");
    // Compares addresses, not text: both calls must return the same buffer.
    EXPECT_EQ(GetModuleId(), id);
    EXPECT_STREQ(GetModuleTitle(), "中文Windows XP操作系统");

    // Another module number has no identity here: the buffer the first caller holds is rewritten.
    g_moduleType = 99;
    EXPECT_STREQ(GetModuleId(), "");
    EXPECT_STREQ(id, "");
    g_moduleType = 1;
}

TEST(Globals, ResourcePathJoinsTheLearnerFolder)
{
    g_appPath = "/opt/studio";
    EXPECT_EQ(ResourcePath(".tm.st"), "/opt/studio\\resource\\.tm.st");
    g_appPath.Empty();
}
