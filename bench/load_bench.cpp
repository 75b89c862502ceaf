// Loading and sorting a season-sized pool: 4 positions, about 900 players, 26 weeks of games,
// player info and statistics, generated in a temporary folder from a fixed seed; a large pool
// of 20,000 players over 52 weeks (time and peak heap); and damaged pools that must neither
// hang nor crawl.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "data/PlayerManager.h"

namespace fs = std::filesystem;

using namespace rostrix;

namespace {

// One games, info and stats file is written per week, and BM_FullLoad fails unless the loaded week
// count equals this.
constexpr int kWeeks = 26;
constexpr int kTeams = 32;
constexpr int kLargeWeeks = 52;
// Players of each position of the large pool: 20,000 in all.
constexpr int kLargeScale = 20000 / 900;

// The singular and plural names go into settings.txt, and the plural also names the roster file
// pl-pos-<plural>.txt. The players count is for scale 1: 220 + 340 + 240 + 100 = 900.
struct PositionSpec {
    const char* singular;
    const char* plural;
    int players;
};

// The order matters: generatePool writes the picks per position 2, 3, 2 and 1 in this same order.
const PositionSpec kPositions[] = {
    {"centre", "centres", 220},
    {"winger", "wingers", 340},
    {"defenceman", "defencemen", 240},
    {"goalie", "goalies", 100},
};

// Heap in use and its peak, counted by the replaced global operator new and delete below.
std::atomic<std::size_t> heapInUse{0};
// BM_LargePoolLoad resets this to the heap in use before each load, so it only ever rises during
// that load.
std::atomic<std::size_t> heapPeak{0};

// Swallows the console lines of a load.
class NullBuffer : public std::streambuf {
protected:
    // Returning c rather than EOF, and n from xsputn, reports every character as written, so the
    // stream never enters a failed state while its output goes nowhere.
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// Each PlayerManager is given this stream, so a load's console lines cost formatting time but
// never print.
NullBuffer nullBuffer;
std::ostream nullConsole(&nullBuffer);

void writeFile(const std::string& path, const std::string& content) {
    // Binary mode writes the "\r\n" endings byte for byte. Truncation lets a damage step overwrite
    // a file that was already generated.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string line(const std::string& text) {
    return text + "\r\n";
}

// points and games are running totals: the same object persists in everyone across all weeks and
// keeps accumulating.
struct GeneratedPlayer {
    std::string name;
    int team;
    double cost;
    double points = 0;
    unsigned games = 0;
};

// The serial suffix keeps names unique, even though 16 first names times 16 last names give only
// 256 combinations.
std::string playerName(std::mt19937& random, int serial) {
    static const char* const first[] = {"Alex",    "Ben",    "Chris", "Dmitri", "Erik", "Felix",
                                        "Gabriel", "Henrik", "Igor",  "Jonas",  "Kyle", "Lars",
                                        "Mikko",   "Nico",   "Oskar", "Pavel"};
    static const char* const last[] = {
        "Anders", "Berg",      "Carlsson", "Dubois",    "Eriksen", "Fischer", "Gagnon", "Hall",
        "Ivanov", "Johansson", "Koivu",    "Lindqvist", "Morin",   "Novak",   "Olsen",  "Petrov"};
    std::uniform_int_distribution<int> pick(0, 15);
    return std::string(first[pick(random)]) + " " + last[pick(random)] + " " +
           std::to_string(serial);
}

// Writes ./data/pools.dat and the pool "Season" under the current directory: `weeks` weeks,
// each position `scale` times its usual number of players.
void generatePool(int weeks, int scale) {
    // A fixed seed means every run writes the same files, so timings stay comparable between runs.
    std::mt19937 random(20240611);
    const std::string dir = "./data/Season/";
    fs::create_directories(dir);
    // The catalogue holds a count and then one pool name per line.
    writeFile("./data/pools.dat", line("1") + line("Season"));

    std::string settings = line("#positions") + line("4") + line("#position names");
    for (const PositionSpec& position : kPositions) {
        settings += line(position.singular) + line(position.plural);
    }
    settings += line("#players per position");
    // These are the picks per position, in kPositions order: 2 centres, 3 wingers, 2 defencemen
    // and 1 goalie.
    for (const char* picks : {"2", "3", "2", "1"}) {
        settings += line(picks);
    }
    writeFile(dir + "settings.txt", settings + line("#salary cap type") + line("weekly"));

    std::string caps;
    for (int week = 0; week < weeks; ++week) {
        // The weekly cap rises by 10,000 each week, so week index 25 gets 5,250,000.
        caps += line(std::to_string(5000000 + week * 10000));
    }
    writeFile(dir + "salarycap.txt", caps);

    std::vector<std::string> teamNames;
    for (int t = 0; t < kTeams; ++t) {
        // The letter wraps after 26 teams, and the appended number keeps the names unique. For
        // example, t = 27 gives "Team B27".
        teamNames.push_back("Team " + std::string(1, static_cast<char>('A' + t % 26)) +
                            std::to_string(t));
    }

    std::uniform_real_distribution<double> costs(500000, 9000000);
    std::uniform_int_distribution<int> teams(0, kTeams - 1);
    std::vector<GeneratedPlayer> everyone;
    int serial = 0;
    for (const PositionSpec& position : kPositions) {
        std::string roster;
        for (int i = 0; i < position.players * scale; ++i) {
            // serial is incremented first, so serials start at 1 and continue across positions.
            // The cost is truncated to whole dollars by the cast to long.
            GeneratedPlayer player{playerName(random, ++serial), teams(random),
                                   static_cast<double>(static_cast<long>(costs(random)))};
            roster += line(player.name);
            everyone.push_back(player);
        }
        writeFile(dir + "pl-pos-" + position.plural + ".txt", roster);
    }

    std::uniform_int_distribution<int> gamesInWeek(2, 4);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> pointsInGame(0, 2);
    for (int number = 1; number <= weeks; ++number) {
        const std::string week = std::to_string(number);
        std::vector<int> games(kTeams);
        std::string gamesFile;
        for (int t = 0; t < kTeams; ++t) {
            games[t] = gamesInWeek(random);
            gamesFile += line(teamNames[t]) + line(std::to_string(games[t]));
        }
        writeFile(dir + "games" + week + ".txt", gamesFile);

        // Shuffling gives each week's info and stats files a different player order.
        std::shuffle(everyone.begin(), everyone.end(), random);
        std::string info;
        std::string stats;
        for (GeneratedPlayer& player : everyone) {
            // About 3 % of players change team before a week, and that week's games are then
            // counted from the new team.
            if (percent(random) < 3) {
                player.team = teams(random);
            }
            // Each of the team's games is played with 90 % probability and scores 0 to 2 points.
            // The running totals are what gets written.
            for (int g = 0; g < games[player.team]; ++g) {
                if (percent(random) < 90) {
                    ++player.games;
                    player.points += pointsInGame(random);
                }
            }
            // A few players are missing from each week's files.
            if (percent(random) >= 4) {
                info += line(player.name) + line(teamNames[player.team]) +
                        line(std::to_string(static_cast<long>(player.cost)));
            }
            // This draw is independent of the info draw, so a player can appear in one week file
            // but not the other.
            if (percent(random) >= 4) {
                // Points are truncated to a whole number. Games stay exact.
                stats += line(player.name) + line(std::to_string(static_cast<int>(player.points))) +
                         line(std::to_string(player.games));
            }
        }
        writeFile(dir + "pl-info" + week + ".txt", info);
        writeFile(dir + "pl-stats" + week + ".txt", stats);
    }
}

// Writes a damaged pool "Damaged" under the current directory: the pool of a few players with
// settings, rosters and one week of files, spoilt by `damage`.
template <class Damage>
void generateDamagedPool(const std::string& catalogueName, Damage damage) {
    // The folder is always "Damaged", while the name written to pools.dat comes from the caller
    // and can differ.
    const std::string dir = "./data/Damaged/";
    fs::create_directories(dir);
    writeFile("./data/pools.dat", line("1") + line(catalogueName));
    // There is one position with two picks and cap type none. No salarycap.txt is written.
    writeFile(dir + "settings.txt", line("#positions") + line("1") + line("#position names") +
                                        line("centre") + line("centres") +
                                        line("#players per position") + line("2") +
                                        line("#salary cap type") + line("none"));
    // Three players are on the roster, but only Ann appears in the week files.
    writeFile(dir + "pl-pos-centres.txt", line("Ann") + line("Bo") + line("Cy"));
    writeFile(dir + "games1.txt", line("Bos") + line("3"));
    writeFile(dir + "pl-info1.txt", line("Ann") + line("Bos") + line("500000"));
    writeFile(dir + "pl-stats1.txt", line("Ann") + line("3") + line("2"));
    // The damage step runs last, so it can overwrite any of the files above.
    damage(dir);
}

// The pools of the run, each in its own folder under a temporary directory, since the store
// reads ./data/ of the working directory.
class GeneratedPoolDirectory {
public:
    // The starting directory is saved so that the constructor and destructor can both return to
    // it.
    GeneratedPoolDirectory() : previous(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "rostrix-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern becomes the created folder's path.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "cannot create a temporary folder\n";
            std::exit(1);
        }
        directory = pattern;
        // Each generator writes relative ./data paths, so inFolder makes the pool's folder the
        // working directory first.
        inFolder("season", [] { generatePool(kWeeks, 1); });
        inFolder("large", [] { generatePool(kLargeWeeks, kLargeScale); });
        // A pool name holding a NUL: the paths ended at the pool folder itself.
        inFolder("nul", [] {
            // The length constructor keeps all 9 characters, including the embedded NUL and the
            // "x". A plain literal would stop at the NUL.
            generateDamagedPool(std::string("Damaged\0x", 9), [](const std::string&) {});
        });
        // settings.txt holding nothing but a huge count.
        inFolder("count", [] {
            generateDamagedPool("Damaged", [](const std::string& dir) {
                // The whole file becomes the bare count, with no headers and no line ending.
                writeFile(dir + "settings.txt", "100000");
            });
        });
        // A roster line of a mebibyte of blanks and tabs before a name.
        inFolder("blanks", [] {
            generateDamagedPool("Damaged", [](const std::string& dir) {
                std::string blanks;
                // This makes 1 << 20 = 1,048,576 characters, alternating space and tab.
                for (int i = 0; i < (1 << 20); ++i) {
                    blanks += (i % 2 == 0) ? ' ' : '\t';
                }
                writeFile(dir + "pl-pos-centres.txt", line("Ann") + line(blanks + "Bo"));
            });
        });
        // The working directory is restored, so nothing outside a benchmark depends on the last
        // folder generated.
        fs::current_path(previous);
    }
    ~GeneratedPoolDirectory() {
        fs::current_path(previous);
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(directory, ec);
    }
    // A copy's destructor would remove the same temporary tree a second time.
    GeneratedPoolDirectory(const GeneratedPoolDirectory&) = delete;
    GeneratedPoolDirectory& operator=(const GeneratedPoolDirectory&) = delete;

    // Makes the folder of pool `name` the working directory.
    void enter(const std::string& name) const { fs::current_path(directory / name); }

private:
    template <class Generate>
    void inFolder(const std::string& name, Generate generate) {
        fs::create_directories(directory / name);
        fs::current_path(directory / name);
        generate();
    }

    fs::path previous;
    fs::path directory;
};

// main sets this before any benchmark runs, and every benchmark dereferences it.
const GeneratedPoolDirectory* pools = nullptr;

void loadPool(PlayerManager& manager) {
    // This asks for pool 0, the only pool pools.dat lists, and then loads it.
    manager.loadPoolSeasonInfo(0);
    manager.loadChosenPool();
}

std::size_t playerCount(const PlayerManager& manager) {
    std::size_t count = 0;
    // Sums the size of each position's roster. Every generated player is listed at exactly one
    // position.
    for (const auto& roster : manager.positionPlayers) {
        count += roster.size();
    }
    return count;
}

void BM_FullLoad(benchmark::State& state) {
    pools->enter("season");
    std::size_t players = 0;
    unsigned weeks = 0;
    for (auto _ : state) {
        // A fresh manager in every iteration means each timed load reads the files from disk
        // again. The counters keep the last iteration's figures.
        PlayerManager manager(nullConsole);
        loadPool(manager);
        players = playerCount(manager);
        weeks = manager.getWeekCount();
        benchmark::DoNotOptimize(manager.positionPlayers.data());
    }
    state.counters["players"] = static_cast<double>(players);
    state.counters["weeks"] = weeks;
    if (players == 0 || weeks != kWeeks) {
        state.SkipWithError("the generated pool did not load");
    }
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMillisecond);

// 20,000 players over 52 weeks: the time from Load to a filled store, and the peak heap.
void BM_LargePoolLoad(benchmark::State& state) {
    pools->enter("large");
    std::size_t players = 0;
    unsigned weeks = 0;
    std::size_t peak = 0;
    for (auto _ : state) {
        const std::size_t before = heapInUse.load();
        // Resetting the peak to the current heap makes peak minus before measure only this load.
        // Temporaries freed during the load still count.
        heapPeak = before;
        {
            PlayerManager manager(nullConsole);
            loadPool(manager);
            players = playerCount(manager);
            weeks = manager.getWeekCount();
            benchmark::DoNotOptimize(manager.positionPlayers.data());
        }
        // The manager's scope has closed, so its memory is released, but heapPeak keeps the
        // highest point reached.
        peak = std::max(peak, heapPeak.load() - before);
    }
    state.counters["players"] = static_cast<double>(players);
    state.counters["weeks"] = weeks;
    state.counters["peak_heap_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    // The large pool has 22 × 900 = 19,800 players, so anything under 19,000 means the load fell
    // short.
    if (players < 19000 || weeks != kLargeWeeks) {
        state.SkipWithError("the large pool did not load");
    }
}
BENCHMARK(BM_LargePoolLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// Damaged pools: each must load (and end) in well under a second.
void damagedLoad(benchmark::State& state, const char* folder) {
    pools->enter(folder);
    for (auto _ : state) {
        PlayerManager manager(nullConsole);
        // The load is attempted only when the catalogue yields a pool. Nothing checks the loaded
        // contents; the timing alone shows whether the load hangs or crawls.
        if (manager.getPoolCount() > 0) {
            loadPool(manager);
        }
        benchmark::DoNotOptimize(manager.positionPlayers.data());
    }
}

void BM_DamagedNulInPoolName(benchmark::State& state) {
    damagedLoad(state, "nul");
}
BENCHMARK(BM_DamagedNulInPoolName)->Unit(benchmark::kMillisecond);

void BM_DamagedHugeSettingsCount(benchmark::State& state) {
    damagedLoad(state, "count");
}
BENCHMARK(BM_DamagedHugeSettingsCount)->Unit(benchmark::kMillisecond);

void BM_DamagedBlankRosterLine(benchmark::State& state) {
    damagedLoad(state, "blanks");
}
BENCHMARK(BM_DamagedBlankRosterLine)->Unit(benchmark::kMillisecond);

// Sorts a freshly loaded (roster-ordered) copy each iteration; the copy is not timed.
template <class SortCall>
void sortBenchmark(benchmark::State& state, SortCall sortCall) {
    pools->enter("season");
    // The pool is loaded once, outside the timed loop. Each iteration sorts a copy, so
    // PlayerManager must be copyable.
    PlayerManager loaded = [] {
        PlayerManager manager(nullConsole);
        loadPool(manager);
        return manager;
    }();
    for (auto _ : state) {
        // The copy is made with the timer paused, so only the sort itself is measured.
        state.PauseTiming();
        PlayerManager manager = loaded;
        state.ResumeTiming();
        sortCall(manager);
        benchmark::DoNotOptimize(manager.positionPlayers.data());
    }
    state.counters["players"] = static_cast<double>(playerCount(loaded));
}

void BM_SortByWeightedRating(benchmark::State& state) {
    WeekWeights weights(kWeeks);
    for (int week = 0; week < kWeeks; ++week) {
        // Weights cycle from 1 to 5. For example, week 0 gets 1, week 4 gets 5 and week 5 gets 1
        // again.
        weights[week] = 1 + week % 5;
    }
    sortBenchmark(
        state, [&](PlayerManager& manager) { manager.sortByWeightedRating(kWeeks - 1, weights); });
}
BENCHMARK(BM_SortByWeightedRating)->Unit(benchmark::kMillisecond);

void BM_SortByName(benchmark::State& state) {
    sortBenchmark(state, [](PlayerManager& manager) { manager.sortByName(); });
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Unknown arguments exit here, before any files are generated.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The temporary tree is built once for all benchmarks. It is removed when generated is
    // destroyed at the end of main.
    GeneratedPoolDirectory generated;
    pools = &generated;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Counting allocation functions for the peak heap of a load.
namespace {

void* countedAllocation(std::size_t size) {
    // A zero-byte request still gets a distinct block, because operator new must not return null.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    // The usable size counts the block malloc really gave, which can exceed the request. Release
    // subtracts the same measure, so heapInUse returns to its starting value.
    const std::size_t now = heapInUse += malloc_usable_size(memory);
    std::size_t peak = heapPeak.load();
    // On failure, compare_exchange_weak reloads peak. The loop ends once the stored peak is at
    // least now.
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return memory;
}

void countedRelease(void* memory) {
    // Deleting a null pointer must do nothing, so it is neither measured nor freed.
    if (memory != nullptr) {
        heapInUse -= malloc_usable_size(memory);
        std::free(memory);
    }
}

}  // namespace

// Replacing the global operators routes every plain new and delete in the program, library code
// included, through the counters.
void* operator new(std::size_t size) {
    return countedAllocation(size);
}
void* operator new[](std::size_t size) {
    return countedAllocation(size);
}
void operator delete(void* memory) noexcept {
    countedRelease(memory);
}
void operator delete[](void* memory) noexcept {
    countedRelease(memory);
}
// The sized forms ignore the size and measure the block itself, matching how the allocation was
// counted.
void operator delete(void* memory, std::size_t) noexcept {
    countedRelease(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    countedRelease(memory);
}
