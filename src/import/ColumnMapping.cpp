#include "import/ColumnMapping.h"

#include "data/TextUtil.h"
#include "import/NameFolding.h"
#include "import/TextList.h"

namespace rostrix {

namespace {

const std::map<std::string, ColumnRole> kRoleNames = {{"name", ColumnRole::Name},
                                                      {"team", ColumnRole::Team},
                                                      {"cost", ColumnRole::Cost},
                                                      {"points", ColumnRole::Points},
                                                      {"games", ColumnRole::Games}};

const std::map<std::string, WeekFileKind> kKindNames = {
    {"info", WeekFileKind::Info}, {"stats", WeekFileKind::Stats}, {"games", WeekFileKind::Games}};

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
    const size_t equals = text.find('=');
    std::string role = equals == std::string::npos ? text : text.substr(0, equals);
    result = ColumnOverride{};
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
    if (equals == std::string::npos || found == kRoleNames.end()) {
        errorMessage = "--column " + text +
                       ": expected ROLE=HEADER, ROLE one of name, team, cost, points, games "
                       "(or info.ROLE, stats.ROLE, games.ROLE for one file)";
        return false;
    }
    result.role = found->second;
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

std::vector<std::string> synonymsOf(WeekFileKind kind, ColumnRole role) {
    switch (role) {
        case ColumnRole::Name:
            return {"Name", "Player", "Player Name", "Full Name", "Skater", "Goalie"};
        case ColumnRole::Team:
            return {"Team", "Tm", "Club", "Team Name"};
        case ColumnRole::Cost:
            return {"Cost", "Salary", "Cap Hit", "AAV", "Price", "Value"};
        case ColumnRole::Points:
            return {"Points", "Pts", "P", "Season Points", "Fantasy Points", "FP"};
        case ColumnRole::Games:
            if (kind == WeekFileKind::Games) {
                return {"Games This Week", "Team Games", "Week Games", "Games", "GP"};
            }
            return {"Games", "GP", "Games Played", "Season Games"};
    }
    return {};
}

bool findColumns(const CsvTable& table, WeekFileKind kind,
                 const std::vector<ColumnOverride>& overrides,
                 std::map<ColumnRole, size_t>& columns, std::string& errorMessage) {
    columns.clear();
    if (table.records.empty()) {
        errorMessage = table.fileName +
                       ": the file is empty; expected a header line and a row "
                       "per " +
                       (kind == WeekFileKind::Games ? "team" : "player");
        return false;
    }
    const CsvRecord& header = table.records.front();
    const std::string where = lineReference(table.fileName, header.line);
    for (ColumnRole role : rolesOf(kind)) {
        std::vector<std::string> wanted = synonymsOf(kind, role);
        for (const ColumnOverride& given : overrides) {
            if (given.role == role && (!given.kind || *given.kind == kind)) {
                wanted = {given.header};
            }
        }
        std::optional<size_t> column;
        for (size_t i = 0; i < wanted.size() && !column; ++i) {
            column = headerColumn(header, wanted[i]);
        }
        if (!column) {
            errorMessage = where + ": no column for the " + roleName(role) + " (looked for " +
                           commaList(wanted) + "; the header holds " + commaList(header.fields) +
                           "); name it with --column " + roleName(role) + "=HEADER";
            return false;
        }
        columns[role] = *column;
    }
    return true;
}

}  // namespace rostrix
