// A whole pool made from the input: the parts between "\n##\n" markers become pools.dat,
// settings.txt, salarycap.txt, a roster, and the first two weeks of games, player info and
// statistics. The load must neither crash nor hang, and reading all positions at once must
// give every player what reading its position alone gives.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/PlayerManager.h"

namespace fs = std::filesystem;

namespace {

const char* const kFiles[] = {"pools.dat",       "P/settings.txt", "P/salarycap.txt",
                              "P/pl-pos-a.txt",  "P/games1.txt",   "P/pl-info1.txt",
                              "P/pl-stats1.txt", "P/pl-info2.txt", "P/pl-stats2.txt"};

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A scratch working folder for the whole run; the console is silenced.
struct Scratch {
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "rostrix-fuzz-XXXXXX").string();
        check(::mkdtemp(pattern.data()) != nullptr);
        fs::current_path(pattern);
        std::cout.setstate(std::ios::badbit);
    }
};

void writePool(const std::string& input) {
    std::error_code ignored;
    fs::remove_all("data", ignored);
    fs::create_directories("data/P");
    size_t start = 0;
    for (const char* name : kFiles) {
        const size_t marker = input.find("\n##\n", start);
        const size_t end = marker == std::string::npos ? input.size() : marker;
        std::ofstream(std::string("data/") + name, std::ios::binary)
            << input.substr(start, end - start);
        if (marker == std::string::npos) {
            break;
        }
        start = marker + 4;
    }
}

rostrix::PlayerManager loadedManager(bool together) {
    rostrix::PlayerManager manager(std::cout);
    manager.loadPoolSeasonInfo(0);
    manager.loadSalaryCapInfo();
    manager.loadTeams();
    manager.loadPlayers();
    if (together) {
        manager.loadAllPlayerInfo();
        manager.loadAllPlayerStats();
    } else {
        for (unsigned p = 0; p < manager.positionCount; ++p) {
            manager.loadPlayerInfo(p);
        }
        for (unsigned p = 0; p < manager.positionCount; ++p) {
            manager.loadPlayerStats(p);
        }
    }
    return manager;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Scratch scratch;
    if (size > 1 << 16) {
        return 0;
    }
    writePool(std::string(reinterpret_cast<const char*>(data), size));
    const rostrix::PlayerManager together = loadedManager(true);
    const rostrix::PlayerManager apart = loadedManager(false);
    check(together.positionPlayers.size() == apart.positionPlayers.size());
    for (size_t p = 0; p < together.positionPlayers.size(); ++p) {
        check(together.positionPlayers[p].size() == apart.positionPlayers[p].size());
        for (size_t i = 0; i < together.positionPlayers[p].size(); ++i) {
            const rostrix::Player& a = together.positionPlayers[p][i];
            const rostrix::Player& b = apart.positionPlayers[p][i];
            check(a.costByWeek == b.costByWeek && a.cumulativePoints == b.cumulativePoints &&
                  a.cumulativeGames == b.cumulativeGames && a.weekCount == b.weekCount);
            check(a.teamByWeek.size() == b.teamByWeek.size());
            for (size_t w = 0; w < a.teamByWeek.size(); ++w) {
                check(a.teamByWeek[w]->name == b.teamByWeek[w]->name);
            }
        }
    }
    return 0;
}
