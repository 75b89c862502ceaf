#pragma once

namespace rostrix {

// Window identifiers of the main window that its event table and its tests use.
namespace WindowIds {

constexpr int kMenuNew = 0;
constexpr int kMenuSave = 1;
constexpr int kMenuClose = 2;
constexpr int kMenuExit = 3;
constexpr int kStatusBar = 0;

constexpr int kNotebook = 4;
constexpr int kPosition = 5;
constexpr int kSortBy = 6;
constexpr int kWeek = 7;
constexpr int kWeekRange = 8;
constexpr int kAllPlayers = 9;
constexpr int kAddedPlayers = 10;
constexpr int kAdd = 11;
constexpr int kRemove = 12;
constexpr int kAutoAdd = 13;
constexpr int kComputeBestTeams = 14;
constexpr int kTimeRemaining = 15;
constexpr int kBestTeams = 16;
constexpr int kTeamPlayers = 17;
constexpr int kSummary = 18;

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
