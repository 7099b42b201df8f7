// The sample course the build makes: the hand-made catalogue kept, and every question class built in it
// with the sample data generated from its rule tables and an entry of the catalogue, so that a learner can
// practise it in the program.

#include "data/catalogue.h"
#include "data/course_records.h"
#include "data/data_file_cipher.h"
#include "engine/question_factory.h"
#include "engine/question_rules.h"
#include "state/globals.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/course_generation.h"
#include "tools/mkcourse/question_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const CTM* RecordOf(int id)
{
    auto found = std::find_if(g_tmList.begin(), g_tmList.end(), [id](const CTM* tm) { return tm->m_nId == id; });
    return found == g_tmList.end() ? nullptr : *found;
}

TEST(SampleCourse, HoldsEveryQuestionClassBuiltWithItsGeneratedDataAndListsItBesideTheHandMadeEntries)
{
    TempFolder program;
    mkcourse::BuildReport report;
    std::vector<std::string> warnings;
    ASSERT_TRUE(mkcourse::BuildCourseWithQuestions(STUDIO_COURSE_DIR, program.path(), report, warnings))
        << report.error;
    for (const std::string& warning : warnings)
        ADD_FAILURE() << warning;
    LoadCatalogueText(UpToFirstZero(DecryptData(ReadBytes(program / "db/main.dll"))));
    const CTM* handMade = RecordOf(1001); // the course's own entry stays, whether 1001 has a class or not
    ASSERT_TRUE(handMade);
    EXPECT_EQ(handMade->m_strTmDesc.str(), "请使用“开始”菜单关闭计算机并重新启动。");
    for (int id : RegisteredQuestionIds()) {
        const CTM* record = RecordOf(id);
        ASSERT_TRUE(record) << "question " << id << " is not in the catalogue";
        EXPECT_NE(record->m_pZSD, nullptr) << "question " << id << " is under no knowledge point";
        EXPECT_EQ(ReadBytes(program / ("db/" + std::to_string(id) + ".dll")),
            mkcourse::BuildQuestionContainer(mkcourse::GeneratedQuestionSource(id)))
            << "question " << id;
    }
    FreeCourseRecords();
}

} // namespace

namespace {

constexpr int kTooltipQuestion = 9102;

// One hot-spot with a tooltip of several lines, as the shut-down dialog's buttons have.
class CTooltipQuestion : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(1), 1,
                { { .on = On::Click,
                    .hotSpot = { 300, 200, "btn_restart", false, "重新启动计算机(R)\r\n\r\n关闭并重启动Windows" },
                    .lead = MethodNext(1) } });
    }
};

CFrameMgr* MakeTooltipQuestion() { return new CTooltipQuestion; }

// A hot-spot with a tooltip of several lines, which no screen sheet names, is named in its hint and on its
// generated face by the tooltip's first line alone, its access key left out.
TEST(GeneratedQuestion, NamesAButtonByTheFirstLineOfItsTooltip)
{
    mkcourse::GeneratedQuestion generated = mkcourse::GenerateQuestion(kTooltipQuestion, MakeTooltipQuestion);
    ASSERT_EQ(generated.error, "");
    ASSERT_GE(generated.source.steps.size(), 1u);
    const std::vector<std::string>& lines = generated.source.steps[0].lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines.front().find("单击“重新启动计算机”按钮"), std::string::npos) << lines.front();
    EXPECT_EQ(lines.front().find("关闭并重启动"), std::string::npos) << lines.front();
}

} // namespace
