// Times the bank runner over the bank as the bank test plays it, one question after the other on one screen: every
// question class built, and the engine's and the shell's table questions, each with the sample data the course builder
// generates from its rule tables (made before the timing), played as its demonstration and then as a learner (near
// misses and rounds included), on the headless host's own clock (no real waiting). items_per_second is questions per
// second.

#include "engine/question_factory.h"
#include "tests/engine/bank_runner.h"
#include "tests/engine/test_questions.h"
#include "tests/shell/shell_harness.h"
#include "tests/shell/shell_questions.h"
#include "tools/mkcourse/question_generator.h"

#include <benchmark/benchmark.h>

namespace {

class BankReplay : public enginetest::BankRunner {
public:
    BankReplay() { shelltest::LoadCourseSharePacks(folder, subject); }
    ~BankReplay() override { g_pCurKM = nullptr; }
    using BankRunner::Run;
    using BankRunner::RunDemonstration;
    void TestBody() override { }
};

struct Item {
    int id;
    QuestionMaker make;
    mkcourse::QuestionSource source;
};

std::vector<Item> Bank()
{
    std::vector<Item> items;
    for (int id : RegisteredQuestionIds())
        items.push_back({ id, nullptr, {} });
    for (int id : { enginetest::kMenuQuestion, enginetest::kControlQuestion })
        items.push_back({ id, enginetest::TestQuestionMaker(id), {} });
    items.push_back({ shelltest::kStartMenuQuestion, shelltest::MakeStartMenuQuestion, {} });
    items.push_back({ shelltest::kFolderMenuQuestion, shelltest::MakeFolderMenuQuestion, {} });
    for (Item& item : items)
        item.source = mkcourse::GeneratedQuestionSource(item.id, item.make);
    return items;
}

void BankReplayOfTheGeneratedBank(benchmark::State& state)
{
    static const std::vector<Item> items = Bank();
    BankReplay runner; // the screen, the program folder and the shared pictures, made once as by the bank test
    int faults = 0; // questions the bank test names as failing: timed all the same
    for (auto _ : state) {
        faults = 0;
        for (const Item& item : items) {
            std::string fault = runner.RunDemonstration(item.id, item.source, item.make);
            if (fault.empty())
                fault = runner.Run(item.id, item.source, item.make);
            faults += fault.empty() ? 0 : 1;
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(items.size()));
    state.counters["questions"] = double(items.size());
    state.counters["faults"] = faults;
}
BENCHMARK(BankReplayOfTheGeneratedBank)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
