// Loading and sorting a season-sized pool: 4 positions, about 900 players, 26 weeks of games,
// player info and statistics, generated in a temporary folder from a fixed seed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "PlayerManager.h"

namespace fs = std::filesystem;

using namespace rostrix;

namespace {

constexpr int kWeeks = 26;
constexpr int kTeams = 32;

struct PositionSpec {
    const char* singular;
    const char* plural;
    int players;
};

const PositionSpec kPositions[] = {
    {"centre", "centres", 220},
    {"winger", "wingers", 340},
    {"defenceman", "defencemen", 240},
    {"goalie", "goalies", 100},
};

// Swallows the console lines of a load.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

class QuietConsole {
public:
    QuietConsole() : previous(std::cout.rdbuf(&sink)) {}
    ~QuietConsole() { std::cout.rdbuf(previous); }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;

private:
    NullBuffer sink;
    std::streambuf* previous;
};

void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

std::string line(const std::string& text) {
    return text + "\r\n";
}

struct GeneratedPlayer {
    std::string name;
    int team;
    double cost;
    double points = 0;
    unsigned games = 0;
};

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

// Writes ./data/pools.dat and the pool "Season" under the current directory.
void generatePool() {
    std::mt19937 random(20240611);
    const std::string dir = "./data/Season/";
    fs::create_directories(dir);
    writeFile("./data/pools.dat", line("1") + line("Season"));

    std::string settings = line("#positions") + line("4") + line("#position names");
    for (const PositionSpec& position : kPositions) {
        settings += line(position.singular) + line(position.plural);
    }
    settings += line("#players per position");
    for (const char* picks : {"2", "3", "2", "1"}) {
        settings += line(picks);
    }
    writeFile(dir + "settings.txt", settings + line("#salary cap type") + line("weekly"));

    std::string caps;
    for (int week = 0; week < kWeeks; ++week) {
        caps += line(std::to_string(5000000 + week * 10000));
    }
    writeFile(dir + "salarycap.txt", caps);

    std::vector<std::string> teamNames;
    for (int t = 0; t < kTeams; ++t) {
        teamNames.push_back("Team " + std::string(1, static_cast<char>('A' + t % 26)) +
                            std::to_string(t));
    }

    std::uniform_real_distribution<double> costs(500000, 9000000);
    std::uniform_int_distribution<int> teams(0, kTeams - 1);
    std::vector<GeneratedPlayer> everyone;
    int serial = 0;
    for (const PositionSpec& position : kPositions) {
        std::string roster;
        for (int i = 0; i < position.players; ++i) {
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
    for (int number = 1; number <= kWeeks; ++number) {
        const std::string week = std::to_string(number);
        std::vector<int> games(kTeams);
        std::string gamesFile;
        for (int t = 0; t < kTeams; ++t) {
            games[t] = gamesInWeek(random);
            gamesFile += line(teamNames[t]) + line(std::to_string(games[t]));
        }
        writeFile(dir + "games" + week + ".txt", gamesFile);

        std::shuffle(everyone.begin(), everyone.end(), random);
        std::string info;
        std::string stats;
        for (GeneratedPlayer& player : everyone) {
            if (percent(random) < 3) {
                player.team = teams(random);
            }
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
            if (percent(random) >= 4) {
                stats += line(player.name) + line(std::to_string(static_cast<int>(player.points))) +
                         line(std::to_string(player.games));
            }
        }
        writeFile(dir + "pl-info" + week + ".txt", info);
        writeFile(dir + "pl-stats" + week + ".txt", stats);
    }
}

// A generated pool in a temporary working directory for the whole run.
class GeneratedPoolDirectory {
public:
    GeneratedPoolDirectory() : previous(fs::current_path()) {
        std::string pattern = (fs::temp_directory_path() / "rostrix-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "cannot create a temporary folder\n";
            std::exit(1);
        }
        directory = pattern;
        fs::current_path(directory);
        generatePool();
    }
    ~GeneratedPoolDirectory() {
        fs::current_path(previous);
        std::error_code ec;
        fs::remove_all(directory, ec);
    }
    GeneratedPoolDirectory(const GeneratedPoolDirectory&) = delete;
    GeneratedPoolDirectory& operator=(const GeneratedPoolDirectory&) = delete;

private:
    fs::path previous;
    fs::path directory;
};

void loadPool(PlayerManager& manager) {
    manager.loadPoolSeasonInfo(0);
    if (manager.salaryCapType != SalaryCapType::None) {
        manager.loadSalaryCapInfo();
    }
    manager.loadTeams();
    manager.loadPlayers();
    manager.loadAllPlayerInfo();
    manager.loadAllPlayerStats();
}

std::size_t playerCount(const PlayerManager& manager) {
    std::size_t count = 0;
    for (const auto& roster : manager.positionPlayers) {
        count += roster.size();
    }
    return count;
}

void BM_FullLoad(benchmark::State& state) {
    std::size_t players = 0;
    unsigned weeks = 0;
    for (auto _ : state) {
        QuietConsole quiet;
        PlayerManager manager;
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

// Sorts a freshly loaded (roster-ordered) copy each iteration; the copy is not timed.
template <class SortCall>
void sortBenchmark(benchmark::State& state, SortCall sortCall) {
    PlayerManager loaded = [] {
        QuietConsole quiet;
        PlayerManager manager;
        loadPool(manager);
        return manager;
    }();
    for (auto _ : state) {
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
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    GeneratedPoolDirectory pool;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
