#pragma once

#include <string>
#include <vector>

#include "card/PlayerSeason.h"
#include "data/Player.h"

namespace rostrix {

// The texts of the player card: its title, its table and the amounts of its chart.

constexpr int kCardColumnCount = 12;

// Week, Team, Cost, Pts, Gms, Wk Pts, Wk Gms, Pts/Gm, *Pts/Gm*, Team Gms, *Proj Pts*, *Rating*.
const std::vector<std::string>& cardColumnLabels();

// The player's name and position, as "Zed Able (centre)".
std::string cardTitle(const std::string& playerName, const std::string& positionName);

// A whole amount with thousands separators ("1,225,000", "-500"), rounded to the nearest unit;
// a value too large for that, or not a number, in the grids' number text.
std::string wholeAmountText(double value);

// What a cell says when the week's file that it comes from does not list the player.
inline constexpr const char* kAbsentText = "absent";

// What a week's row says, after its week number, when neither of its files lists the player.
std::string absentWeekText(unsigned weekNumber);

// The twelve cell texts of a week. Team and cost need the week's player info, the season and
// week figures its statistics; a cell whose file does not list the player says "absent". The
// weighted figures and the team's games are the grids' numbers. A week that neither file
// lists gives the week number and `absentWeekText` only.
std::vector<std::string> cardRowTexts(const SeasonWeek& week);

// True when neither of the week's files lists the player.
bool isAbsentWeek(const SeasonWeek& week);

// Per week of the player's season, empty, or the note naming the week its figures were
// carried over from when that week's files do not list the player; the same notes as the
// Select Players lists give.
std::vector<std::string> cardRowNotes(const Player& player, size_t weekCount);

// The row of the table to highlight for the week index chosen in Select Players, or -1.
int highlightedRow(int selectedWeek, size_t rowCount);

// A window's place and size on the screen, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// Where a card of `width` by `height` opens when `openCards` cards are open already: cascaded
// down and right from the main window's corner, one step per open card (starting again after
// ten), no larger than the screen's work area and wholly inside it.
ScreenRect cardPlacement(const ScreenRect& mainWindow, int openCards, int width, int height,
                         const ScreenRect& workArea);

}  // namespace rostrix
