#pragma once

#include <wx/defs.h>

namespace rostrix {

// Window identifiers of the main window: its menu items and the controls whose events are
// bound or that its tests look up. All lie above the toolkit's own range and differ from one
// another, so that an event or a lookup by identifier can only reach the one window meant.
// Controls with no behaviour of their own keep wxID_ANY.
namespace WindowIds {

enum : int {
    // File menu.
    kMenuNew = wxID_HIGHEST + 1,
    kMenuSave,
    kMenuClose,
    kMenuExit,
    kMenuCloseAllCards,

    kStatusBar,
    kNotebook,

    // Select Players.
    kPosition,
    kSortBy,
    kWeek,
    kWeekRange,
    kAllPlayers,
    kAddedPlayers,
    kAdd,
    kRemove,
    kAutoAdd,
    kSummary,

    // Compute Best Team.
    kComputeBestTeams,
    kTimeRemaining,
    kBestTeams,
    kTeamPlayers,

    // Pool Settings.
    kPoolName,
    kPoolPositions,
    kCapKind,
    kSalaryCap,
    kSetSalaryCap,
    kSalaryCapNote,

    // Compute Best Team, beside the teams.
    kSearchedCap,
    kCopyTeams,
    kExportTeams,
    kStaleTeams,

    // Weekly Input.
    kInputStats,
    kAdvanceWeek,

    // Weekly Weightings: a label and a spin control per week from here on (weekLabel,
    // weekWeight); it stays last, as a season's week count has no fixed bound.
    kFirstWeekControl,
};

// The label "Week <n>: " of the 0-based week on the Weekly Weightings page.
constexpr int weekLabel(unsigned week) {
    return kFirstWeekControl + 2 * static_cast<int>(week);
}

// The weight's spin control of the 0-based week on the Weekly Weightings page.
constexpr int weekWeight(unsigned week) {
    return weekLabel(week) + 1;
}

}  // namespace WindowIds

// Notebook pages, left to right.
namespace NotebookPages {

constexpr int kAbout = 0;
constexpr int kPoolSettings = 1;
constexpr int kWeeklyInput = 2;
constexpr int kSelectPlayers = 3;
constexpr int kComputeBestTeam = 4;
constexpr int kWeeklyWeightings = 5;

}  // namespace NotebookPages

}  // namespace rostrix
