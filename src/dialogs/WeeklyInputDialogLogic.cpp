/*
 * Holds the Weekly Input dialog's choices apart from its controls: the table read from a file or
 * paste, the column chosen for each figure, which week files to write, the cap, and the roster
 * name chosen for each source name. Each setter except setCarryMissing stores its choice and calls
 * replan. replan builds a WeekImportRequest from the current choices, plans it with
 * planWeekImport, and derives the name decisions and absent players from that plan. blockers turns
 * this state into the lines that must be settled first. write locks the folder, plans again and
 * writes the planned files and any hand-matched names in one replaceFiles call.
 */
#include "dialogs/WeeklyInputDialogLogic.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "data/FolderLock.h"
#include "data/NumberText.h"
#include "data/SafeFile.h"
#include "data/TextUtil.h"
#include "data/WeekFiles.h"
#include "import/AliasFile.h"
#include "import/NameMatcher.h"
#include "import/TextList.h"

namespace rostrix {

namespace {

// The order matters: proposeColumns keeps the first kind's column for a figure that several kinds
// share, so Info decides Name and Team.
constexpr std::array<WeekFileKind, 3> kFileKinds = {WeekFileKind::Info, WeekFileKind::Stats,
                                                    WeekFileKind::Games};

// Maps a kind to its slot in chosenFiles, in the same order as kFileKinds.
size_t fileIndex(WeekFileKind kind) {
    return kind == WeekFileKind::Info ? 0 : kind == WeekFileKind::Stats ? 1 : 2;
}

const WeekSeries& seriesOf(WeekFileKind kind) {
    return kind == WeekFileKind::Info    ? kInfoSeries
           : kind == WeekFileKind::Stats ? kStatsSeries
                                         : kGamesSeries;
}

// The figures a kind of file is made of, with the role each plays in it.
std::vector<std::pair<Figure, ColumnRole>> figuresOf(WeekFileKind kind) {
    switch (kind) {
        case WeekFileKind::Info:
            return {{Figure::Name, ColumnRole::Name},
                    {Figure::Team, ColumnRole::Team},
                    {Figure::Cost, ColumnRole::Cost}};
        case WeekFileKind::Stats:
            return {{Figure::Name, ColumnRole::Name},
                    {Figure::SeasonPoints, ColumnRole::Points},
                    {Figure::SeasonGames, ColumnRole::Games}};
        case WeekFileKind::Games:
            return {{Figure::Team, ColumnRole::Team}, {Figure::WeekGames, ColumnRole::Games}};
    }
    return {};
}

// A refusal as the command line words it, with the window's way to settle it instead of the
// option.
std::string windowWording(const std::string& refusal) {
    // Everything from the option onward is replaced. For example, "...; choose with --column X"
    // becomes "...; choose its column in the list".
    for (const char* option : {"; name it with --column", "; choose with --column"}) {
        const size_t cut = refusal.find(option);
        if (cut != std::string::npos) {
            return refusal.substr(0, cut) + "; choose its column in the list";
        }
    }
    return refusal;
}

// Spreadsheet-style letters from a zero-based index, built with bijective base 26: index 0 gives
// "A"; index 27 gives n=28, last letter 'B', then n=1 gives 'A', so "AB".
std::string columnLetters(size_t index) {
    std::string letters;
    for (size_t n = index + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

// The last path segment, or the whole string when it has no '/'. A trailing slash yields an empty
// name.
std::string poolNameOf(const std::string& directory) {
    const size_t slash = directory.rfind('/');
    return slash == std::string::npos ? directory : directory.substr(slash + 1);
}

}  // namespace

// These labels appear in the blocker "Choose the column of the Season points." and similar lines.
std::string figureName(Figure figure) {
    switch (figure) {
        case Figure::Name:
            return "Name";
        case Figure::Team:
            return "Team";
        case Figure::Cost:
            return "Cost";
        case Figure::SeasonPoints:
            return "Season points";
        case Figure::SeasonGames:
            return "Season games";
        case Figure::WeekGames:
            return "Games this week";
    }
    return std::string();
}

// A tab anywhere in the text makes the whole paste tab-separated. Otherwise no separator is
// forced.
std::optional<char> pastedTextSeparator(const std::string& text) {
    if (text.find('\t') != std::string::npos) {
        return '\t';
    }
    return std::nullopt;
}

WeeklyInputDialogLogic::WeeklyInputDialogLogic(const PlayerManager& manager, unsigned week)
    : pool(manager), targetWeek(week) {
    for (WeekFileKind kind : kFileKinds) {
        // A file is ticked only when its series holds fewer files than the target week. For week
        // 5, four files tick it and five leave it unticked.
        chosenFiles[fileIndex(kind)] = weekFileCount(pool.dataDirectory, seriesOf(kind)) < week;
    }
    const std::vector<double>& caps = pool.salaryCaps;
    if (takesCap() && !caps.empty()) {
        // Uses the week's own cap when the list reaches that far, otherwise the last cap. For week
        // 3 with two caps, caps.back() is used.
        cap = fileNumber(caps.size() >= week && week > 0 ? caps[week - 1] : caps.back());
    }
    replan();
}

bool WeeklyInputDialogLogic::setSourceBytes(const std::string& bytes, const std::string& name,
                                            std::string& errorMessage) {
    CsvTable read;
    if (!readCsvBytes(bytes, name, CsvReadOptions{}, read, errorMessage)) {
        return false;
    }
    // The comma expression sets the message and yields false when takeTable refuses a table with
    // no records.
    return takeTable(std::move(read)) || (errorMessage = name + ": the table is empty", false);
}

bool WeeklyInputDialogLogic::setPastedText(const std::string& text, std::string& errorMessage) {
    const std::string name = "pasted table";
    CsvTable read;
    if (!readCsvBytes(text, name, CsvReadOptions{pastedTextSeparator(text), ""}, read,
                      errorMessage)) {
        return false;
    }
    return takeTable(std::move(read)) || (errorMessage = name + ": the table is empty", false);
}

// Column choices and name choices belong to the previous table, so a new one starts from fresh
// proposals and no hand decisions.
bool WeeklyInputDialogLogic::takeTable(CsvTable read) {
    if (read.records.empty()) {
        return false;
    }
    table = std::move(read);
    decisions.clear();
    chosenNames.clear();
    proposeColumns();
    replan();
    return true;
}

const std::string& WeeklyInputDialogLogic::sourceName() const {
    // A static empty string keeps the returned reference valid when no table has been read.
    static const std::string none;
    return table ? table->fileName : none;
}

// The header is the first line naming a name column (or, for a table of team games only, a
// team column); each figure takes the column `rostrix-cli import` would take for it there.
void WeeklyInputDialogLogic::proposeColumns() {
    columns.clear();
    refusals.clear();
    std::string message;
    ColumnProposal found;
    rostrix::proposeColumns(*table, WeekFileKind::Info, {}, std::nullopt, found, message);
    // A table with no name column, and no ambiguous one, is treated as team games only, so the
    // Games proposal's header line is used instead.
    if (!found.roles[ColumnRole::Name].column && !found.roles[ColumnRole::Name].ambiguous) {
        ColumnProposal teams;
        rostrix::proposeColumns(*table, WeekFileKind::Games, {}, std::nullopt, teams, message);
        found.headerIndex = teams.headerIndex;
    }
    headerIndex = found.headerIndex;
    // Every kind is then proposed against this one header line, so all figures index the same
    // header record.
    const unsigned headerLine = table->records[headerIndex].line;
    for (WeekFileKind kind : kFileKinds) {
        ColumnProposal proposal;
        rostrix::proposeColumns(*table, kind, {}, headerLine, proposal, message);
        for (const auto& [figure, role] : figuresOf(kind)) {
            // Name and Team belong to two kinds each. The first kind in kFileKinds sets them, and
            // later proposals are ignored for them.
            if (columns.count(figure) != 0) {
                continue;
            }
            const RoleProposal& proposed = proposal.roles[role];
            columns[figure] = proposed.column;
            // A figure keeps its proposed column, even none, and the reworded refusal is shown as
            // its blocker.
            if (!proposed.refusal.empty()) {
                refusals[figure] = windowWording(proposed.refusal);
            }
        }
    }
}

std::vector<std::string> WeeklyInputDialogLogic::headerTexts() const {
    if (!table) {
        return {};
    }
    std::vector<std::string> texts;
    for (const std::string& field : table->records[headerIndex].fields) {
        texts.push_back(trimWhitespace(field));
    }
    return texts;
}

std::vector<std::vector<std::string>> WeeklyInputDialogLogic::previewRows(size_t count) const {
    std::vector<std::vector<std::string>> rows;
    if (!table) {
        return rows;
    }
    // Rows are padded or cut to the header's width, so each preview row has one cell per column
    // even when the table is ragged.
    const size_t width = table->records[headerIndex].fields.size();
    // Rows start just after the header line; count limits how many are taken.
    for (size_t i = headerIndex + 1; i < table->records.size() && rows.size() < count; ++i) {
        std::vector<std::string> row = table->records[i].fields;
        row.resize(width);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> WeeklyInputDialogLogic::columnLabels() const {
    std::vector<std::string> labels;
    const std::vector<std::string> header = headerTexts();
    for (size_t i = 0; i < header.size(); ++i) {
        labels.push_back(columnLetters(i) + ": " + header[i]);
    }
    return labels;
}

std::optional<size_t> WeeklyInputDialogLogic::column(Figure figure) const {
    const auto found = columns.find(figure);
    return found == columns.end() ? std::nullopt : found->second;
}

// Any choice, including none, drops the proposal's refusal. A figure left without a column then
// gets the generic blocker wording.
void WeeklyInputDialogLogic::setColumn(Figure figure, std::optional<size_t> chosen) {
    columns[figure] = chosen;
    refusals.erase(figure);
    replan();
}

std::string WeeklyInputDialogLogic::refusal(Figure figure) const {
    const auto found = refusals.find(figure);
    return found == refusals.end() ? std::string() : found->second;
}

// Only kinds the user chose to write count, so unticking Games stops WeekGames from blocking.
bool WeeklyInputDialogLogic::needs(Figure figure) const {
    for (WeekFileKind kind : kFileKinds) {
        if (!writes(kind)) {
            continue;
        }
        for (const auto& [needed, role] : figuresOf(kind)) {
            if (needed == figure) {
                return true;
            }
        }
    }
    return false;
}

bool WeeklyInputDialogLogic::writes(WeekFileKind kind) const {
    return chosenFiles[fileIndex(kind)];
}

void WeeklyInputDialogLogic::setWrites(WeekFileKind kind, bool write) {
    chosenFiles[fileIndex(kind)] = write;
    replan();
}

void WeeklyInputDialogLogic::setReplace(bool replace) {
    force = replace;
    replan();
}

void WeeklyInputDialogLogic::setCapText(const std::string& text) {
    cap = text;
    replan();
}

bool WeeklyInputDialogLogic::takesCap() const {
    return pool.salaryCapType == SalaryCapType::Weekly;
}

// An empty roster name means skip the row. The choice is also kept in chosenNames, so it survives
// the rebuild that replan does.
void WeeklyInputDialogLogic::decideName(const std::string& sourceName,
                                        const std::string& rosterName) {
    chosenNames[sourceName] = rosterName;
    for (NameDecision& decision : decisions) {
        if (decision.sourceName == sourceName) {
            decision.rosterName = rosterName;
        }
    }
    replan();
}

// No replan is needed: carry only changes whether the absent players count as a blocker.
void WeeklyInputDialogLogic::setCarryMissing(bool carryMissing) {
    carry = carryMissing;
}

std::vector<std::string> WeeklyInputDialogLogic::rosterNamesSorted() const {
    std::vector<std::string> names = rosterNamesOf(pool);
    std::sort(names.begin(), names.end());
    return names;
}

WeekImportRequest WeeklyInputDialogLogic::request() const {
    WeekImportRequest asked;
    asked.poolName = poolNameOf(pool.dataDirectory);
    asked.week = targetWeek;
    asked.force = force;
    // The carry choice is not passed on; it is used only in blockers.
    asked.carryMissing = false;
    if (takesCap() && !trimWhitespace(cap).empty()) {
        asked.cap = trimWhitespace(cap);
    }
    const std::string aliasPath = poolAliasFilePath(pool.dataDirectory);
    std::error_code error;
    // The error_code overload makes an unreadable path count as no alias file instead of throwing.
    if (std::filesystem::exists(aliasPath, error)) {
        asked.namesFile = aliasPath;
    }
    // Only names matched to a roster name become aliases. Skipped names are handled by dropping
    // their rows below.
    for (const auto& [source, rosterName] : chosenNames) {
        if (!rosterName.empty()) {
            asked.aliases.emplace_back(source, rosterName);
        }
    }
    if (!table) {
        return asked;
    }
    // Rows the user skipped are left out of the player files.
    CsvTable players = *table;
    if (const std::optional<size_t> name = column(Figure::Name)) {
        std::vector<CsvRecord> kept;
        for (size_t i = 0; i < players.records.size(); ++i) {
            const CsvRecord& record = players.records[i];
            // A row too short to reach the name column gives an empty cell.
            const std::string cell =
                *name < record.fields.size() ? trimWhitespace(record.fields[*name]) : "";
            const auto decided = chosenNames.find(cell);
            // Rows at or above the header are always kept, so the header survives even if its text
            // equals a skipped name.
            if (i > headerIndex && decided != chosenNames.end() && decided->second.empty()) {
                continue;
            }
            kept.push_back(record);
        }
        players.records = std::move(kept);
    }
    // In the order the command line plans its files.
    for (WeekFileKind kind : {WeekFileKind::Games, WeekFileKind::Info, WeekFileKind::Stats}) {
        // Games, Info, Stats is the command line's planning order.
        if (!writes(kind)) {
            continue;
        }
        std::map<ColumnRole, size_t> roles;
        bool complete = true;
        for (const auto& [figure, role] : figuresOf(kind)) {
            if (const std::optional<size_t> chosen = column(figure)) {
                roles[role] = *chosen;
            } else {
                complete = false;
            }
        }
        // Stats takes a team column when one is chosen, but it is not required for the file to be
        // planned.
        if (kind == WeekFileKind::Stats && column(Figure::Team)) {
            roles[ColumnRole::Team] = *column(Figure::Team);
        }
        if (!complete) {
            continue;  // told among the blockers
        }
        // Team games come from the whole table. Only the player files lose the skipped rows.
        const CsvTable& source = kind == WeekFileKind::Games ? *table : players;
        asked.sources.push_back(WeekImportSource{
            kind, std::string(), source, choiceFromColumns(source, kind, headerIndex, roles)});
    }
    return asked;
}

void WeeklyInputDialogLogic::replan() {
    // A fresh matcher is built from the pool's roster on each replan.
    NameMatcher matcher(rosterNamesOf(pool));
    lastPlan = planWeekImport(pool, request(), matcher);

    std::vector<NameDecision> listed;
    // The first entry for a source name wins. Ambiguous rows come first, then rows the plan
    // skipped, then earlier hand decisions.
    const auto add = [&](NameDecision decision) {
        for (const NameDecision& known : listed) {
            if (known.sourceName == decision.sourceName) {
                return;
            }
        }
        const auto chosen = chosenNames.find(decision.sourceName);
        if (chosen != chosenNames.end()) {
            decision.rosterName = chosen->second;
        } else if (!decision.ambiguous) {
            decision.rosterName = std::string();  // skipped, as the command line does
        }
        listed.push_back(std::move(decision));
    };
    absent.clear();
    for (const PlannedWeekFile& part : lastPlan.parts) {
        for (const AmbiguousRow& row : part.imported.ambiguous) {
            add(NameDecision{row.where, row.sourceName, row.alternatives, true, std::nullopt});
        }
        // A name absent from several files is listed once.
        for (const std::string& name : part.absentNames) {
            if (std::find(absent.begin(), absent.end(), name) == absent.end()) {
                absent.push_back(name);
            }
        }
    }
    for (const SkippedRow& row : lastPlan.skipped) {
        add(NameDecision{row.where, row.sourceName, matcher.suggestions(row.sourceName), false,
                         std::nullopt});
    }
    // Rows matched or skipped by hand stay listed, so that the choice can be changed.
    for (const NameDecision& earlier : decisions) {
        // Once aliased, such a name no longer shows as ambiguous or skipped in the new plan, so
        // the earlier entry is carried over.
        if (chosenNames.count(earlier.sourceName) != 0) {
            add(earlier);
        }
    }
    decisions = std::move(listed);
}

std::vector<std::string> WeeklyInputDialogLogic::blockers() const {
    std::vector<std::string> lines;
    if (!table) {
        lines.push_back("Choose a file or paste a table.");
        return lines;
    }
    if (!writes(WeekFileKind::Info) && !writes(WeekFileKind::Stats) &&
        !writes(WeekFileKind::Games)) {
        lines.push_back("Choose at least one file to write.");
    }
    // One line per needed figure that has no column, worded with the proposal's refusal when there
    // is one.
    for (Figure figure : kFigures) {
        if (needs(figure) && !column(figure)) {
            const std::string why = refusal(figure);
            lines.push_back(why.empty() ? "Choose the column of the " + figureName(figure) + "."
                                        : why);
        }
    }
    // Errors from planWeekImport itself are passed through unchanged.
    lines.insert(lines.end(), lastPlan.errors.begin(), lastPlan.errors.end());
    for (const NameDecision& decision : decisions) {
        // Only undecided ambiguous rows block. Skipped rows ("") and matched rows do not.
        if (!decision.rosterName) {
            lines.push_back(decision.where + ": '" + decision.sourceName + "' could be any of " +
                            commaList(decision.suggestions) + "; choose the roster name");
        }
    }
    // The wording follows the count: one gives "1 roster player has no row", three give "3 roster
    // players have no row".
    if (!absent.empty() && !carry) {
        lines.push_back(std::to_string(absent.size()) + " roster player" +
                        (absent.size() == 1 ? " has" : "s have") +
                        " no row: match their names, or let them carry last week's values");
    }
    return lines;
}

bool WeeklyInputDialogLogic::write(std::ostream& console, std::string& errorMessage) {
    // The weeks that exist are decided again under the lock, held until the files are written.
    FolderLock lock(pool.dataDirectory);
    // When another holder has the lock, nothing is planned or written, and the lock's message is
    // returned.
    if (!lock.acquire(errorMessage)) {
        return false;
    }
    // The plan is rebuilt under the lock so it reflects the files as they now stand, not as they
    // were when the dialog last planned.
    replan();
    // Only the first blocker is reported. The dialog's problems list shows the rest.
    if (const std::vector<std::string> why = blockers(); !why.empty()) {
        errorMessage = why.front();
        return false;
    }
    std::vector<FileContent> files = lastPlan.files;
    std::vector<std::string> summaries = lastPlan.summaries;
    std::vector<std::pair<std::string, std::string>> aliases;
    size_t added = 0;
    const std::string aliasPath = poolAliasFilePath(pool.dataDirectory);
    for (const auto& [source, rosterName] : chosenNames) {
        if (rosterName.empty()) {
            continue;
        }
        // The alias file is read only when at least one name was matched by hand, and then only
        // once.
        if (aliases.empty()) {
            aliases = aliasFilePairs(aliasPath);
        }
        const auto known = std::find_if(aliases.begin(), aliases.end(),
                                        [&](const auto& pair) { return pair.first == source; });
        // A new pair is appended and a changed target replaces the old one. An identical pair is
        // neither counted nor rewritten.
        if (known == aliases.end()) {
            aliases.emplace_back(source, rosterName);
            ++added;
        } else if (known->second != rosterName) {
            known->second = rosterName;
            ++added;
        }
    }
    // When nothing changed in the alias file it stays out of the batch, so a week write alone
    // never touches it.
    if (added > 0) {
        files.push_back(FileContent{aliasPath, aliasFileText(aliases)});
        summaries.push_back(aliasPath + " (" + std::to_string(added) + " name" +
                            (added == 1 ? "" : "s") + " matched by hand)");
    }
    // An empty list still fails, so every file kind unticked cannot report success.
    if (files.empty()) {
        errorMessage = "Nothing to write.";
        return false;
    }
    // The week files and the alias file go through one replaceFiles call, so they are written
    // together or not at all.
    if (!replaceFiles(files, SaveContext{pool.dataDirectory, true}, console, errorMessage)) {
        return false;
    }
    // Summaries are printed only after every file was written.
    for (const std::string& summary : summaries) {
        console << "Wrote " << summary << "\n";
    }
    console.flush();
    return true;
}

}  // namespace rostrix
