/*
 * Reads, lists and writes CSV alias files, each row pairing a name as source files spell it with a
 * roster name. readAliasFile gives each usable pair to a NameMatcher; it rejects a row that sends
 * a source name, exact or folded, to a second roster name, and reports roster names the matcher
 * does not know, with close suggestions. A header is recognised only on the first record, and only
 * once the matcher refused that row's pair. aliasFilePairs lists pairs without checks, and
 * aliasFileText writes them back with a header line and quoted fields.
 */
#include "import/AliasFile.h"

#include <map>
#include <set>

#include "data/TextUtil.h"
#include "import/CsvTable.h"
#include "import/NameFolding.h"
#include "import/TextList.h"

namespace rostrix {

namespace {

// Either folded cell matching one of its word sets is enough for the row to count as a header.
bool isAliasHeader(const std::string& first, const std::string& second) {
    static const std::set<std::string> kSourceWords = {"source", "source name", "alias", "from",
                                                       "csv name"};
    static const std::set<std::string> kRosterWords = {"roster", "roster name", "name", "pool name",
                                                       "to"};
    return kSourceWords.count(foldName(first)) != 0 || kRosterWords.count(foldName(second)) != 0;
}

// Wraps the text in double quotes and doubles each quote inside it: say "x becomes "say ""x".
std::string quotedField(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

bool readAliasFile(const std::string& path, const std::string& encoding, NameMatcher& matcher,
                   std::vector<std::string>& errors) {
    CsvTable table;
    std::string message;
    // The names file is the user's own, with its own separator.
    if (!readCsvFile(path, CsvReadOptions{std::nullopt, encoding}, table, message)) {
        errors.push_back(message);
        return false;
    }
    // Each source name, exactly and folded, with its roster name and line: a second row that
    // sends it elsewhere would silently give one player another's values.
    struct Given {
        std::string rosterName;
        unsigned line;
    };
    std::map<std::string, Given> given;
    std::map<std::string, Given> givenFolded;
    const std::set<std::string> onRoster(matcher.names().begin(), matcher.names().end());
    // Success is judged by the errors added by this call, not by those the caller already had.
    const size_t errorsBefore = errors.size();
    for (size_t i = 0; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        // Each message starts with the file and the record's line.
        const std::string where = lineReference(table.fileName, record.line);
        if (record.fields.size() < 2) {
            errors.push_back(where +
                             ": expected two columns, the name as the CSV files write "
                             "it and the roster name");
            continue;
        }
        const std::string source = trimWhitespace(record.fields[0]);
        const std::string rosterName = trimWhitespace(record.fields[1]);
        // The duplicate checks run only for rows whose roster name the matcher already lists;
        // other rows go straight to the matcher and then to the header and unknown-name checks.
        if (onRoster.count(rosterName) != 0) {
            bool conflict = false;
            // Tries the exact key, then the folded key; both maps still get the row when the first
            // one conflicts, but only one error is reported. A repeat sending a name to the same
            // roster name is no conflict.
            for (auto* names : {&given, &givenFolded}) {
                const std::string key = names == &given ? source : foldName(source);
                const auto [earlier, added] =
                    names->try_emplace(key, Given{rosterName, record.line});
                if (!added && earlier->second.rosterName != rosterName && !conflict) {
                    errors.push_back(where + ": '" + source + "' is taken as '" +
                                     earlier->second.rosterName + "' on line " +
                                     std::to_string(earlier->second.line) + " already");
                    conflict = true;
                }
            }
            if (conflict) {
                continue;
            }
        }
        // A pair the matcher takes is done; otherwise the row is either the header or names an
        // unknown roster name.
        if (matcher.addAlias(source, rosterName)) {
            continue;
        }
        // Only the first record may be a header.
        if (i == 0 && isAliasHeader(source, rosterName)) {
            continue;
        }
        const std::vector<std::string> close = matcher.suggestions(rosterName);
        errors.push_back(where + ": '" + rosterName + "' is on no roster" + closeNamesNote(close));
    }
    return errors.size() == errorsBefore;
}

std::string poolAliasFilePath(const std::string& poolDirectory) {
    return poolDirectory + "/aliases.csv";
}

std::vector<std::pair<std::string, std::string>> aliasFilePairs(const std::string& path) {
    std::vector<std::pair<std::string, std::string>> pairs;
    CsvTable table;
    std::string message;
    // Any read failure yields an empty list, with its message dropped.
    if (!readCsvFile(path, CsvReadOptions{}, table, message)) {
        return pairs;
    }
    for (size_t i = 0; i < table.records.size(); ++i) {
        const CsvRecord& record = table.records[i];
        if (record.fields.size() < 2) {
            continue;
        }
        const std::string source = trimWhitespace(record.fields[0]);
        const std::string rosterName = trimWhitespace(record.fields[1]);
        // Here the header test alone decides, as no matcher is involved.
        if (i == 0 && isAliasHeader(source, rosterName)) {
            continue;
        }
        pairs.emplace_back(source, rosterName);
    }
    return pairs;
}

std::string aliasFileText(const std::vector<std::pair<std::string, std::string>>& pairs) {
    // Every line, the header included, ends with CR LF.
    std::string text = "Source,Roster\r\n";
    for (const auto& [source, rosterName] : pairs) {
        text += quotedField(source) + "," + quotedField(rosterName) + "\r\n";
    }
    return text;
}

}  // namespace rostrix
