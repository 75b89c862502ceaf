/*
 * Builds the player card's texts and geometry apart from any window: labels, title, number
 * formatting, a row of cells per season week, carried-over notes, the highlighted row and the
 * cascaded placement; the card window only displays what these return.
 */
#include "card/PlayerCardWindowLogic.h"

#include <algorithm>

#include <cmath>

#include "data/CarriedWeeks.h"
#include "data/TextUtil.h"

namespace rostrix {

const std::vector<std::string>& cardColumnLabels() {
    static const std::vector<std::string> labels{"Week",     "Team",     "Cost",       "Pts",
                                                 "Gms",      "Wk Pts",   "Wk Gms",     "Pts/Gm",
                                                 "*Pts/Gm*", "Team Gms", "*Proj Pts*", "*Rating*"};
    return labels;
}

std::string cardTitle(const std::string& playerName, const std::string& positionName) {
    return playerName + " (" + positionName + ")";
}

std::string wholeAmountText(double value) {
    // Beyond this a double no longer holds every whole number, and the rounding below would
    // overflow.
    constexpr double kLargestWhole = 9.0e15;
    if (!std::isfinite(value) || std::fabs(value) >= kLargestWhole) {
        return formatDouble(value);
    }
    // The bound above keeps the negation of a negative whole in range; digits come from the
    // magnitude and the minus is put in front.
    const long long whole = std::llround(value);
    const std::string digits = std::to_string(whole < 0 ? -whole : whole);
    std::string text = whole < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that leaves a multiple of three after it: 1225000 has 7
        // digits, so commas fall before indexes 1 and 4, giving "1,225,000".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::string absentWeekText(unsigned weekNumber) {
    return "not listed in the files of week " + std::to_string(weekNumber);
}

bool isAbsentWeek(const SeasonWeek& week) {
    return !week.inPlayerInfo && !week.inStatistics;
}

std::vector<std::string> cardRowTexts(const SeasonWeek& week) {
    std::vector<std::string> cells(kCardColumnCount);
    cells[0] = std::to_string(week.weekNumber);
    // An absent week's cells after the team column stay empty strings.
    if (isAbsentWeek(week)) {
        cells[1] = absentWeekText(week.weekNumber);
        return cells;
    }
    // Season and week figures need the week's statistics file; team and cost need its player info.
    const auto statistic = [&](double value) {
        return week.inStatistics ? formatDouble(value) : kAbsentText;
    };
    cells[1] = week.inPlayerInfo ? week.team : kAbsentText;
    cells[2] = week.inPlayerInfo ? wholeAmountText(week.cost) : kAbsentText;
    cells[3] = statistic(week.seasonPoints);
    cells[4] = statistic(week.seasonGames);
    cells[5] = statistic(week.weekPoints);
    cells[6] = statistic(week.weekGames);
    cells[7] = statistic(week.pointsPerGame);
    // The weighted figures and team games print whatever the files list.
    cells[8] = formatDouble(week.weightedPointsPerGame);
    cells[9] = formatDouble(week.teamGames);
    cells[10] = formatDouble(week.projectedPoints);
    cells[11] = formatDouble(week.rating);
    return cells;
}

std::vector<std::string> cardRowNotes(const Player& player, size_t weekCount) {
    std::vector<std::string> notes;
    for (size_t week = 0; week < weekCount; ++week) {
        const int index = static_cast<int>(week);
        notes.push_back(carriedWeeksNote(carriedWeeks(player, index), index));
    }
    return notes;
}

int highlightedRow(int selectedWeek, size_t rowCount) {
    // A negative week or one past the last row highlights nothing.
    if (selectedWeek < 0 || static_cast<size_t>(selectedWeek) >= rowCount) {
        return -1;
    }
    return selectedWeek;
}

ScreenRect cardPlacement(const ScreenRect& mainWindow, int openCards, int width, int height,
                         const ScreenRect& workArea) {
    constexpr int kStep = 32;
    constexpr int kSteps = 10;
    // Zero open cards step 32 pixels, three step 128, ten start again at 32; a negative count
    // counts as zero.
    const int offset = kStep * (1 + (openCards < 0 ? 0 : openCards % kSteps));
    // Clamping the size first leaves room to slide the card fully inside the work area below.
    ScreenRect card{mainWindow.x + offset, mainWindow.y + offset, std::min(width, workArea.width),
                    std::min(height, workArea.height)};
    // With a work area 1920 wide at 0, a card 820 wide and a main window at 1500, 1532 is pulled
    // back to 1100.
    card.x = std::max(workArea.x, std::min(card.x, workArea.x + workArea.width - card.width));
    card.y = std::max(workArea.y, std::min(card.y, workArea.y + workArea.height - card.height));
    return card;
}

}  // namespace rostrix
