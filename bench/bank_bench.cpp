// Times the bank runner over the questions written as rule tables: each iteration opens a fresh harness
// and plays every question along its record, near misses and rounds included, on the headless host's
// own clock (no real waiting). items_per_second is questions per second.

#include "tests/engine/bank_runner.h"
#include "tests/engine/test_questions.h"

#include <benchmark/benchmark.h>

namespace {

class BankReplay : public enginetest::BankRunner {
public:
    using BankRunner::Run;
    void TestBody() override { }
};

void BankReplayOfTheTableQuestions(benchmark::State& state)
{
    const int questions[] = { enginetest::kMenuQuestion, enginetest::kControlQuestion };
    for (auto _ : state) {
        BankReplay runner;
        for (int id : questions) {
            std::string fault = runner.Run(id, enginetest::TestQuestionSource(id));
            if (!fault.empty())
                state.SkipWithError(fault.c_str());
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(std::size(questions)));
}
BENCHMARK(BankReplayOfTheTableQuestions)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
