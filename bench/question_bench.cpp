// Times what a learner waits for while playing questions, each beside the floor it cannot beat, in the
// same run, and prints the ratios. The questions are made by the course builder: 10 and 40 steps of
// 800 x 600 JPEG screens (busy enough to be as large as real screenshots), each step with a blinking
// hot-spot whose picture has a transparent border, and a focus rectangle.
//
//   opening a question (container to step 1 shown)   against decoding its screens with gdk-pixbuf
//   the same, until every screen is decoded          against the same decodes
//   the first question of a process                  against the same decodes in a fresh process
//   the next step, shown for the first time         against one full repaint of a screen, made beside
//                                                    it as the step is: after the same pause, from a
//                                                    screen the cache no longer holds
//   the next step, shown before                      against one full repaint of a screen
//   a click on a step's hot-spot that records the    against one full repaint of the step it leads to,
//   step's method, new to the question, in the record made beside it as the click is: after the same
//   database and the method log, and leads on to a    pause, from that step's decoded screen
//   step shown before
//   (and the first show against a repaint straight after another, from the cache or from memory)
//   resident memory with the steps shown             against the decoded screens plus the idle program
//   the catalogue of 643 and of 6,430 questions      against the processor's AES instructions deciphering
//                                                    it and glibc's iconv converting the whole text to
//                                                    UTF-8 in one call, beside each load (and the
//                                                    program's decipher beside the AES alone, its GBK
//                                                    decoder beside iconv)
//   the demonstration at zero delay                  against its goal: 2 ms a step
//
// The rows that need a fresh process run this program again with a hidden flag (--child=...), which
// prints one figure. Run from a release build; --benchmark_repetitions=N for medians of more runs.

#include "data/catalogue.h"
#include "data/data_file_cipher.h"
#include "data/globals.h"
#include "data/km.h"
#include "data/record_database.h"
#include "engine/demo_clock.h"
#include "engine/demo_replay.h"
#include "engine/frame.h"
#include "engine/question_kit.h"
#include "engine/question_rules.h"
#include "platform/base/gbk.h"
#include "state/globals.h"
#include "tests/engine/question_harness.h"
#include "tools/mkcourse/container.h"
#include "tools/mkcourse/demo_script_writer.h"
#include "tools/mkcourse/picture.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <iconv.h>
#include <immintrin.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kShortQuestion = 3010;
constexpr int kLongQuestion = 3040;
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;
// Each step's hot-spot: its place on the screen and the size of its pictures.
constexpr POINT kHotSpotAt { 10, 572 };
constexpr SIZE kHotSpotSize { 60, 24 };
// What a learner takes at least before the next action: time for the work a question leaves for later.
constexpr auto kThinkTime = std::chrono::milliseconds(500);
// And before each step: far less than a learner takes to read a step and act on it.
constexpr auto kStepThinkTime = std::chrono::milliseconds(30);

int StepsOf(int id) { return id == kLongQuestion ? 40 : 10; }

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The processor time of the calling thread.
double ThreadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// How long the calling thread has waited, ready to run, for a processor (the system's own count): on a
// busy machine the time a step takes is partly this.
double ThreadQueuedSeconds()
{
    std::ifstream schedstat("/proc/thread-self/schedstat");
    double running = 0;
    double queued = 0;
    schedstat >> running >> queued;
    return queued * 1e-9;
}

// A busy screen, so that its JPEG is as large as a real screenshot's.
std::string ScreenJpeg(int n)
{
    mkcourse::Picture picture;
    picture.width = kScreenWidth;
    picture.height = kScreenHeight;
    picture.fill = 0x3A6EA5 + std::uint32_t(n) * 0x0105;
    mkcourse::AddNoise(picture, unsigned(n), 600);
    picture.rects.push_back({ 0, 570, kScreenWidth, 30, 0x245EDB });
    return mkcourse::EncodePicture(picture);
}

// The demonstration: a click on each step's hot-spot, which leads to the next step.
std::string DemoScript(int steps)
{
    mkcourse::DemoScriptWriter script;
    for (int n = 1; n < steps; ++n) {
        script.Goto(n);
        script.MoveTo(POINT { kHotSpotAt.x + kHotSpotSize.cx / 2, kHotSpotAt.y + kHotSpotSize.cy / 2 });
        script.LeftClick();
    }
    return script.Text();
}

mkcourse::QuestionSource BenchSource(int steps)
{
    mkcourse::QuestionSource source;
    source.demoScript = DemoScript(steps);
    for (int n = 1; n <= steps; ++n) {
        std::string name = std::to_string(n) + ".jpg";
        source.steps.push_back(mkcourse::StepSource { .background = name,
            .focus = "<(255,0,0),4,0,570,48,599>",
            .box = "20,420,0,0",
            .lines = { "(0,0,255),单击“开始”按钮" } });
        source.images.push_back({ name, ScreenJpeg(n) });
    }
    source.images.push_back({ "btn_in.jpg", mkcourse::ButtonPicture(kHotSpotSize.cx, kHotSpotSize.cy, 0x316AC5, 2) });
    source.images.push_back({ "btn_out.jpg", mkcourse::ButtonPicture(kHotSpotSize.cx, kHotSpotSize.cy, 0x245EDB, 2) });
    return source;
}

// A question as the question classes are: each step gets its hot-spot when first shown, from a table row
// whose click records the step's method and leads on.
class BenchQuestion : public CFrameMgr {
public:
    void BuildStep(int n) override
    {
        if (CFrame* frame = StepFrame(n))
            Rules(frame, n,
                { { .on = On::Click, .hotSpot = { kHotSpotAt.x, kHotSpotAt.y, "btn", true }, .lead = MethodNext(1) } });
    }
};

CFrameMgr* MakeBenchQuestion() { return new BenchQuestion; }

class Player : public enginetest::QuestionTest {
public:
    Player()
    {
        Install(kShortQuestion, BenchSource(StepsOf(kShortQuestion)));
        Install(kLongQuestion, BenchSource(StepsOf(kLongQuestion)));
        // The course keeps its learner's records in the record database, as the sample course does.
        Globals::OpenConnection();
    }
    void TestBody() override { }

    CFrameMgr* OpenBench(int id, bool demo = false)
    {
        return Open(id, enginetest::PlayOptions { .demo = demo, .make = MakeBenchQuestion });
    }
    void CloseBench() { Close(); }
    // The record database forgets the methods the learner used, so that the question's are new again, and
    // brings its log into the file as the main window's timer does.
    void ForgetMethods()
    {
        ExecuteSQL("delete from tb_st_tmmethod; delete from tb_op_tm_detail");
        SyncRecordDatabase();
    }
    // Plays the open question's demonstration to its end, as the main window shows it; false when it does
    // not start.
    [[gnu::noinline]] bool PlayDemonstration() // out of line too
    {
        owner.questionDone.clear();
        if (!BeginDemoReplay(&owner))
            return false;
        while (owner.questionDone.empty()) {
            WaitMessage();
            host.Pump();
        }
        return true;
    }
    // Kept out of line, so that a profile can pick out the step switch (callgrind --toggle-collect).
    [[gnu::noinline]] void Show(int step)
    {
        question->GotoStep(step);
        host.Pump();
    }
    void Pump() { host.Pump(); }
    // The pointer comes to rest on the step's hot-spot, as a learner's hand does before the press.
    void RestOnHotSpot()
    {
        host.MouseMove(At(kHotSpotAt.x + kHotSpotSize.cx / 2, kHotSpotAt.y + kHotSpotSize.cy / 2));
        host.Pump();
    }
    // A click on the hot-spot through the input path, up to the next step shown; false when it did not
    // lead on, or did not record the step's method as new. Out of line, as Show.
    [[gnu::noinline]] bool ClickLeadingOn()
    {
        const int before = Step();
        if (question->IsHintLineRecorded(before, 1))
            return false;
        host.Click(At(kHotSpotAt.x + kHotSpotSize.cx / 2, kHotSpotAt.y + kHotSpotSize.cy / 2));
        host.Pump();
        return Step() == before + 1 && question->IsHintLineRecorded(before, 1);
    }
    // The screen of step n as the question holds it, decoded.
    cairo_surface_t* StepScreen(int n) const { return question->StepFrame(n)->m_hBackground->Surface(); }
    std::vector<std::string> Screens(int id) const
    {
        std::vector<std::string> screens;
        for (int n = 1; n <= StepsOf(id); ++n)
            screens.push_back(ScreenJpeg(n));
        return screens;
    }
};

Player& ThePlayer()
{
    static Player player;
    return player;
}

void DecodeWithPixbuf(const std::vector<std::string>& screens)
{
    for (const std::string& jpeg : screens) {
        GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
        gdk_pixbuf_loader_write(loader, reinterpret_cast<const guchar*>(jpeg.data()), jpeg.size(), nullptr);
        gdk_pixbuf_loader_close(loader, nullptr);
        benchmark::DoNotOptimize(gdk_pixbuf_loader_get_pixbuf(loader));
        g_object_unref(loader);
    }
}

// Opening rows.

void OpenOurs(benchmark::State& state, int id)
{
    Player& player = ThePlayer();
    player.OpenBench(id); // earlier opens: the process has met a question before
    for (auto _ : state) {
        state.PauseTiming();
        player.CloseBench();
        state.ResumeTiming();
        if (!player.OpenBench(id))
            state.SkipWithError("the question did not open");
    }
    player.CloseBench();
}

// Opening a question and waiting until every screen of it is decoded, as before a demonstration.
void OpenAndDecodeOurs(benchmark::State& state, int id)
{
    Player& player = ThePlayer();
    player.OpenBench(id);
    for (auto _ : state) {
        state.PauseTiming();
        player.CloseBench();
        state.ResumeTiming();
        CFrameMgr* question = player.OpenBench(id);
        if (!question) {
            state.SkipWithError("the question did not open");
            break;
        }
        for (int n = 1; n <= StepsOf(id); ++n)
            benchmark::DoNotOptimize(question->StepFrame(n)->m_hBackground->Surface());
    }
    player.CloseBench();
}

void OpenFloor(benchmark::State& state, int id)
{
    std::vector<std::string> screens = ThePlayer().Screens(id);
    DecodeWithPixbuf(screens);
    for (auto _ : state)
        DecodeWithPixbuf(screens);
}

// Fresh processes: this program again, with a flag that makes it do one thing and print one figure.

std::string g_self;

double RunChild(const std::string& what)
{
    std::string command = g_self + " --child=" + what;
    FILE* pipe = popen(command.c_str(), "r");
    double figure = -1;
    if (pipe) {
        if (std::fscanf(pipe, "%lf", &figure) != 1)
            figure = -1;
        pclose(pipe);
    }
    return figure;
}

void TimedChild(benchmark::State& state, const std::string& what)
{
    for (auto _ : state) {
        double seconds = RunChild(what);
        if (seconds < 0)
            state.SkipWithError("the child process failed");
        state.SetIterationTime(seconds);
    }
}

long ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Resident memory in MB, beside its floor: the idle program plus the screens decoded. The screens are
// held as 4 bytes a pixel.
void MemoryChild(benchmark::State& state, const std::string& what)
{
    for (auto _ : state) {
        double ratio = RunChild(what);
        if (ratio < 0)
            state.SkipWithError("the child process failed");
        state.counters["ratio"] = ratio;
    }
}

int ChildMain(const std::string& what)
{
    if (what == "first-decode") {
        std::vector<std::string> screens;
        for (int n = 1; n <= StepsOf(kShortQuestion); ++n)
            screens.push_back(ScreenJpeg(n));
        Clock::time_point start = Clock::now();
        DecodeWithPixbuf(screens);
        std::printf("%.9f\n", Seconds(Clock::now() - start));
        return 0;
    }
    Player& player = ThePlayer();
    if (what == "first-open") {
        player.Pump(); // the idle program has painted its window
        // and has read the shared pictures, as the program does while its home page shows
        for (CKM* subject : g_kmList)
            subject->LoadPendingSharePacks();

        Clock::time_point start = Clock::now();
        player.OpenBench(kShortQuestion);
        std::printf("%.9f\n", Seconds(Clock::now() - start));
        player.CloseBench();
        return 0;
    }
    long idle = ResidentBytes();
    int id = kShortQuestion;
    if (what == "memory-40") {
        for (int round = 0; round < 3; ++round) {
            player.OpenBench(kShortQuestion);
            for (int n = 2; n <= StepsOf(kShortQuestion); ++n)
                player.Show(n);
            player.CloseBench();
        }
        id = kLongQuestion;
    }
    player.OpenBench(id);
    for (int n = 2; n <= StepsOf(id); ++n)
        player.Show(n);
    std::this_thread::sleep_for(kThinkTime);
    player.Pump();
    double floor = double(idle) + double(StepsOf(id)) * kScreenWidth * kScreenHeight * 4;
    std::printf("%.4f\n", double(ResidentBytes()) / floor);
    player.CloseBench();
    return 0;
}

// One full repaint of a screen: the decoded screen laid on a window's surface.
void Repaint(cairo_surface_t* window, cairo_surface_t* screen)
{
    cairo_t* cr = cairo_create(window);
    cairo_set_source_surface(cr, screen, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(window);
}

// Screens of different colours.
std::vector<cairo_surface_t*> DistinctScreens(int count)
{
    std::vector<cairo_surface_t*> screens;
    for (int n = 0; n < count; ++n) {
        screens.push_back(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth, kScreenHeight));
        cairo_t* cr = cairo_create(screens.back());
        cairo_set_source_rgb(cr, 0.2, 0.4, n / double(count));
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    return screens;
}

// Step rows. The question is opened (untimed) and given the learner's think time; then each iteration
// shows the next step after a short pause (untimed), until the step before the last (the last finishes
// the question).

//
// The first show's floor is taken in the same run, one beside each show, so that both meet the same load:
// after the same pause, one full repaint from the next of as many screens as the long question has
// (neither that screen nor the window's pixels are in the cache then, and the processor has been idle,
// as for a step).
void NextStepFirstShow(benchmark::State& state, int id)
{
    Player& player = ThePlayer();
    std::vector<cairo_surface_t*> screens = DistinctScreens(StepsOf(kLongQuestion));
    cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenWidth, kScreenHeight);
    double floor = 0;
    int step = StepsOf(id);
    for (auto _ : state) {
        state.PauseTiming();
        if (step >= StepsOf(id) - 1) {
            player.OpenBench(id);
            std::this_thread::sleep_for(kThinkTime);
            player.Pump();
            step = 1;
        }
        std::this_thread::sleep_for(kStepThinkTime);
        Clock::time_point start = Clock::now();
        Repaint(window, screens[size_t(step) % screens.size()]);
        floor += Seconds(Clock::now() - start);
        std::this_thread::sleep_for(kStepThinkTime);
        state.ResumeTiming();
        player.Show(++step);
    }
    player.CloseBench();
    state.counters["floor_ms"] = floor * 1e3 / double(state.iterations());
    cairo_surface_destroy(window);
    for (cairo_surface_t* screen : screens)
        cairo_surface_destroy(screen);
}

// A hot-spot click that records the step's method and leads on to a step shown before, each beside a full
// repaint of that step made as the click is. Each round opens the question (its methods new again) and
// shows each of its steps once (untimed); then, step after step, the pointer rests on the hot-spot
// (untimed), and after a pause that step's decoded screen is repainted, timed; after the same pause the
// press and release are handled, the method recorded (its two rows committed to the record database and
// its line of the method log written) and the next step shown. Floor and click meet the same machine:
// after a pause of a learner's speed, work is slower than straight after other work (the caches, the
// processor's state), for a repaint as for a click.
void HotSpotClickLeadingOn(benchmark::State& state, int id)
{
    Player& player = ThePlayer();
    cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenWidth, kScreenHeight);
    double floor = 0;
    int step = StepsOf(id);
    for (auto _ : state) {
        state.PauseTiming();
        if (step >= StepsOf(id) - 1) {
            player.ForgetMethods();
            player.OpenBench(id);
            for (int n = 2; n <= StepsOf(id); ++n)
                player.Show(n);
            player.Show(1);
            std::this_thread::sleep_for(kThinkTime);
            player.Pump();
            step = 1;
        }
        player.RestOnHotSpot();
        std::this_thread::sleep_for(kStepThinkTime);
        cairo_surface_t* next = player.StepScreen(step + 1);
        Clock::time_point start = Clock::now();
        Repaint(window, next);
        floor += Seconds(Clock::now() - start);
        std::this_thread::sleep_for(kStepThinkTime);
        state.ResumeTiming();
        if (!player.ClickLeadingOn()) {
            state.SkipWithError("the click on the hot-spot did not record a new method and lead on");
            break;
        }
        ++step;
    }
    player.CloseBench();
    state.counters["floor_ms"] = floor * 1e3 / double(state.iterations());
    cairo_surface_destroy(window);
}

void NextStepShownBefore(benchmark::State& state, int id)
{
    Player& player = ThePlayer();
    player.OpenBench(id);
    int last = StepsOf(id) - 1;
    for (int n = 2; n <= last; ++n)
        player.Show(n);
    int step = last;
    for (auto _ : state) {
        step = step >= last ? 1 : step + 1;
        player.Show(step);
    }
    player.CloseBench();
}

void FullRepaint(benchmark::State& state)
{
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth, kScreenHeight);
    cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenWidth, kScreenHeight);
    for (auto _ : state)
        Repaint(window, screen);
    cairo_surface_destroy(window);
    cairo_surface_destroy(screen);
}

// The same repaint from screens the cache no longer holds, straight after each other: each iteration
// draws the next of as many screens as the long question has.
void FullRepaintFromMemory(benchmark::State& state)
{
    std::vector<cairo_surface_t*> screens = DistinctScreens(StepsOf(kLongQuestion));
    cairo_surface_t* window = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenWidth, kScreenHeight);
    size_t next = 0;
    for (auto _ : state)
        Repaint(window, screens[next++ % screens.size()]);
    cairo_surface_destroy(window);
    for (cairo_surface_t* screen : screens)
        cairo_surface_destroy(screen);
}

// The demonstration at zero delay: its waits (the click ring's stages, the pause at its end) take no
// time; what is left is the replay's own work and the user-interface thread's. Each iteration opens the
// question (untimed) and plays its demonstration to the end; the time is given per step switched.
class ZeroDelayClock : public CDemoClock {
public:
    void Sleep(DWORD) override { }
};

void DemonstrationAtZeroDelay(benchmark::State& state, int id)
{
    Player& player = ThePlayer();
    ZeroDelayClock clock;
    SetDemoClock(&clock);
    double busy = 0;
    double queued = 0;
    for (auto _ : state) {
        player.OpenBench(id, true);
        Clock::time_point start = Clock::now();
        double busyBefore = ThreadSeconds();
        double queuedBefore = ThreadQueuedSeconds();
        if (!player.PlayDemonstration())
            state.SkipWithError("the demonstration did not start");
        state.SetIterationTime(Seconds(Clock::now() - start) / (StepsOf(id) - 1));
        busy += ThreadSeconds() - busyBefore;
        queued += ThreadQueuedSeconds() - queuedBefore;
        EndDemoReplays();
        player.CloseBench();
    }
    SetDemoClock(nullptr);
    // Of a step's time, what the user-interface thread spent working, and waiting for a processor; the
    // rest it waited for the replay thread or for a screen being decoded.
    double steps = double(state.iterations()) * (StepsOf(id) - 1);
    state.counters["ui_ms"] = busy * 1e3 / steps;
    state.counters["queued_ms"] = queued * 1e3 / steps;
}

// The catalogue: questions with realistic task texts over twelve chapters, and papers of 40 items each.

std::string CatalogueText(int questions, int papers)
{
    constexpr int kChapters = 12;
    std::string text = "<type:km><id:1><name:中文Windows XP操作系统><version:20150402>\n";
    for (int zj = 1; zj <= kChapters; ++zj)
        text
            += "<type:zj><kmid:1><zjid:" + std::to_string(zj) + "><name:第" + std::to_string(zj) + "章 文件和文件夹>\n";
    for (int i = 0; i < questions; ++i)
        text += "<type:tm><tmid:" + std::to_string(1001 + i) + "><leix:0><kmid:1><zjid:"
            + std::to_string(1 + i * kChapters / questions) + "><zsdid:" + std::to_string(1 + i % 6)
            + "><diff:2><disabled:1><jifen:1><zsddesc:使用资源管理器管理文件夹><tmdesc:"
              "请在“我的电脑”中打开D盘，在其中新建一个名为“练习”的文件夹，再将它重命名为“作业”，最后把它移动到桌面上。>"
              "\n";
    for (int paper = 1; paper <= papers; ++paper)
        for (int item = 1; item <= 40; ++item)
            text += "<type:test><kmid:1><testid:" + std::to_string(paper) + "><tmindex:" + std::to_string(item)
                + "><tmid:" + std::to_string(1001 + (paper * 37 + item * 13) % questions) + ">\n";
    return text;
}

struct Catalogue {
    TempFolder folder;
    std::string enciphered;
    int questions;
};

Catalogue& TheCatalogue(int questions, int papers)
{
    static std::map<int, Catalogue> made;
    auto [it, fresh] = made.try_emplace(questions);
    if (fresh) {
        it->second.questions = questions;
        it->second.enciphered = mkcourse::EncipherText(CatalogueText(questions, papers));
        mkcourse::WriteFileBytes(it->second.folder / "db/main.dll", it->second.enciphered);
    }
    return it->second;
}

void CatalogueDecipher(benchmark::State& state, int questions, int papers)
{
    Catalogue& catalogue = TheCatalogue(questions, papers);
    for (auto _ : state)
        benchmark::DoNotOptimize(DecryptData(catalogue.enciphered));
}

// The processor's own AES instructions deciphering the same bytes into a buffer of their size: the floor
// of any decipher.
using Block = __m128i;

[[gnu::target("aes,sse2")]] Block ExpandStep(Block key, Block assist)
{
    assist = _mm_shuffle_epi32(assist, 0xFF);
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    key = _mm_xor_si128(key, _mm_slli_si128(key, 4));
    return _mm_xor_si128(key, assist);
}

struct RoundKeys {
    Block key[11];
};

// The decryption round keys of AES-128, last round first.
[[gnu::target("aes,sse2")]] RoundKeys DecryptionKeys(const char key[16])
{
    Block enc[11];
    enc[0] = _mm_loadu_si128(reinterpret_cast<const Block*>(key));
#define STUDIO_EXPAND(i, rcon) enc[i] = ExpandStep(enc[i - 1], _mm_aeskeygenassist_si128(enc[i - 1], rcon))
    STUDIO_EXPAND(1, 0x01);
    STUDIO_EXPAND(2, 0x02);
    STUDIO_EXPAND(3, 0x04);
    STUDIO_EXPAND(4, 0x08);
    STUDIO_EXPAND(5, 0x10);
    STUDIO_EXPAND(6, 0x20);
    STUDIO_EXPAND(7, 0x40);
    STUDIO_EXPAND(8, 0x80);
    STUDIO_EXPAND(9, 0x1B);
    STUDIO_EXPAND(10, 0x36);
#undef STUDIO_EXPAND
    RoundKeys dec;
    dec.key[0] = enc[10];
    for (int i = 1; i < 10; ++i)
        dec.key[i] = _mm_aesimc_si128(enc[10 - i]);
    dec.key[10] = enc[0];
    return dec;
}

// Eight blocks at a time, so that the instructions of independent blocks overlap, then the rest singly.
[[gnu::target("aes,sse2")]] void HardwareDecipher(const RoundKeys& keys, const std::string& in, std::string& out)
{
    constexpr size_t kLanes = 8;
    const auto* from = reinterpret_cast<const Block*>(in.data());
    auto* to = reinterpret_cast<Block*>(out.data());
    size_t blocks = in.size() / 16;
    size_t at = 0;
    for (; at + kLanes <= blocks; at += kLanes) {
        Block b[kLanes];
        for (size_t i = 0; i < kLanes; ++i)
            b[i] = _mm_xor_si128(_mm_loadu_si128(from + at + i), keys.key[0]);
        for (int r = 1; r < 10; ++r) {
            for (size_t i = 0; i < kLanes; ++i)
                b[i] = _mm_aesdec_si128(b[i], keys.key[r]);
        }
        for (size_t i = 0; i < kLanes; ++i)
            _mm_storeu_si128(to + at + i, _mm_aesdeclast_si128(b[i], keys.key[10]));
    }
    for (; at < blocks; ++at) {
        Block b = _mm_xor_si128(_mm_loadu_si128(from + at), keys.key[0]);
        for (int r = 1; r < 10; ++r)
            b = _mm_aesdec_si128(b, keys.key[r]);
        _mm_storeu_si128(to + at, _mm_aesdeclast_si128(b, keys.key[10]));
    }
}

void CatalogueHardwareFloor(benchmark::State& state, int questions, int papers)
{
    Catalogue& catalogue = TheCatalogue(questions, papers);
    RoundKeys keys = DecryptionKeys(kDataFileKey);
    std::string plain(catalogue.enciphered.size(), '\0');
    HardwareDecipher(keys, catalogue.enciphered, plain);
    if (plain != DecryptData(catalogue.enciphered))
        state.SkipWithError("the two deciphers disagree");
    for (auto _ : state) {
        std::string out(catalogue.enciphered.size(), '\0');
        HardwareDecipher(keys, catalogue.enciphered, out);
        benchmark::DoNotOptimize(out.data());
    }
}

// The floor of any load of the catalogue: the processor's AES deciphering it, then glibc's iconv
// converting the whole deciphered text from GBK to UTF-8 in one call. Only the work: the two buffers are
// made once, large enough for any result, and kept from one run to the next.
class DecipherAndConvert {
public:
    explicit DecipherAndConvert(const std::string& enciphered)
        : m_enciphered(enciphered)
        , m_keys(DecryptionKeys(kDataFileKey))
        , m_fromGbk(iconv_open("UTF-8", "GBK"))
        , m_plain(enciphered.size(), '\0')
        , m_utf8(enciphered.size() * 3, '\0')
    {
    }
    ~DecipherAndConvert()
    {
        if (m_fromGbk != iconv_t(-1))
            iconv_close(m_fromGbk);
    }
    DecipherAndConvert(const DecipherAndConvert&) = delete;
    DecipherAndConvert& operator=(const DecipherAndConvert&) = delete;

    // The UTF-8 text; nullopt when iconv did not convert it all in its one call.
    std::optional<std::string_view> Run()
    {
        HardwareDecipher(m_keys, m_enciphered, m_plain);
        char* in = m_plain.data();
        size_t inLeft = m_plain.size();
        char* out = m_utf8.data();
        size_t outLeft = m_utf8.size();
        iconv(m_fromGbk, nullptr, nullptr, nullptr, nullptr);
        if (iconv(m_fromGbk, &in, &inLeft, &out, &outLeft) == size_t(-1))
            return std::nullopt;
        return std::string_view(m_utf8.data(), size_t(out - m_utf8.data()));
    }

private:
    const std::string& m_enciphered;
    RoundKeys m_keys;
    iconv_t m_fromGbk;
    std::string m_plain;
    std::string m_utf8;
};

// The rows that load or convert again and again, each after the memory of the one before was freed: glibc
// would give that memory back to the system each time and take it again in the next run, a page fault
// every 4 KB, which the program, loading its catalogue once, pays once (and the floors, whose buffers are
// kept, never). So freed memory stays with the process while such a row runs.
class FreedMemoryKept {
public:
    FreedMemoryKept()
    {
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
    }
    ~FreedMemoryKept()
    {
        mallopt(M_TRIM_THRESHOLD, 128 << 10); // glibc's defaults
        mallopt(M_MMAP_THRESHOLD, 128 << 10);
        malloc_trim(0);
    }
    FreedMemoryKept(const FreedMemoryKept&) = delete;
    FreedMemoryKept& operator=(const FreedMemoryKept&) = delete;
};

// The catalogue's deciphered text converted to UTF-8 by the program's decoder, and by glibc's iconv in one
// call into a buffer kept from one run to the next: the decoder must beat the converter it stands in for.
void CatalogueConversion(benchmark::State& state, int questions, int papers)
{
    const std::string gbk = DecryptData(TheCatalogue(questions, papers).enciphered);
    FreedMemoryKept kept;
    for (auto _ : state)
        benchmark::DoNotOptimize(GbkToUtf8Lossy(gbk));
}

void CatalogueIconv(benchmark::State& state, int questions, int papers)
{
    std::string gbk = DecryptData(TheCatalogue(questions, papers).enciphered);
    std::string utf8(gbk.size() * 3, '\0');
    iconv_t fromGbk = iconv_open("UTF-8", "GBK");
    for (auto _ : state) {
        char* in = gbk.data();
        size_t inLeft = gbk.size();
        char* out = utf8.data();
        size_t outLeft = utf8.size();
        iconv(fromGbk, nullptr, nullptr, nullptr, nullptr);
        if (iconv(fromGbk, &in, &inLeft, &out, &outLeft) == size_t(-1))
            state.SkipWithError("iconv did not convert the text in one call");
        benchmark::DoNotOptimize(out);
    }
    iconv_close(fromGbk);
}

// The load, with its floor taken beside each one (the floor_ms counter), so that both meet the same load
// of the machine.
void CatalogueOurs(benchmark::State& state, int count, int papers)
{
    Catalogue& catalogue = TheCatalogue(count, papers);
    DecipherAndConvert floorWork(catalogue.enciphered);
    std::optional<std::string_view> converted = floorWork.Run();
    if (!converted || *converted != GbkToUtf8Lossy(DecryptData(catalogue.enciphered))) {
        state.SkipWithError("the floor's conversion differs from the program's");
        return;
    }
    // The player's own records stay aside while catalogues come and go.
    CString saved = g_appPath;
    std::vector<CTM*> questions = std::exchange(g_tmList, {});
    std::vector<CKM*> subjects = std::exchange(g_kmList, {});
    CKM* subject = std::exchange(g_pCurKM, nullptr);
    g_appPath = catalogue.folder.path().c_str();
    std::optional<FreedMemoryKept> kept(std::in_place);
    double floor = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(floorWork.Run());
        floor += Seconds(Clock::now() - start);
        state.ResumeTiming();
        Globals::LoadKMFromXML();
        state.PauseTiming();
        if (g_tmList.size() != size_t(count))
            state.SkipWithError("the catalogue did not load");
        FreeCourseRecords();
        state.ResumeTiming();
    }
    state.counters["floor_ms"] = floor * 1e3 / double(state.iterations());
    kept.reset();
    g_appPath = saved;
    g_tmList = std::move(questions);
    g_kmList = std::move(subjects);
    g_pCurKM = subject;
}

// The table: each row names its two benchmarks and its goal.

struct Row {
    std::string what;
    std::string ours;
    // Another benchmark's time; or "=counter", a floor the row's own benchmark took beside it; or "" for a
    // ratio the benchmark reports itself, or for a goal in ms.
    std::string floor;
    double goal;
    bool goalInMs { false };
};

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        { "open a 10-step question (after earlier opens)", "Open/10", "PixbufDecodes/10", 1.3 },
        { "open a 40-step question (after earlier opens)", "Open/40", "PixbufDecodes/40", 1.3 },
        { "open a 10-step question and decode every screen", "OpenAndDecode/10", "PixbufDecodes/10", 1.1 },
        { "open a 40-step question and decode every screen", "OpenAndDecode/40", "PixbufDecodes/40", 1.2 },
        { "the same, first question of a process", "FirstOpen/10", "FirstPixbufDecodes/10", 1.3 },
        { "next step, first show (10 steps)", "NextStepFirstShow/10", "=floor_ms", 1.3 },
        { "next step, first show (40 steps)", "NextStepFirstShow/40", "=floor_ms", 1.3 },
        { "next step, a step shown before", "NextStepShownBefore/10", "FullRepaint", 1.3 },
        { "a click leading on, a new method (10 steps)", "HotSpotClick/10", "=floor_ms", 1.3 },
        { "a click leading on, a new method (40 steps)", "HotSpotClick/40", "=floor_ms", 1.3 },
        { "  first show (40) beside a repaint from the cache", "NextStepFirstShow/40", "FullRepaint", 1.3 },
        { "  first show (40) beside a repaint from memory", "NextStepFirstShow/40", "FullRepaintFromMemory", 1.3 },
        { "resident memory, 10 steps all shown", "Memory/10", "", 1.2 },
        { "resident memory, 40 steps after earlier questions", "Memory/40", "", 1.2 },
        { "catalogue of 643 questions and 10 papers", "Catalogue/643", "=floor_ms", 1.5 },
        { "catalogue of 6,430 questions and 100 papers", "Catalogue/6430", "=floor_ms", 1.5 },
        { "  its conversion (643) beside glibc's iconv", "Conversion/643", "Iconv/643", 1.0 },
        { "  its conversion (6,430) beside glibc's iconv", "Conversion/6430", "Iconv/6430", 1.0 },
        { "  its decipher (643) beside the processor's AES", "Decipher/643", "HardwareDecipher/643", 1.5 },
        { "  its decipher (6,430) beside the processor's AES", "Decipher/6430", "HardwareDecipher/6430", 1.5 },
        { "demonstration at zero delay, a step (10 steps)", "DemoAtZeroDelay/10", "", 2, true },
    };
    return rows;
}

// Notes the median (or the only) time and the ratio counter of every benchmark, then prints the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            if (median || !m_times.count(name)) {
                m_times[name] = run.GetAdjustedRealTime(); // in the unit of every row, ms
                for (const auto& [counter, value] : run.counters)
                    m_counters[name][counter] = value.value;
            }
        }
    }

    void PrintTable() const
    {
        std::printf("\n%-52s %12s %12s %8s %6s\n", "what", "ours ms", "floor ms", "ratio", "goal");
        for (const Row& row : Rows()) {
            auto ours = m_times.find(row.ours);
            if (ours == m_times.end())
                continue;
            if (row.goalInMs) {
                std::printf("%-52s %12.3f %12s %8s %4.0fms\n", row.what.c_str(), ours->second, "", "", row.goal);
                continue;
            }
            if (row.floor.empty()) {
                std::optional<double> ratio = Counter(row.ours, "ratio");
                std::printf("%-52s %12s %12s %7.2fx %5.1fx\n", row.what.c_str(), "", "", ratio.value_or(0), row.goal);
                continue;
            }
            std::optional<double> floor
                = row.floor.starts_with("=") ? Counter(row.ours, row.floor.substr(1)) : Time(row.floor);
            if (!floor)
                continue;
            std::printf("%-52s %12.3f %12.3f %7.2fx %5.1fx\n", row.what.c_str(), ours->second, *floor,
                ours->second / *floor, row.goal);
        }
    }

private:
    std::optional<double> Time(const std::string& name) const
    {
        auto found = m_times.find(name);
        return found == m_times.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<double> Counter(const std::string& name, const std::string& counter) const
    {
        auto of = m_counters.find(name);
        if (of == m_counters.end())
            return std::nullopt;
        auto found = of->second.find(counter);
        return found == of->second.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<std::string, double> m_times;
    std::map<std::string, std::map<std::string, double>> m_counters;
};

void RegisterAll()
{
    using benchmark::kMillisecond;
    for (int id : { kShortQuestion, kLongQuestion }) {
        int steps = StepsOf(id);
        std::string n = std::to_string(steps);
        benchmark::RegisterBenchmark(("Open/" + n).c_str(), OpenOurs, id)->Unit(kMillisecond);
        benchmark::RegisterBenchmark(("OpenAndDecode/" + n).c_str(), OpenAndDecodeOurs, id)->Unit(kMillisecond);
        benchmark::RegisterBenchmark(("PixbufDecodes/" + n).c_str(), OpenFloor, id)->Unit(kMillisecond);
        // A fixed number of iterations: each question opened takes the learner's think time.
        benchmark::RegisterBenchmark(("NextStepFirstShow/" + n).c_str(), NextStepFirstShow, id)
            ->Iterations(2 * 38)
            ->Unit(kMillisecond);
        benchmark::RegisterBenchmark(("HotSpotClick/" + n).c_str(), HotSpotClickLeadingOn, id)
            ->Iterations(2 * 38)
            ->Unit(kMillisecond);
    }
    benchmark::RegisterBenchmark("NextStepShownBefore/10", NextStepShownBefore, kShortQuestion)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("FullRepaint", FullRepaint)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("FullRepaintFromMemory", FullRepaintFromMemory)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("DemoAtZeroDelay/10", DemonstrationAtZeroDelay, kShortQuestion)
        ->UseManualTime()
        ->Iterations(20)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("FirstOpen/10", TimedChild, std::string("first-open"))
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("FirstPixbufDecodes/10", TimedChild, std::string("first-decode"))
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Memory/10", MemoryChild, std::string("memory-10"))->Iterations(1)->Unit(kMillisecond);
    benchmark::RegisterBenchmark("Memory/40", MemoryChild, std::string("memory-40"))->Iterations(1)->Unit(kMillisecond);
    for (auto [questions, papers] : { std::pair { 643, 10 }, std::pair { 6430, 100 } }) {
        std::string n = std::to_string(questions);
        benchmark::RegisterBenchmark(("Catalogue/" + n).c_str(), CatalogueOurs, questions, papers)->Unit(kMillisecond);
        benchmark::RegisterBenchmark(("Decipher/" + n).c_str(), CatalogueDecipher, questions, papers)
            ->Unit(kMillisecond);
        benchmark::RegisterBenchmark(("HardwareDecipher/" + n).c_str(), CatalogueHardwareFloor, questions, papers)
            ->Unit(kMillisecond);
        benchmark::RegisterBenchmark(("Conversion/" + n).c_str(), CatalogueConversion, questions, papers)
            ->Unit(kMillisecond);
        benchmark::RegisterBenchmark(("Iconv/" + n).c_str(), CatalogueIconv, questions, papers)->Unit(kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv)
{
    constexpr std::string_view kChild = "--child=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(kChild))
        return ChildMain(std::string(argv[1] + kChild.size()));
    g_self = "/proc/" + std::to_string(getpid()) + "/exe";
    benchmark::Initialize(&argc, argv);
    RegisterAll();
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
