#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/NameMatching.h"
#include "data/Player.h"

namespace rostrix {

// What a series of weekly player files (player info, statistics) gives each roster entry.
class PlayerWeekValues {
public:
    virtual ~PlayerWeekValues() = default;
    // Makes room in a player's lists for `weeks` more weeks.
    virtual void reserveWeeks(Player& player, size_t weeks) = 0;
    // A new file begins: its entries are numbered from 0, and the numbers kept from one entry
    // to the next start afresh.
    virtual void startFile() = 0;
    // Reads the second and third lines of the file's next entry (a line without a number keeps
    // the number of the entry before). The views stay valid until the next startFile().
    virtual void readEntry(std::string_view second, std::string_view third) = 0;
    // Appends the week of the file's entry `entry` to a player it belongs to.
    virtual void giveEntry(Player& player, uint32_t entry) = 0;
    // Appends the week of a player the file does not list.
    virtual void giveAbsent(Player& player) = 0;
};

// The one reader of the weekly player files: reads <directory>/<stem>1.txt, 2, ... in order,
// each file once, as triples of lines (name, then the two value lines; a last triple that
// lacks a line is ignored), and gives every roster entry of the positions first to last-1
// exactly one week per file. Prints the line that ends the series (see WeeklyFileSeries) once
// per position on `console`, as reading each position on its own would.
void readPlayerWeeks(std::vector<std::vector<Player>>& rosters, size_t first, size_t last,
                     const std::string& directory, const char* stem, const std::string& complaint,
                     NameMatching matching, PlayerWeekValues& values, std::ostream& console);

}  // namespace rostrix
