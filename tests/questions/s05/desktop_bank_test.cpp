// Every desktop and window question plays to its end along each of its ways, as a learner, and refuses
// the near misses of its boxes.

#include "tests/questions/s05/desktop_questions.h"

namespace {

using desktoptest::DesktopQuestionTest;

TEST_F(DesktopQuestionTest, EveryDesktopAndWindowQuestionPlaysToItsEnd)
{
    for (int id : { 1048, 1049, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1060, 1061, 1062, 1063,
             1064, 1068, 1069, 1070, 1071, 1073, 1074, 1075, 1076, 1077, 1078, 1079, 1080, 1081, 1082, 1083, 1084, 1085,
             1087, 1088, 1089, 1090, 1091 })
        EXPECT_EQ(Run(id, SampleSource(id)), "") << id;
}

TEST_F(DesktopQuestionTest, EveryShutDownTaskbarStartMenuAndWhatsThisQuestionPlaysToItsEnd)
{
    for (int id = 1001; id <= 1047; ++id)
        EXPECT_EQ(Run(id, SampleSource(id)), "") << id;
}

} // namespace
