// The best-team search on generated pools of realistic figures: the fast engine timed by
// Google Benchmark, then one run of the plain engine against the fast one (median of five
// runs) on the same instance, whose results must be identical, the large instances in random
// and rating order, and the searches at scale, each in a process of its own so that its peak
// memory is its own: "scale <name> <teams> <seconds> <peak MiB>". The last line is
// "speedup <plain seconds / fast seconds>".
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <numeric>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "search/engine/SearchEngines.h"

using namespace rostrix;

namespace {

struct Shape {
    unsigned picks;
    unsigned candidates;
};

// How a generated pool's costs are drawn.
enum class Costs {
    Realistic,  // multiples of 25000 from 400000 to 4000000
    Demo,       // multiples of 25000 from 475000 to 9800000, as in the demo pool
    Dollars,    // whole dollars from 475000 to 9800000, no common step
    Cents,      // dollars and cents from 475000 to 9800000
    OddDollar,  // as Demo, but one player's cost off the steps by a dollar
    Outlier,    // as Demo, but one player's cost typed as 1e16
    CapHits,    // 750000 to 13000000 as league cap hits: two in three in steps of 2500, the
                // rest odd dollars
    TenOdd,     // as Demo, but ten players' costs odd dollars off the steps
};

double drawCost(std::mt19937_64& rng, Costs kind) {
    switch (kind) {
        case Costs::Realistic:
            return 25000.0 * std::uniform_int_distribution<int>(16, 160)(rng);
        case Costs::Demo:
            return 25000.0 * std::uniform_int_distribution<int>(19, 392)(rng);
        case Costs::Dollars:
            return std::uniform_int_distribution<int>(475000, 9800000)(rng);
        case Costs::OddDollar:
        case Costs::Outlier:
            return 25000.0 * std::uniform_int_distribution<int>(19, 392)(rng);
        case Costs::Cents:
            return std::uniform_int_distribution<long>(47500000, 980000000)(rng) / 100.0;
        case Costs::CapHits:
            if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) {
                return std::uniform_int_distribution<int>(750000, 13000000)(rng);
            }
            return 2500.0 * std::uniform_int_distribution<int>(300, 5200)(rng);
        case Costs::TenOdd:
            return 25000.0 * std::uniform_int_distribution<int>(19, 392)(rng);
    }
    return 0;
}

// How a generated pool's points are drawn.
enum class Points {
    Projected,    // a projection of points per game, loosely growing with the cost, times 2 to 4
    AllEqual,     // every player the same figures: every team ties
    ThreeValues,  // 0.9, 1.8 or 2.7
    FollowCost,   // the cost in millions plus up to 0.01: the dearest teams score best
};

SearchProblem generatePool(const std::vector<Shape>& shapes, double validShare, unsigned seed,
                           Costs kind = Costs::Realistic, Points pointKind = Points::Projected) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> form(0.0, 0.55);
    std::uniform_int_distribution<int> games(2, 4);
    SearchProblem problem;
    for (const Shape& shape : shapes) {
        problem.picks.push_back(shape.picks);
        std::vector<double> costs;
        std::vector<double> points;
        for (unsigned i = 0; i < shape.candidates; ++i) {
            const double cost = drawCost(rng, kind);
            const double perGame = 0.15 + std::min(cost, 4e6) / 4e6 * 0.8 + form(rng);
            const double projected = std::round(perGame * 1000) / 1000 * games(rng);
            costs.push_back(cost);
            switch (pointKind) {
                case Points::Projected:
                    points.push_back(projected);
                    break;
                case Points::AllEqual:
                    points.push_back(2.7);
                    break;
                case Points::ThreeValues:
                    points.push_back(0.9 * std::uniform_int_distribution<int>(1, 3)(rng));
                    break;
                case Points::FollowCost:
                    points.push_back(cost / 1e6 +
                                     std::uniform_real_distribution<double>(0, 0.01)(rng));
                    break;
            }
        }
        problem.costs.push_back(costs);
        problem.points.push_back(points);
    }
    if (kind == Costs::OddDollar) {
        problem.costs[0][0] += 1;
    }
    if (kind == Costs::Outlier) {
        problem.costs[1][7] = 1e16;
    }
    if (kind == Costs::TenOdd) {
        // Spread over the positions as the candidates are: 3, 4, 2 and 1.
        std::uniform_int_distribution<int> dollars(1, 24999);
        const std::size_t perPosition[] = {3, 4, 2, 1};
        for (std::size_t p = 0; p < problem.costs.size() && p < 4; ++p) {
            for (std::size_t i = 0; i < perPosition[p] && i < problem.costs[p].size(); ++i) {
                problem.costs[p][5 * i + 1] += dollars(rng);
            }
        }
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

// A stream that formats everything written to it and throws it away.
class DiscardingBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

constexpr int kScaleTimeLimitSeconds = 60;

struct ScaleCase {
    const char* name;
    std::vector<Shape> shapes;
    Costs costs;
    Points points = Points::Projected;
    // 30 % of the first position's players also listed at the second, and 30 % of the
    // second's at the first, as centres who also play wing.
    bool dualListed = false;
    int timeLimitSeconds = kScaleTimeLimitSeconds;
};

// Lists every tenth-in-three player of one position at the other too, as the same person
// with the same figures; the cap stays.
void listSomeAtBoth(SearchProblem& problem) {
    problem.people.assign(problem.picks.size(), {});
    std::uint32_t next = 0;
    for (std::size_t p = 0; p < problem.picks.size(); ++p) {
        for (std::size_t i = 0; i < problem.costs[p].size(); ++i) {
            problem.people[p].push_back(next++);
        }
    }
    const SearchProblem single = problem;
    for (const auto& [from, to] : {std::pair<std::size_t, std::size_t>{0, 1}, {1, 0}}) {
        for (std::size_t i = 0; i < single.costs[from].size(); ++i) {
            if (i % 10 < 3) {
                problem.costs[to].push_back(single.costs[from][i]);
                problem.points[to].push_back(single.points[from][i]);
                problem.people[to].push_back(single.people[from][i]);
            }
        }
    }
}

const ScaleCase kScaleCases[] = {
    {"demo-all", {{2, 40}, {4, 56}, {3, 44}, {1, 30}}, Costs::Demo},
    {"season-all", {{2, 250}, {4, 350}, {3, 250}, {1, 50}}, Costs::Demo},
    {"season-all-dollars", {{2, 250}, {4, 350}, {3, 250}, {1, 50}}, Costs::Dollars},
    {"fraction-1e13", {{2, 33}, {4, 47}, {3, 33}, {1, 21}}, Costs::Cents},
    {"dollars-1e13", {{2, 33}, {4, 47}, {3, 33}, {1, 21}}, Costs::Dollars},
    {"season-all-one-odd-dollar", {{2, 250}, {4, 350}, {3, 250}, {1, 50}}, Costs::OddDollar},
    {"outlier-cost", {{2, 250}, {4, 350}, {3, 250}, {1, 50}}, Costs::Outlier},
    {"ties-all-equal", {{2, 40}, {4, 56}, {3, 44}, {1, 30}}, Costs::Demo, Points::AllEqual},
    {"ties-three-values", {{2, 40}, {4, 56}, {3, 44}, {1, 30}}, Costs::Demo, Points::ThreeValues},
    {"season-dual", {{2, 250}, {4, 350}, {3, 250}, {1, 50}}, Costs::Demo, Points::Projected, true},
    // Every way of taking people from the classes counted at once by frequencies.
    {"season-dual-dollars",
     {{2, 250}, {4, 350}, {3, 250}, {1, 50}},
     Costs::Dollars,
     Points::Projected,
     true,
     120},
    {"season-real-cap-hits",
     {{2, 250}, {4, 350}, {3, 250}, {1, 50}},
     Costs::CapHits,
     Points::Projected,
     false,
     300},
    {"season-ten-odd-dollars", {{2, 250}, {4, 350}, {3, 250}, {1, 50}}, Costs::TenOdd},
    {"season-cost-following",
     {{2, 250}, {4, 350}, {3, 250}, {1, 50}},
     Costs::Dollars,
     Points::FollowCost,
     false,
     300},
    // 1.0e14 teams in cents: the kept teams at once, the count a few minutes.
    {"cents-1e14",
     {{2, 42}, {4, 58}, {3, 42}, {1, 24}},
     Costs::Cents,
     Points::Projected,
     false,
     600},
};

const ScaleCase* findScaleCase(const char* name) {
    for (const ScaleCase& scale : kScaleCases) {
        if (std::strcmp(scale.name, name) == 0) {
            return &scale;
        }
    }
    std::printf("unknown scale case %s\n", name);
    return nullptr;
}

// A scale case's pool; the cap lets about one team in thirty through, as a real weekly cap
// does.
SearchProblem scaleProblem(const ScaleCase& scale) {
    SearchProblem problem = generatePool(scale.shapes, 0.03, 5, scale.costs, scale.points);
    if (scale.dualListed) {
        listSomeAtBoth(problem);
    }
    return problem;
}

// One search at scale, progress lines formatted into a discarding stream.
int runScaleCase(const char* name, int timeLimitSeconds = 0) {
    const ScaleCase* found = findScaleCase(name);
    if (found == nullptr) {
        return 1;
    }
    const ScaleCase& scale = *found;
    const SearchProblem problem = scaleProblem(scale);
    DiscardingBuffer discard;
    std::ostream out(&discard);
    // A search that cannot finish in reasonable time is stopped and reported as such.
    CancelFlag giveUp;
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> guard(lock);
        if (!finished.wait_for(guard,
                               std::chrono::seconds(timeLimitSeconds > 0 ? timeLimitSeconds
                                                                         : scale.timeLimitSeconds),
                               [&] { return done; })) {
            giveUp.request();
        }
    });
    const auto start = std::chrono::steady_clock::now();
    double keptSeconds = -1;
    const SearchOutcome outcome =
        runFastSearch(problem, out, {}, &giveUp, [&](const std::vector<KeptTeam>&) {
            keptSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    {
        std::lock_guard<std::mutex> guard(lock);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuSeconds =
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (outcome.cancelled) {
        std::printf("scale %s %s unfinished-after-%.0f %.1f\n", name,
                    decimalText(countTeamsExactly(problem)).c_str(), seconds,
                    static_cast<double>(usage.ru_maxrss) / 1024);
        if (keptSeconds >= 0) {
            std::printf("  %zu kept teams known after %.3f s\n", outcome.teams.size(), keptSeconds);
        }
        return 0;
    }
    std::printf("scale %s %s %.3f %.1f\n", name, decimalText(outcome.tried).c_str(), seconds,
                static_cast<double>(usage.ru_maxrss) / 1024);
    std::printf("  %.3f s of processor time (the rest waiting for a core)\n", cpuSeconds);
    std::printf("  %s valid, %zu kept, best %.3f points\n", decimalText(outcome.valid).c_str(),
                outcome.teams.size(), outcome.teams.empty() ? 0.0 : outcome.teams[0].totalPoints);
    if (keptSeconds >= 0) {
        std::printf("  kept teams known after %.3f s\n", keptSeconds);
    }
    return 0;
}

// Prints a scale case's problem for another solver (bench/ilp_compare): the cap, the number
// of teams kept, then each position's picks and candidates as cost, points and person (-1
// when every candidate is a different person), with every digit a double holds.
int printScaleProblem(const char* name) {
    const ScaleCase* found = findScaleCase(name);
    if (found == nullptr) {
        return 1;
    }
    const SearchProblem problem = scaleProblem(*found);
    std::printf("cap %.17g\nkeep %d\n", problem.salaryCap, problem.keepCount);
    for (size_t position = 0; position < problem.picks.size(); ++position) {
        const std::vector<double>& costs = problem.costs[position];
        std::printf("position %u %zu\n", problem.picks[position], costs.size());
        for (size_t i = 0; i < costs.size(); ++i) {
            const long long person =
                problem.people.empty() ? -1 : static_cast<long long>(problem.people[position][i]);
            std::printf("%.17g %.17g %lld\n", costs[i], problem.points[position][i], person);
        }
    }
    return 0;
}

// Runs each scale case in a fresh copy of this program and passes its lines on.
void runScaleCases() {
    for (const ScaleCase& scale : kScaleCases) {
        std::fflush(stdout);
        const std::string command =
            "/proc/" + std::to_string(getpid()) + "/exe --scale=" + scale.name;
        FILE* child = popen(command.c_str(), "r");
        if (child == nullptr) {
            std::printf("scale %s could not start\n", scale.name);
            continue;
        }
        char line[512];
        while (std::fgets(line, sizeof line, child) != nullptr) {
            std::fputs(line, stdout);
        }
        pclose(child);
    }
}

bool sameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool identical(const TimedRun& a, const TimedRun& b) {
    if (a.outcome.tried != b.outcome.tried || a.outcome.valid != b.outcome.valid ||
        a.text != b.text || a.outcome.teams.size() != b.outcome.teams.size()) {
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
    // --scale=NAME [--time-limit=SECONDS]: one scale case, stopped after its own limit or
    // the one given (the kept teams' time is told even when the count is stopped).
    if ((argc == 2 || argc == 3) && std::strncmp(argv[1], "--scale=", 8) == 0) {
        int limit = 0;
        if (argc == 3 && std::sscanf(argv[2], "--time-limit=%d", &limit) != 1) {
            std::printf("usage: search_bench --scale=NAME [--time-limit=SECONDS]\n");
            return 2;
        }
        return runScaleCase(argv[1] + 8, limit);
    }
    if (argc == 2 && std::strncmp(argv[1], "--problem=", 10) == 0) {
        return printScaleProblem(argv[1] + 10);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const SearchProblem& realistic = realisticPool();
    const TimedRun fast = medianFastRun(realistic, 5);
    const TimedRun plain = timedRun(realistic, [](const SearchProblem& numbers, std::ostream& out) {
        return runPlainSearch(numbers, out);
    });
    const auto tried = static_cast<double>(plain.outcome.tried);
    std::printf("realistic: %s teams, %s valid, %zu kept\n",
                decimalText(plain.outcome.tried).c_str(), decimalText(plain.outcome.valid).c_str(),
                plain.outcome.teams.size());
    std::printf("plain %.3f s (%.3g teams/s), fast %.5f s (%.3g teams/s)\n", plain.seconds,
                tried / plain.seconds, fast.seconds, tried / fast.seconds);
    if (!identical(plain, fast)) {
        std::printf("MISMATCH: the fast engine's result differs from the plain engine's\n");
        return 1;
    }
    std::printf("results identical\n");

    for (const bool rating : {false, true}) {
        const TimedRun large = medianFastRun(largePool(rating), 3);
        std::printf(
            "large instance (%s order): %s teams, %s valid, best %.3f points, %.3g teams/s\n",
            rating ? "rating" : "random", decimalText(large.outcome.tried).c_str(),
            decimalText(large.outcome.valid).c_str(),
            large.outcome.teams.empty() ? 0.0 : large.outcome.teams[0].totalPoints,
            static_cast<double>(large.outcome.tried) / large.seconds);
        std::printf("large %s %.3f\n", rating ? "rating" : "random", large.seconds);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory %.0f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024);
    runScaleCases();
    std::printf("speedup %.0f\n", plain.seconds / fast.seconds);
    return 0;
}
