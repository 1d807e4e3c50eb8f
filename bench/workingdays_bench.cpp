// Working days by NumberOfDays (whole weeks and each year's holidays) side by side with the plain loop
// over every day that it replaced (the same exports asked day by day), for one year and for 1,000 years.
// Goals: one year within 3 us, 1,000 years within 30 us, for the library's tables and the law's alike.
#include "platform/civil.h"
#include "rules/dorvex.h"
#include "rules/lawholidays.h"

#include <benchmark/benchmark.h>

namespace
{

// Spans of `years` years that begin on 64 different days, so that neither the weekday nor the Easter
// date repeats from one iteration to the next.
struct Spans {
    double first[64];
    double last[64];
    explicit Spans(int32_t years)
    {
        for (int i = 0; i < 64; ++i) {
            first[i] = double(civil::dayNumber(2000 + 3 * i, 1 + i % 12, 1 + i % 28));
            last[i] = double(civil::dayNumber(2000 + 3 * i + years, 1 + i % 12, 1 + i % 28) - 1);
        }
    }
};

int32_t dayWalk(double first, double last, bool slovak)
{
    int32_t count = 0;
    for (double t = first; t <= last; t += 1.0) {
        const bool free = IsWeekDay(t) || (slovak ? IsSKHoliday(t) : IsCZHoliday(t)) || IsEaster(t);
        count += free ? 0 : 1;
    }
    return count;
}

void BM_NumberOfDays(benchmark::State& state)
{
    const Spans spans(int32_t(state.range(0)));
    const bool slovak = state.range(1) != 0;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberOfDays(spans.first[i], spans.last[i], 0, slovak));
        i = (i + 1) % 64;
    }
}
BENCHMARK(BM_NumberOfDays)->ArgNames({"years", "slovak"})->ArgsProduct({{1, 1000}, {0, 1}});

// The same count by the law of each year (the year-aware rule set beside the library).
void BM_LawWorkingDays(benchmark::State& state)
{
    const Spans spans(int32_t(state.range(0)));
    const auto country = state.range(1) != 0 ? holidaylaw::Country::Slovakia : holidaylaw::Country::Czechia;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(holidaylaw::workingDays(holidaylaw::RuleSet::Law, country, int32_t(spans.first[i]),
                                                         int32_t(spans.last[i])));
        i = (i + 1) % 64;
    }
}
BENCHMARK(BM_LawWorkingDays)->ArgNames({"years", "slovak"})->ArgsProduct({{1, 1000}, {0, 1}});

void BM_DayWalk(benchmark::State& state)
{
    const Spans spans(int32_t(state.range(0)));
    const bool slovak = state.range(1) != 0;
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dayWalk(spans.first[i], spans.last[i], slovak));
        i = (i + 1) % 64;
    }
}
BENCHMARK(BM_DayWalk)->ArgNames({"years", "slovak"})->ArgsProduct({{1, 1000}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace
