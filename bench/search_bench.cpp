// The best-team search on generated pools of realistic figures: the fast engine timed by
// Google Benchmark, then one run of the plain engine against the fast one (median of five
// runs) on the same instance, whose results must be identical, and the large instances in
// random and rating order. The last line is "speedup <plain seconds / fast seconds>".
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "SearchProblem.h"

using namespace rostrix;

namespace {

struct Shape {
    unsigned picks;
    unsigned candidates;
};

// Costs are whole amounts between 400000 and 4000000; points are a projection of points per
// game, loosely growing with the cost, times 2 to 4 games.
SearchProblem generatePool(const std::vector<Shape>& shapes, double validShare, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> costSteps(16, 160);
    std::uniform_real_distribution<double> form(0.0, 0.55);
    std::uniform_int_distribution<int> games(2, 4);
    SearchProblem problem;
    for (const Shape& shape : shapes) {
        problem.picks.push_back(shape.picks);
        std::vector<double> costs;
        std::vector<double> points;
        for (unsigned i = 0; i < shape.candidates; ++i) {
            const double cost = 25000.0 * costSteps(rng);
            const double perGame = 0.15 + cost / 4e6 * 0.8 + form(rng);
            costs.push_back(cost);
            points.push_back(std::round(perGame * 1000) / 1000 * games(rng));
        }
        problem.costs.push_back(costs);
        problem.points.push_back(points);
    }
    // The cap that a sample of random teams meets in the wanted share.
    std::vector<double> sample;
    for (int t = 0; t < 20001; ++t) {
        double cost = 0;
        for (std::size_t p = 0; p < shapes.size(); ++p) {
            std::vector<unsigned> all(shapes[p].candidates);
            std::iota(all.begin(), all.end(), 0U);
            std::shuffle(all.begin(), all.end(), rng);
            for (unsigned e = 0; e < shapes[p].picks; ++e) {
                cost += problem.costs[p][all[e]];
            }
        }
        sample.push_back(cost);
    }
    std::sort(sample.begin(), sample.end());
    problem.salaryCap = sample[static_cast<std::size_t>(validShare * (sample.size() - 1))];
    problem.keepCount = 25;
    return problem;
}

// The candidates of every position by descending points / cost^0.35, as the "*Rating*" sort
// leaves them.
SearchProblem byRating(SearchProblem problem) {
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        std::vector<std::size_t> order(problem.costs[p].size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        const auto rating = [&](std::size_t i) {
            return problem.points[p][i] / std::pow(problem.costs[p][i], 0.35);
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return rating(a) > rating(b); });
        std::vector<double> costs;
        std::vector<double> points;
        for (const std::size_t i : order) {
            costs.push_back(problem.costs[p][i]);
            points.push_back(problem.points[p][i]);
        }
        problem.costs[p] = costs;
        problem.points[p] = points;
    }
    return problem;
}

const SearchProblem& realisticPool() {
    static const SearchProblem pool = generatePool({{2, 14}, {4, 18}, {3, 14}, {1, 6}}, 0.03, 7);
    return pool;
}

const SearchProblem& largePool(bool rating) {
    static const SearchProblem random =
        generatePool({{2, 24}, {4, 28}, {3, 22}, {1, 12}}, 0.03, 11);
    static const SearchProblem rated = byRating(random);
    return rating ? rated : random;
}

struct TimedRun {
    SearchOutcome outcome;
    std::string text;
    double seconds = 0;
};

template <class Engine>
TimedRun timedRun(const SearchProblem& problem, Engine engine) {
    TimedRun run;
    std::ostringstream out;
    const auto start = std::chrono::steady_clock::now();
    run.outcome = engine(problem, out);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.text = out.str();
    return run;
}

// The run of median time among `runs` runs of the fast engine.
TimedRun medianFastRun(const SearchProblem& problem, int runs) {
    std::vector<TimedRun> all;
    for (int r = 0; r < runs; ++r) {
        all.push_back(timedRun(problem, [](const SearchProblem& numbers, std::ostream& out) {
            return runFastSearch(numbers, out);
        }));
    }
    std::sort(all.begin(), all.end(),
              [](const TimedRun& a, const TimedRun& b) { return a.seconds < b.seconds; });
    return std::move(all[all.size() / 2]);
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool identical(const TimedRun& a, const TimedRun& b) {
    if (!sameBits(a.outcome.tried, b.outcome.tried) ||
        !sameBits(a.outcome.valid, b.outcome.valid) || a.text != b.text ||
        a.outcome.teams.size() != b.outcome.teams.size()) {
        return false;
    }
    for (std::size_t t = 0; t < a.outcome.teams.size(); ++t) {
        const KeptTeam& x = a.outcome.teams[t];
        const KeptTeam& y = b.outcome.teams[t];
        if (x.selection != y.selection || !sameBits(x.totalCost, y.totalCost) ||
            !sameBits(x.totalPoints, y.totalPoints)) {
            return false;
        }
    }
    return true;
}

void BM_FastRealistic(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(runFastSearch(realisticPool(), out));
    }
}
BENCHMARK(BM_FastRealistic)->Unit(benchmark::kMillisecond);

void BM_FastLarge(benchmark::State& state) {
    const SearchProblem& pool = largePool(state.range(0) == 1);
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(runFastSearch(pool, out));
    }
}
BENCHMARK(BM_FastLarge)->Arg(0)->Arg(1)->ArgName("rating")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const SearchProblem& realistic = realisticPool();
    const TimedRun fast = medianFastRun(realistic, 5);
    const TimedRun plain = timedRun(realistic, runPlainSearch);
    std::printf("realistic: %.0f teams, %.0f valid, %zu kept\n", plain.outcome.tried,
                plain.outcome.valid, plain.outcome.teams.size());
    std::printf("plain %.3f s (%.3g teams/s), fast %.5f s (%.3g teams/s)\n", plain.seconds,
                plain.outcome.tried / plain.seconds, fast.seconds,
                fast.outcome.tried / fast.seconds);
    if (!identical(plain, fast)) {
        std::printf("MISMATCH: the fast engine's result differs from the plain engine's\n");
        return 1;
    }
    std::printf("results identical\n");

    for (const bool rating : {false, true}) {
        const TimedRun large = medianFastRun(largePool(rating), 3);
        std::printf(
            "large instance (%s order): %.0f teams, %.0f valid, best %.3f points, %.3g teams/s\n",
            rating ? "rating" : "random", large.outcome.tried, large.outcome.valid,
            large.outcome.teams.empty() ? 0.0 : large.outcome.teams[0].totalPoints,
            large.outcome.tried / large.seconds);
        std::printf("large %s %.3f\n", rating ? "rating" : "random", large.seconds);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.0f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
    std::printf("speedup %.0f\n", plain.seconds / fast.seconds);
    return 0;
}
