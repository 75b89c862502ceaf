#pragma once

namespace rostrix {

// Window identifiers of the main window that its event table and its tests use.
namespace WindowIds {

constexpr int menuNew = 0;
constexpr int menuSave = 1;
constexpr int menuClose = 2;
constexpr int menuExit = 3;
constexpr int statusBar = 0;

constexpr int notebook = 4;
constexpr int position = 5;
constexpr int sortBy = 6;
constexpr int week = 7;
constexpr int weekRange = 8;
constexpr int allPlayers = 9;
constexpr int addedPlayers = 10;
constexpr int add = 11;
constexpr int remove = 12;
constexpr int autoAdd = 13;
constexpr int computeBestTeams = 14;
constexpr int timeRemaining = 15;
constexpr int bestTeams = 16;
constexpr int teamPlayers = 17;
constexpr int summary = 18;

}  // namespace WindowIds

// Notebook pages, left to right.
namespace NotebookPages {

constexpr int about = 0;
constexpr int poolSettings = 1;
constexpr int weeklyInput = 2;
constexpr int selectPlayers = 3;
constexpr int computeBestTeam = 4;
constexpr int weeklyWeightings = 5;

}  // namespace NotebookPages

}  // namespace rostrix
