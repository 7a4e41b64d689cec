// What a find-the-slip problem costs to make: the slips of every step listed, those that can be
// planted kept, one drawn and written with the digits worked from it. The problems are every
// one the generator can draw, taken in turn; the draws come from a seeded engine of the standard
// library, which costs the same as the program's source. The target is under 1 ms a problem.

#include "findtheslip.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

namespace {

using PaperMethod::Problem;

std::vector<Problem> GeneratorProblems() {
    std::vector<Problem> problems;
    for (int m = 100; m <= 299; ++m)
        for (int n = 10; n <= 99; ++n)
            if (Problem{m, n}.FitsWorksheet())
                problems.push_back({m, n});
    return problems;
}

void BM_DrawAndWriteSlip(benchmark::State &state) {
    const PaperMethod::WorksheetLayout &layout =
        state.range(0) == 0 ? PaperMethod::EnglishLayout : PaperMethod::GermanLayout;
    static const std::vector<Problem> problems = GeneratorProblems();
    std::mt19937 engine(30);
    const Teaching::DrawFunction draw = [&engine](int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(engine);
    };
    std::size_t next = 0;
    for (auto _ : state) {
        const auto paper = Teaching::FindTheSlip::Draw(problems[next], layout, draw);
        benchmark::DoNotOptimize(paper);
        next = (next + 1) % problems.size();
    }
}
BENCHMARK(BM_DrawAndWriteSlip)->ArgName("german")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
