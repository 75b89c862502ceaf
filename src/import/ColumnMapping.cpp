/*
 * Finds which columns of a CSV week file hold each role (name, team, cost, points, games) by
 * comparing folded header texts with per-kind lists of synonyms, which --column overrides replace.
 * proposeColumns finds the header record, either at a given line or as the first record naming a
 * key column, then for each role collects matching columns in a strong and a plain tier and
 * records one column, an ambiguity or a refusal. chooseColumns turns a proposal into a
 * ColumnChoice and fails on the first refusal; choiceFromColumns builds a choice from columns
 * picked elsewhere; findColumns returns only the column map. parseColumnOverride, roleName and
 * kindName convert between command-line words and the enums.
 */
#include "import/ColumnMapping.h"

#include <algorithm>

#include "data/TextUtil.h"
#include "import/NameFolding.h"
#include "import/TextList.h"

namespace rostrix {

namespace {

// Role words of --column; roleName searches this map by value, so each role has one word.
const std::map<std::string, ColumnRole> kRoleNames = {{"name", ColumnRole::Name},
                                                      {"team", ColumnRole::Team},
                                                      {"cost", ColumnRole::Cost},
                                                      {"points", ColumnRole::Points},
                                                      {"games", ColumnRole::Games}};

// Kind words of the optional "kind." prefix of --column; kindName searches this map by value.
const std::map<std::string, WeekFileKind> kKindNames = {
    {"info", WeekFileKind::Info}, {"stats", WeekFileKind::Stats}, {"games", WeekFileKind::Games}};

// The first column whose folded text equals the folded wanted header; an empty folded key matches
// nothing, so it never picks a blank header cell.
std::optional<size_t> headerColumn(const CsvRecord& header, const std::string& wanted) {
    const std::string key = foldName(wanted);
    for (size_t i = 0; i < header.fields.size(); ++i) {
        if (!key.empty() && foldName(header.fields[i]) == key) {
            return i;
        }
    }
    return std::nullopt;
}

}  // namespace

bool parseColumnOverride(const std::string& text, ColumnOverride& result,
                         std::string& errorMessage) {
    // Without '=' the role is still parsed, and the check below reports the missing '='.
    const size_t equals = text.find('=');
    std::string role = equals == std::string::npos ? text : text.substr(0, equals);
    result = ColumnOverride{};
    // An optional prefix limits the override to one file kind: "stats.points=FP" gives kind Stats,
    // role Points and header FP.
    if (const size_t dot = role.find('.'); dot != std::string::npos) {
        const auto kind = kKindNames.find(role.substr(0, dot));
        if (kind == kKindNames.end()) {
            errorMessage = "--column " + text + ": the file kind must be info, stats or games";
            return false;
        }
        result.kind = kind->second;
        role = role.substr(dot + 1);
    }
    const auto found = kRoleNames.find(role);
    // A missing '=' and an unknown role word give the same message.
    if (equals == std::string::npos || found == kRoleNames.end()) {
        errorMessage = "--column " + text +
                       ": expected ROLE=HEADER, ROLE one of name, team, cost, points, games "
                       "(or info.ROLE, stats.ROLE, games.ROLE for one file)";
        return false;
    }
    result.role = found->second;
    // The header is everything after the first '=', trimmed, so a later '=' belongs to the header.
    result.header = trimWhitespace(text.substr(equals + 1));
    if (result.header.empty()) {
        errorMessage = "--column " + text + ": the header name is empty";
        return false;
    }
    return true;
}

std::string roleName(ColumnRole role) {
    for (const auto& [name, value] : kRoleNames) {
        if (value == role) {
            return name;
        }
    }
    // Empty for a role not in the map.
    return std::string();
}

std::string kindName(WeekFileKind kind) {
    for (const auto& [name, value] : kKindNames) {
        if (value == kind) {
            return name;
        }
    }
    return std::string();
}

// The roles each kind must supply; callers add an optional Team for Stats files.
std::vector<ColumnRole> rolesOf(WeekFileKind kind) {
    switch (kind) {
        case WeekFileKind::Info:
            return {ColumnRole::Name, ColumnRole::Team, ColumnRole::Cost};
        case WeekFileKind::Stats:
            return {ColumnRole::Name, ColumnRole::Points, ColumnRole::Games};
        case WeekFileKind::Games:
            return {ColumnRole::Team, ColumnRole::Games};
    }
    return {};
}

// Header spellings for a role, tried in this order; a file kind matters only for the games role.
std::vector<std::string> synonymsOf(WeekFileKind kind, ColumnRole role) {
    switch (role) {
        case ColumnRole::Name:
            return {"Name",   "Player", "Player Name", "Full Name",     "Skater",
                    "Goalie", "Joueur", "Nom",         "Nom du joueur", "Joueuse"};
        case ColumnRole::Team:
            return {"Team", "Tm", "Club", "Team Name", "\xC3\x89quipe", "\xC3\x89q"};
        case ColumnRole::Cost:
            return {"Cost",
                    "Salary",
                    "Cap Hit",
                    "AAV",
                    "Price",
                    "Value",
                    "Salaire",
                    "Co\xC3\xBBt",
                    "Prix",
                    "Valeur",
                    "Salaire annuel moyen"};
        case ColumnRole::Points:
            return {"Points", "Pts", "P", "Season Points", "Fantasy Points", "FP", "Pointage"};
        case ColumnRole::Games:
            // In a Games file the games are this week's; the plain "Games" and "Matchs" come last
            // and form the plain tier of isPlainSynonym.
            if (kind == WeekFileKind::Games) {
                return {"Games This Week",
                        "Team Games",
                        "Week Games",
                        "Games This Wk",
                        "Matchs cette semaine",
                        "Matchs de la semaine",
                        "Matchs semaine",
                        "Games",
                        "Matchs"};
            }
            // Other kinds read games played over the season.
            return {"Games",  "GP", "Games Played",        "Season Games",
                    "Matchs", "PJ", "Matchs jou\xC3\xA9s", "MJ"};
    }
    return {};
}

// Season-count headers, used only to explain why a Games file has no weekly games column.
std::vector<std::string> seasonGamesHeaders() {
    return {"GP", "Games Played", "Season Games", "PJ", "Matchs jou\xC3\xA9s", "MJ"};
}

namespace {

// A plain header for a figure gives way to one that names it exactly.
bool isPlainSynonym(WeekFileKind kind, ColumnRole role, const std::string& synonym) {
    return kind == WeekFileKind::Games && role == ColumnRole::Games &&
           (synonym == "Games" || synonym == "Matchs");
}

// The role whose header marks the header record: Team in a Games file, Name in the others. It
// always holds a value.
std::optional<ColumnRole> headerRole(WeekFileKind kind) {
    return kind == WeekFileKind::Games ? ColumnRole::Team : ColumnRole::Name;
}

// The synonyms unless an override applies; the last matching override wins, and one given without
// a kind applies to every kind.
std::vector<std::string> wantedHeaders(WeekFileKind kind, ColumnRole role,
                                       const std::vector<ColumnOverride>& overrides) {
    std::vector<std::string> wanted = synonymsOf(kind, role);
    for (const ColumnOverride& given : overrides) {
        if (given.role == role && (!given.kind || *given.kind == kind)) {
            wanted = {given.header};
        }
    }
    return wanted;
}

bool namesAny(const CsvRecord& record, const std::vector<std::string>& headers) {
    for (const std::string& header : headers) {
        if (headerColumn(record, header)) {
            return true;
        }
    }
    return false;
}

std::string quotedHeader(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

bool proposeColumns(const CsvTable& table, WeekFileKind kind,
                    const std::vector<ColumnOverride>& overrides,
                    std::optional<unsigned> headerLine, ColumnProposal& proposal,
                    std::string& errorMessage) {
    // Reset first, so a failed call leaves no earlier proposal behind.
    proposal = ColumnProposal{};
    if (table.records.empty()) {
        errorMessage = table.fileName +
                       ": the file is empty; expected a header line and a row "
                       "per " +
                       (kind == WeekFileKind::Games ? "team" : "player");
        return false;
    }
    const std::vector<std::string> keyHeaders = wantedHeaders(kind, *headerRole(kind), overrides);
    size_t index = 0;
    // With a header line given, records starting before it are skipped, and one must start exactly
    // on it, as a record can span several lines.
    if (headerLine) {
        while (index < table.records.size() && table.records[index].line < *headerLine) {
            ++index;
        }
        if (index == table.records.size() || table.records[index].line != *headerLine) {
            errorMessage = "--header-row " + std::to_string(*headerLine) + ": " + table.fileName +
                           " has no record beginning on that line";
            return false;
        }
    } else {
        // Without one, the first record naming any header of the key role is the header.
        while (index < table.records.size() && !namesAny(table.records[index], keyHeaders)) {
            ++index;
        }
        if (index == table.records.size()) {
            index = 0;  // told below: no column for the name
        }
    }
    proposal.headerIndex = index;
    const CsvRecord& header = table.records[index];
    if (index > 0) {
        proposal.notes.push_back(table.fileName + ": line" + (index > 1 ? "s 1-" : " ") +
                                 std::to_string(header.line - 1) +
                                 " above the header skipped (--header-row N names the header)");
    }
    proposal.headerFields = header.fields.size();
    // Trailing blank header cells are not counted, so headerFields ends at the last named column.
    while (proposal.headerFields > 0 &&
           trimWhitespace(header.fields[proposal.headerFields - 1]).empty()) {
        --proposal.headerFields;
    }
    const std::string where = lineReference(table.fileName, header.line);
    std::vector<ColumnRole> roles = rolesOf(kind);
    // Stats files also look for a Team column, which they need not have.
    if (kind == WeekFileKind::Stats) {
        roles.push_back(ColumnRole::Team);
    }
    for (ColumnRole role : roles) {
        // operator[] creates the entry, so every role looked for gets one, even a refused one.
        RoleProposal& proposed = proposal.roles[role];
        const std::vector<std::string> wanted = wantedHeaders(kind, role, overrides);
        std::vector<size_t> strong;
        std::vector<size_t> plain;
        for (const std::string& synonym : wanted) {
            if (const std::optional<size_t> column = headerColumn(header, synonym)) {
                auto& tier = isPlainSynonym(kind, role, synonym) ? plain : strong;
                // Two synonyms that fold to the same column add it once.
                if (std::find(tier.begin(), tier.end(), *column) == tier.end()) {
                    tier.push_back(*column);
                }
            }
        }
        // Told in the file's order of columns.
        std::sort(strong.begin(), strong.end());
        std::sort(plain.begin(), plain.end());
        // Strong matches hide plain ones; plain ones decide only when there is no strong one.
        const std::vector<size_t>& best = strong.empty() ? plain : strong;
        // The candidates keep every match: the strong ones first, then the plain ones, each in
        // column order.
        proposed.candidates = strong;
        proposed.candidates.insert(proposed.candidates.end(), plain.begin(), plain.end());
        if (best.empty()) {
            if (kind == WeekFileKind::Stats && role == ColumnRole::Team) {
                continue;  // only a help to tell total rows
            }
            std::string hint;
            // A Games file without a weekly games column but with a season count such as GP gets a
            // hint why that column was not taken.
            if (kind == WeekFileKind::Games && role == ColumnRole::Games &&
                namesAny(header, seasonGamesHeaders())) {
                hint = "; a season count such as GP is not the games of this week";
            }
            proposed.refusal = where + ": no column for the " + roleName(role) + " (looked for " +
                               commaList(wanted) + "; the header holds " +
                               commaList(header.fields) + ")" + hint + "; name it with --column " +
                               roleName(role) + "=HEADER";
            continue;
        }
        // Two or more best matches: the refusal names the first two in column order, each with a
        // kind-qualified --column to choose it.
        if (best.size() > 1) {
            const std::string first = trimWhitespace(header.fields[best[0]]);
            const std::string second = trimWhitespace(header.fields[best[1]]);
            proposed.refusal = where + ": both " + quotedHeader(first) + " and " +
                               quotedHeader(second) + " could give the " + roleName(role) +
                               "; choose with --column " + kindName(kind) + "." + roleName(role) +
                               "=\"" + first + "\" or --column " + kindName(kind) + "." +
                               roleName(role) + "=\"" + second + "\"";
            proposed.ambiguous = true;
            continue;
        }
        proposed.column = best.front();
    }
    // True even when roles were refused; the refusals are left in the proposal.
    return true;
}

// Builds a choice from columns given by index; roles not in `columns` and indices past the
// header's cells are dropped without an error.
ColumnChoice choiceFromColumns(const CsvTable& table, WeekFileKind kind, size_t headerIndex,
                               const std::map<ColumnRole, size_t>& columns) {
    ColumnChoice choice;
    choice.headerIndex = headerIndex;
    // A header index outside the table gives a choice with no columns.
    if (headerIndex >= table.records.size()) {
        return choice;
    }
    const CsvRecord& header = table.records[headerIndex];
    choice.headerFields = header.fields.size();
    while (choice.headerFields > 0 &&
           trimWhitespace(header.fields[choice.headerFields - 1]).empty()) {
        --choice.headerFields;
    }
    std::vector<ColumnRole> roles = rolesOf(kind);
    if (kind == WeekFileKind::Stats) {
        roles.push_back(ColumnRole::Team);
    }
    for (ColumnRole role : roles) {
        const auto found = columns.find(role);
        if (found == columns.end() || found->second >= header.fields.size()) {
            continue;
        }
        choice.columns[role] = found->second;
        choice.candidates[role] = {found->second};
        // The Team column of a Stats file is used but not listed in `taken`.
        if (role != ColumnRole::Team || kind != WeekFileKind::Stats) {
            choice.taken.push_back(roleName(role) + " from " +
                                   quotedHeader(trimWhitespace(header.fields[found->second])));
        }
    }
    return choice;
}

// Fails on the first refused role, checked in rolesOf order and then Team for Stats; an ambiguous
// role fails too, as it always carries a refusal.
bool chooseColumns(const CsvTable& table, WeekFileKind kind,
                   const std::vector<ColumnOverride>& overrides, std::optional<unsigned> headerLine,
                   ColumnChoice& choice, std::string& errorMessage) {
    choice = ColumnChoice{};
    ColumnProposal proposal;
    if (!proposeColumns(table, kind, overrides, headerLine, proposal, errorMessage)) {
        return false;
    }
    choice.headerIndex = proposal.headerIndex;
    choice.headerFields = proposal.headerFields;
    choice.notes = proposal.notes;
    const CsvRecord& header = table.records[proposal.headerIndex];
    std::vector<ColumnRole> roles = rolesOf(kind);
    if (kind == WeekFileKind::Stats) {
        roles.push_back(ColumnRole::Team);
    }
    for (ColumnRole role : roles) {
        const RoleProposal& proposed = proposal.roles[role];
        // Set before the check, so the candidates of the failing role stay in the choice.
        choice.candidates[role] = proposed.candidates;
        if (!proposed.refusal.empty()) {
            errorMessage = proposed.refusal;
            return false;
        }
        // Only the optional Team of a Stats file can lack both a column and a refusal.
        if (!proposed.column) {
            continue;
        }
        choice.columns[role] = *proposed.column;
        if (role != ColumnRole::Team || kind != WeekFileKind::Stats) {
            choice.taken.push_back(roleName(role) + " from " +
                                   quotedHeader(trimWhitespace(header.fields[*proposed.column])));
        }
    }
    return true;
}

// The header is found without a given line, and the Team column of a Stats file is removed,
// leaving only the roles the kind requires.
bool findColumns(const CsvTable& table, WeekFileKind kind,
                 const std::vector<ColumnOverride>& overrides,
                 std::map<ColumnRole, size_t>& columns, std::string& errorMessage) {
    ColumnChoice choice;
    columns.clear();
    if (!chooseColumns(table, kind, overrides, std::nullopt, choice, errorMessage)) {
        return false;
    }
    columns = choice.columns;
    if (kind == WeekFileKind::Stats) {
        columns.erase(ColumnRole::Team);
    }
    return true;
}

}  // namespace rostrix
