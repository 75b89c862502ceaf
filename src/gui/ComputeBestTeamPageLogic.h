#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/SalaryCapType.h"
#include "search/BestTeamSearch.h"
#include "search/TeamCombination.h"

namespace rostrix {

// The decisions of the Compute Best Team tab, free of wx.

// How many teams Compute Best Teams keeps.
constexpr int kBestTeamsKept = 25;

// The text of the "Not enough players" message, or an empty text when every position holds
// at least as many candidates as it has picks.
std::string missingCandidatesText(const std::vector<std::string>& singularNames,
                                  const std::vector<std::string>& pluralNames,
                                  const BestTeamSearch& search);

// Whether a search can run for the selected week, and under which salary cap.
struct SearchWeekChoice {
    bool canSearch = false;
    double salaryCap = 0;
    std::string message;  // why not, for an "Invalid Input" message box
};

// `week` is the 0-based selection of the week selector (-1 when nothing is selected). The cap
// is the pool's cap of that week (salaryCapOfWeek); without one the search is refused.
SearchWeekChoice chooseSearchWeek(unsigned weekCount, int week, SalaryCapType capType,
                                  const std::vector<double>& salaryCaps);

// "Points: <total points> - Cost: <total cost>", one line of the best-teams list.
std::string teamLineText(const TeamCombination& team);

// The two lines shown instead of teams when no team is within the salary cap.
std::vector<std::string> noTeamLines();

// "<name> - Cost: <cost> - Pts: <weighted projected points>" for every player of the team,
// position by position, for the week and weights of the search that found the team, so that
// the lines add up to the team's totals whatever the user chose since.
std::vector<std::string> teamPlayerLines(const TeamCombination& team,
                                         const std::vector<unsigned>& picksPerPosition);

// What a search ran on: the week, the weights, the names of every position's candidates (in
// name order, as the lists are re-sorted freely) and the cap. Teams are stale once it differs.
struct SearchBasis {
    int week = -1;
    WeekWeights weights;
    std::vector<std::vector<std::string>> candidates;
    double cap = 0;

    bool operator==(const SearchBasis&) const = default;
};
SearchBasis searchBasis(const BestTeamSearch& search, int week, const WeekWeights& weights,
                        double cap);

// The note over the listed teams once what they were searched on has changed: it names the
// week of that search. Empty while the teams still match.
std::string staleTeamsNotice(const SearchBasis& searched, const SearchBasis& now);

// After a search: the cap of the searched week and the selected team's room under it ("Cap of
// week 3: 50000000" and "Room of team 2: 150000" on two lines); no cap gives "Week 3 has no
// salary cap". `team` is 0-based, -1 when none is selected.
std::string searchedCapText(const BestTeamSearch& search, int team);

// A duration as people read it: "1.2 s" under a minute, "1:01 min" above.
std::string durationText(long ms);

// The time label: during a search the time it has run (and the time left, when known), after
// it how long it took.
std::string searchTimeText(long elapsedMs, bool running, std::optional<long> leftMs = {});
// Added to it when Cancel stopped the count of the valid teams after the teams were listed.
std::string unfinishedCountNote();

}  // namespace rostrix
