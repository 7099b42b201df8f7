// The sample course the build makes (build/*/program): the hand-made catalogue kept, and every question
// class built listed in it with an entry of its own, so that a learner can practise it in the program. That
// each class's container there is the one generated from its rule tables, the bank checks as it plays the
// class (bank_test.cpp): the course is generated once by the build and once more by the bank, in two
// processes, rather than twice over here.

#include "data/catalogue.h"
#include "data/course_records.h"
#include "data/data_file_cipher.h"
#include "engine/question_factory.h"
#include "engine/question_rules.h"
#include "state/globals.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/course_catalogue.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/task_sheet.h"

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

TEST(SampleCourse, ListsEveryQuestionClassBuiltBesideTheHandMadeEntries)
{
    std::string error;
    std::optional<mkcourse::TaskTexts> texts = mkcourse::ReadTaskSheets(STUDIO_COURSE_DIR "/tasks", &error);
    ASSERT_TRUE(texts) << error;
    std::vector<std::string> warnings;
    const std::string listed = mkcourse::WithGeneratedEntries(
        ReadBytes(STUDIO_COURSE_DIR "/db/main.dll.enc.txt"), RegisteredQuestionIds(), *texts, &warnings);
    for (const std::string& warning : warnings)
        ADD_FAILURE() << warning;
    const std::string built = ReadBytes(STUDIO_PROGRAM_FOLDER "/db/main.dll");
    EXPECT_EQ(built, mkcourse::EncipherText(listed)) << "the built catalogue is not the course's with its classes";
    LoadCatalogueText(UpToFirstZero(DecryptData(built)));
    const CTM* handMade = RecordOf(1001); // the course's own entry stays, whether 1001 has a class or not
    ASSERT_TRUE(handMade);
    EXPECT_EQ(handMade->m_strTmDesc.str(), "请使用“开始”菜单关闭计算机并重新启动。");
    for (int id : RegisteredQuestionIds()) {
        const CTM* record = RecordOf(id);
        ASSERT_TRUE(record) << "question " << id << " is not in the catalogue";
        EXPECT_NE(record->m_pZSD, nullptr) << "question " << id << " is under no knowledge point";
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
