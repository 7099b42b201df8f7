// Times the data layer's two heavy reads against the bare work they cannot avoid: loading a catalogue of
// 643 questions against deciphering its bytes, and opening a question container of 10 steps with
// 800 x 600 JPEG screens against decoding those JPEGs with gdk-pixbuf alone.

#include "data/catalogue.h"
#include "data/data_file_cipher.h"
#include "data/extract_files.h"
#include "data/globals.h"
#include "data/question_files.h"
#include "state/globals.h"
#include "tests/support/temp_folder.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/picture.h"

#include <benchmark/benchmark.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// LoadCatalogue compares the number of loaded questions with this, so a load that drops or adds
// records is reported as an error.
constexpr int kQuestions = 643;
constexpr int kChapters = 12;
constexpr int kPointsPerChapter = 6;
constexpr int kSteps = 10;

// A catalogue shaped like the real one: one subject, twelve chapters, their knowledge points, 643
// operation questions with task texts of a realistic length, video lessons and ten papers of 40 items.
std::string CatalogueText()
{
    std::string text = "<type:km><id:1><name:中文Windows XP操作系统><version:20150402>\n";
    for (int zj = 1; zj <= kChapters; ++zj) {
        text
            += "<type:zj><kmid:1><zjid:" + std::to_string(zj) + "><name:第" + std::to_string(zj) + "章 文件和文件夹>\n";
        // Knowledge point ids restart at 1 in each chapter, so a point is told apart by its
        // chapter and id together.
        for (int zsd = 1; zsd <= kPointsPerChapter; ++zsd)
            text += "<type:zsd><kmid:1><zjid:" + std::to_string(zj) + "><id:" + std::to_string(zsd)
                + "><require:2><desc:使用资源管理器新建、重命名和删除文件夹>\n";
    }
    for (int i = 0; i < kQuestions; ++i) {
        // Integer division spreads the questions evenly over the chapters in rising order: i = 53
        // gives 636 / 643 = 0, chapter 1; i = 54 gives 648 / 643 = 1, chapter 2; the last, i =
        // 642, gives 11, chapter 12.
        int zj = 1 + i * kChapters / kQuestions;
        text += "<type:tm><tmid:" + std::to_string(1001 + i) + "><leix:0><kmid:1><zjid:" + std::to_string(zj)
            + "><zsdid:" + std::to_string(1 + i % kPointsPerChapter)
            + "><diff:2><disabled:1><jifen:1><zsddesc:使用资源管理器管理文件夹><tmdesc:"
              "请在“我的电脑”中打开D盘，在其中新建一个名为“练习”的文件夹，再将它重命名为“作业”，最后把它移动到桌面上。>"
              "\n";
    }
    for (int v = 0; v < 40; ++v)
        text += "<type:video><kmid:1><zjid:" + std::to_string(1 + v % kChapters)
            + "><filename:" + std::to_string(1001 + v) + ".wmv><length:120><jifen:1><desc:新建文件夹的操作演示>\n";
    for (int paper = 1; paper <= 10; ++paper) {
        // The remainder keeps each number within the questions written above: paper 1, item 1
        // gives 1001 + 50 = 1051. Within a paper the items span 39 * 13 = 507, less than 643, so
        // no question comes twice.
        for (int item = 1; item <= 40; ++item)
            text += "<type:test><kmid:1><testid:" + std::to_string(paper) + "><tmindex:" + std::to_string(item)
                + "><tmid:" + std::to_string(1001 + (paper * 37 + item * 13) % kQuestions) + ">\n";
    }
    // In all 1 + 12 + 72 + 643 + 40 + 400 = 1,168 lines.
    return text;
}

// A busy 800 x 600 screen, so that its JPEG is as large as a real screenshot's.
std::string Screen(int step)
{
    mkcourse::Picture picture;
    picture.width = 800;
    picture.height = 600;
    picture.fill = 0x3A6EA5;
    mkcourse::AddNoise(picture, unsigned(step), 600);
    picture.rects.push_back({ 0, 570, 800, 30, 0x245EDB });
    return mkcourse::EncodePicture(picture);
}

// The data the four benchmarks share: files on disk for the program's readers, and the same bytes
// in memory for the floors, so that both sides of a comparison work on equal input.
struct Course {
    TempFolder folder;
    std::string catalogue; // db\main.dll as stored
    std::vector<std::string> screens;
    std::string container; // path of db\1001.dll
    size_t containerBytes { 0 };

    Course()
    {
        std::filesystem::create_directories(folder / "resource");
        catalogue = mkcourse::EncipherText(CatalogueText());
        mkcourse::WriteFileBytes(folder / "db/main.dll", catalogue);

        std::string steps = "[Course]\n";
        std::vector<mkcourse::ContainerEntry> entries;
        for (int n = 1; n <= kSteps; ++n) {
            screens.push_back(Screen(n));
            std::string name = std::to_string(n) + ".jpg";
            entries.push_back(mkcourse::ContainerEntry::File(name, screens.back()));
            // The keys carry the step's number, and the picture's value must match the name of its
            // container entry: step 1 has backG_1=1.jpg.
            steps += "backG_" + std::to_string(n) + "=" + name + "\nTISHI_" + std::to_string(n) + "=20,420,0,0\nTISHI_"
                + std::to_string(n) + "_LC=1\nTISHI_" + std::to_string(n) + "_LINE_1=(0,0,255),单击“开始”按钮\n";
        }
        // The container ends up with 12 entries: ten JPEGs handed over as encoded, and these two
        // texts, which are enciphered first.
        entries.push_back(mkcourse::ContainerEntry::File("course.dat", mkcourse::EncipherText(steps)));
        entries.push_back(mkcourse::ContainerEntry::File(
            "slide.dat", mkcourse::EncipherText("Goto 1\nMoveTo 30,585\nLeftClick 1\n")));
        std::string bytes = mkcourse::BuildContainer(entries);
        containerBytes = bytes.size();
        container = folder / "db/1001.dll";
        mkcourse::WriteFileBytes(container, bytes);
        // LoadKMFromXML takes no path, so the folder reaches it through this global, which must be
        // set before the first load.
        g_appPath = folder.path().c_str();
    }
};

// Built on the first call and kept until the program ends. Each benchmark calls it before its
// loop, so the building is never timed and any one of them can run alone.
Course& TheCourse()
{
    static Course course;
    return course;
}

void LoadCatalogue(benchmark::State& state)
{
    Course& course = TheCourse();
    for (auto _ : state) {
        Globals::LoadKMFromXML();
        if (g_tmList.size() != size_t(kQuestions))
            state.SkipWithError("the catalogue did not load");
        // Freeing is inside the timed loop, so its cost counts as part of the load.
        FreeCourseRecords();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(course.catalogue.size()));
}

void DecipherCatalogue(benchmark::State& state)
{
    Course& course = TheCourse();
    for (auto _ : state)
        benchmark::DoNotOptimize(DecryptData(course.catalogue));
    // The same byte count as in LoadCatalogue, so the two rates compare directly.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(course.catalogue.size()));
}

void OpenQuestionContainer(benchmark::State& state)
{
    Course& course = TheCourse();
    for (auto _ : state) {
        CQuestionFiles question;
        // The reader holds a pointer to question; declared after it, it is destroyed first.
        CExtractFiles reader(course.container.c_str(), &question);
        std::vector<FileInfo> list;
        // The list must be read before it can be extracted. Just the ten pictures are expected in
        // m_imageList, not all 12 entries.
        if (!reader.ReadFileList(list) || !reader.Extract(list, "notused") || question.m_imageList.size() != kSteps)
            state.SkipWithError("the container did not open");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(course.containerBytes));
}

void DecodeScreens(benchmark::State& state)
{
    Course& course = TheCourse();
    for (auto _ : state) {
        for (const std::string& jpeg : course.screens) {
            GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
            gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(jpeg.data()), jpeg.size(), nullptr);
            // Closing tells the loader that the data is complete, so the picture is finished
            // before it is fetched. The loader owns the pixbuf, and releasing the loader is
            // enough.
            gdk_pixbuf_loader_close(loader, nullptr);
            benchmark::DoNotOptimize(gdk_pixbuf_loader_get_pixbuf(loader));
            g_object_unref(loader);
        }
    }
    // Counts the whole container, though only its JPEGs are decoded, to keep the rate comparable
    // with OpenQuestionContainer.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(course.containerBytes));
}

BENCHMARK(LoadCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(DecipherCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenQuestionContainer)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeScreens)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
