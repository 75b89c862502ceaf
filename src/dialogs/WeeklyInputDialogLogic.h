#pragma once

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "data/PlayerManager.h"
#include "import/ColumnMapping.h"
#include "import/CsvTable.h"
#include "import/WeekImportPlan.h"

namespace rostrix {

// The decisions of the Weekly Input dialog, free of wx: one table (a file or pasted text) gives
// a week's player info, statistics and team games through the same planning as
// `rostrix-cli import`; the user settles the columns and names the planning refuses.

// The figures a table can give, each from one column.
enum class Figure { Name, Team, Cost, SeasonPoints, SeasonGames, WeekGames };
inline constexpr std::array<Figure, 6> kFigures = {Figure::Name,        Figure::Team,
                                                   Figure::Cost,        Figure::SeasonPoints,
                                                   Figure::SeasonGames, Figure::WeekGames};

// "Name", "Team", "Cost", "Season points", "Season games", "Games this week".
std::string figureName(Figure figure);

// The separator of pasted text: a tab whenever there is one (spreadsheets and web tables paste
// tab-separated, with commas inside numbers), else as a file's is found.
std::optional<char> pastedTextSeparator(const std::string& text);

// What the user decided for a row whose name matches no roster name (or several).
struct NameDecision {
    std::string where;                      // "file line N"
    std::string sourceName;                 // as the table writes it
    std::vector<std::string> suggestions;   // close roster names, or the names it fits
    bool ambiguous = false;                 // fits several roster names: must be decided
    std::optional<std::string> rosterName;  // chosen; empty text = skip the row
};

class WeeklyInputDialogLogic {
public:
    // `week` is the week to write (from 1). The pool's rosters, caps and weeks are read.
    WeeklyInputDialogLogic(const PlayerManager& pool, unsigned week);

    unsigned week() const { return targetWeek; }

    // Reads a source: a file's bytes (named by its path) or pasted text. On failure the
    // earlier source stays and `errorMessage` names the source and line.
    bool setSourceBytes(const std::string& bytes, const std::string& sourceName,
                        std::string& errorMessage);
    bool setPastedText(const std::string& text, std::string& errorMessage);
    bool hasSource() const { return table.has_value(); }
    const std::string& sourceName() const;

    // The header's fields and up to `count` rows after it, for the preview.
    std::vector<std::string> headerTexts() const;
    std::vector<std::vector<std::string>> previewRows(size_t count) const;
    // "A: Name" for each column of the header, as the figure choices list them.
    std::vector<std::string> columnLabels() const;

    // The column of a figure: preset as the command line chooses it, or as the user set it.
    std::optional<size_t> column(Figure figure) const;
    void setColumn(Figure figure, std::optional<size_t> column);
    // Why the preset took no column (no such header, or two of one strength); empty once the
    // user chose one, or when a column was taken.
    std::string refusal(Figure figure) const;
    // Whether the files chosen need the figure.
    bool needs(Figure figure) const;

    // The files to write: player info, statistics, team games. Preset to the series that lack
    // the week.
    bool writes(WeekFileKind kind) const;
    void setWrites(WeekFileKind kind, bool write);
    // Replace files of the week that exist, and accept more than 7 games this week.
    void setReplace(bool replace);
    bool replaces() const { return force; }

    // A pool with a weekly cap takes the week's cap with the figures.
    bool takesCap() const;
    const std::string& capText() const { return cap; }
    void setCapText(const std::string& text);

    // The names the planning could not match (and those matched by hand, with their choice).
    const std::vector<NameDecision>& nameDecisions() const { return decisions; }
    // Sets the roster name for a row's name (empty: skip it); remembered in the pool's alias
    // file when the week is written.
    void decideName(const std::string& sourceName, const std::string& rosterName);
    // Roster players without a row, and whether they keep last week's values (else: stop).
    const std::vector<std::string>& absentPlayers() const { return absent; }
    bool carriesMissing() const { return carry; }
    void setCarryMissing(bool carryMissing);

    // The planning of what would be written now, refreshed after every change.
    const WeekImportPlan& plan() const { return lastPlan; }
    // Why nothing can be written yet, one line each (empty: the week can be written).
    std::vector<std::string> blockers() const;
    bool canWrite() const { return blockers().empty(); }

    // Plans again under the pool's lock and writes the week's files and the alias file all
    // at once, or nothing. Tells `console` each file written. False with `errorMessage`.
    bool write(std::ostream& console, std::string& errorMessage);

    // The roster names, sorted, for choosing one by hand.
    std::vector<std::string> rosterNamesSorted() const;

private:
    const PlayerManager& pool;
    unsigned targetWeek;
    std::optional<CsvTable> table;
    size_t headerIndex = 0;
    std::map<Figure, std::optional<size_t>> columns;
    std::map<Figure, std::string> refusals;
    std::array<bool, 3> chosenFiles{};  // info, stats, games
    bool force = false;
    std::string cap;
    bool carry = false;
    std::vector<NameDecision> decisions;
    std::map<std::string, std::string> chosenNames;  // source name -> roster name ("" skip)
    std::vector<std::string> absent;
    WeekImportPlan lastPlan;

    bool takeTable(CsvTable read);
    void proposeColumns();
    WeekImportRequest request() const;
    void replan();
};

}  // namespace rostrix
