// The sample course the build makes (build/*/program): the hand-made catalogue kept, and every question
// class built listed in it with an entry of its own, so that a learner can practise it in the program. That
// each class's container there is the one generated from its rule tables, the bank checks as it plays the
// class (bank_test.cpp): the course is generated once by the build, and the bank, in another process, finds
// the same recipe for each class (its pictures described, not drawn again) and the container written then.

#include "data/catalogue.h"
#include "data/course_records.h"
#include "data/data_file_cipher.h"
#include "engine/question_factory.h"
#include "engine/question_rules.h"
#include "state/globals.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/course_catalogue.h"
#include "tools/mkcourse/course_generation.h"
#include "tools/mkcourse/question_generator.h"
#include "tools/mkcourse/task_sheet.h"
#include "tools/mkcourse/workbench.h"
#include "tools/mkcourse/workers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
    EXPECT_TRUE(LoadCatalogueText(UpToFirstZero(DecryptData(built)))) << "the built catalogue reads as damaged";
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

namespace {

// The tooltip question with its hot-spot at (x, 200) and the tooltip's first line caption.
template <int X, const char* Caption> class CMovedTooltipQuestion : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (n == 1)
            Rules(StepFrame(1), 1,
                { { .on = On::Click, .hotSpot = { X, 200, "btn_restart", false, Caption }, .lead = MethodNext(1) } });
    }
};

constexpr char kRestart[] = "重新启动计算机(R)";
constexpr char kStandBy[] = "待机(S)";

template <int X, const char* Caption> CFrameMgr* MakeMoved() { return new CMovedTooltipQuestion<X, Caption>; }

std::vector<std::string> NamesOf(const mkcourse::QuestionSource& source)
{
    std::vector<std::string> names;
    for (const mkcourse::NamedFile& image : source.images)
        names.push_back(image.name);
    return names;
}

// Described, a question's pictures keep their names and places and give the recipe drawing them gives; the
// rest of the container is the same.
TEST(GeneratedRecipe, IsTheSameWhetherThePicturesAreDrawnOrDescribed)
{
    const struct {
        int id;
        QuestionMaker make;
    } cases[] = { { 1001, nullptr }, { 1033, nullptr }, { 1048, nullptr }, { 1597, nullptr },
        { kTooltipQuestion, MakeTooltipQuestion } };
    for (const auto& c : cases) {
        const mkcourse::GeneratedQuestion drawn = mkcourse::GenerateQuestion(c.id, c.make);
        const mkcourse::GeneratedQuestion described
            = mkcourse::GenerateQuestion(c.id, c.make, mkcourse::Pictures::Described);
        ASSERT_EQ(drawn.error, "") << c.id;
        EXPECT_EQ(described.recipe, drawn.recipe) << c.id;
        EXPECT_EQ(described.recipe.size(), 16u) << c.id;
        EXPECT_EQ(NamesOf(described.source), NamesOf(drawn.source)) << c.id;
        EXPECT_EQ(mkcourse::StepFileText(described.source.steps), mkcourse::StepFileText(drawn.source.steps)) << c.id;
        EXPECT_EQ(described.source.demoScript, drawn.source.demoScript) << c.id;
        for (size_t i = 0; i < drawn.source.images.size(); ++i) {
            EXPECT_EQ(described.source.images[i].bytes, "") << c.id << " " << drawn.source.images[i].name;
            EXPECT_NE(drawn.source.images[i].bytes, "") << c.id << " " << drawn.source.images[i].name;
        }
    }
}

// A hot-spot moved by a pixel, or given another caption, shows other pictures: the recipe changes with
// them; the same class twice gives the same recipe.
TEST(GeneratedRecipe, ChangesWithWhatAPictureShows)
{
    auto recipe = [](QuestionMaker make) {
        return mkcourse::GenerateQuestion(kTooltipQuestion, make, mkcourse::Pictures::Described).recipe;
    };
    const std::string first = recipe(MakeMoved<300, kRestart>);
    EXPECT_EQ(recipe(MakeMoved<300, kRestart>), first);
    EXPECT_NE(recipe(MakeMoved<301, kRestart>), first);
    EXPECT_NE(recipe(MakeMoved<300, kStandBy>), first);
}

// What the build made each container from reads back as written; a line that does not read so is left
// out, so that its class counts as not built and the bank generates and checks it afresh.
TEST(BuiltQuestions, ReadBackAsWrittenWithoutTheLinesThatDoNotRead)
{
    const std::vector<mkcourse::BuiltQuestion> built
        = { { 1001, 4, "0123456789abcdef", "fedcba9876543210" }, { 1643, 12, "00000000000000aa", "00000000000000bb" } };
    const std::string text = mkcourse::BuiltQuestionsText(built) + "1002\t3\t0123456789abcdef\n"
        + "x1003\t3\t0123456789abcdef\tfedcba9876543210\n" + "\n";
    const std::map<int, mkcourse::BuiltQuestion> read = mkcourse::ReadBuiltQuestions(text);
    ASSERT_EQ(read.size(), 2u);
    for (const mkcourse::BuiltQuestion& question : built) {
        ASSERT_TRUE(read.count(question.id)) << question.id;
        const mkcourse::BuiltQuestion& back = read.at(question.id);
        EXPECT_EQ(back.steps, question.steps);
        EXPECT_EQ(back.recipe, question.recipe);
        EXPECT_EQ(back.container, question.container);
    }
}

// The line of the shared packs' source reads back, and leaves the questions' lines as they read alone.
TEST(BuiltQuestions, TheSharedPacksDigestReadsBackBesideTheQuestions)
{
    const std::vector<mkcourse::BuiltQuestion> built = { { 1001, 4, "0123456789abcdef", "fedcba9876543210" } };
    const std::string text = mkcourse::BuiltQuestionsText(built, "00000000000000cc");
    EXPECT_EQ(mkcourse::ReadSharePacksDigest(text), "00000000000000cc");
    EXPECT_EQ(mkcourse::ReadBuiltQuestions(text).size(), 1u);
    EXPECT_EQ(mkcourse::ReadSharePacksDigest(mkcourse::BuiltQuestionsText(built)), "");
}

// A workbench copies the shared packs offered as built from its source while that source is unchanged, and
// builds packs of its own from the source once a pack there changed since.
TEST(WorkbenchSharePacks, AreTheBuiltOnesOnlyWhileTheirSourceIsUnchanged)
{
    TempFolder source, other, built, fresh;
    source.Write("pack.dll/a.txt", "as the source has it");
    other.Write("pack.dll/a.txt", "as no source has it");
    mkcourse::BuildReport report;
    ASSERT_TRUE(mkcourse::BuildCourse(other.path(), built.path(), report)) << report.error;
    // Packs that differ from what the source makes, so that the test can tell whose packs were taken.
    const std::string offered = ReadBytes(built.path() + "/pack.dll");
    mkcourse::OfferBuiltSharePacks(built.path(), mkcourse::SharePacksDigest(source.path()));
    auto packTaken = [&] {
        mkcourse::Workbench bench(source.path());
        return ReadBytes((g_appPath + "/db/share/pack.dll").str());
    };
    EXPECT_EQ(packTaken(), offered);
    source.Write("pack.dll/a.txt", "changed since");
    ASSERT_TRUE(mkcourse::BuildCourse(source.path(), fresh.path(), report)) << report.error;
    const std::string rebuilt = ReadBytes(fresh.path() + "/pack.dll");
    EXPECT_NE(rebuilt, offered);
    EXPECT_EQ(packTaken(), rebuilt);
    mkcourse::OfferBuiltSharePacks("", "");
}

// A workbench's program folder goes when its process ends. A worker of the course builder ends without its
// exit handlers: it removes the folders it made itself, and leaves the one its parent made before it.
TEST(WorkbenchProgramFolders, AWorkerRemovesTheFoldersItMadeAndLeavesItsParents)
{
    TempFolder parentsSource, workersSource;
    parentsSource.Write("pack.dll/a.txt", "the parent's");
    workersSource.Write("pack.dll/a.txt", "the workers'");
    auto folderOfAWorkbench = [](const std::string& source) {
        mkcourse::Workbench bench(source);
        return g_appPath.str();
    };
    const std::string parents = folderOfAWorkbench(parentsSource.path());
    const auto made = mkcourse::InWorkers(
        4, 2, [&](std::size_t) { return folderOfAWorkbench(workersSource.path()); }, mkcourse::RemoveProgramFolders);
    ASSERT_TRUE(made);
    EXPECT_NE(made->front(), made->back()); // a folder in each worker
    for (const std::string& folder : *made) {
        EXPECT_NE(folder, parents);
        EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
    }
    EXPECT_TRUE(std::filesystem::is_directory(parents));
    mkcourse::RemoveProgramFolders();
    EXPECT_FALSE(std::filesystem::exists(parents));
}

} // namespace
