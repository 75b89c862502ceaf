/*
 * Lays out one weekly file's text from imported entries, sorting its own copy of them so the bytes
 * do not depend on the CSV's row order; every value goes out through fileLine and every number
 * through fileNumber.
 */
#include "import/WeekFileText.h"

#include <algorithm>
#include <tuple>

#include "data/NumberText.h"
#include "data/TextUtil.h"

namespace rostrix {

std::string weekFileText(WeekFileKind kind, std::vector<ImportedEntry> entries,
                         const std::function<unsigned(const std::string&)>& positionOf) {
    std::string text;
    switch (kind) {
        case WeekFileKind::Info: {
            // Sorting tuples of team, position, name and input index orders by team, then
            // position, then name; the index settles identical tuples by input order, so the
            // result never depends on std::sort's instability.
            std::vector<std::tuple<std::string, unsigned, std::string, size_t>> order;
            for (size_t i = 0; i < entries.size(); ++i) {
                order.emplace_back(entries[i].team, positionOf(entries[i].key), entries[i].key, i);
            }
            std::sort(order.begin(), order.end());
            for (const auto& item : order) {
                const ImportedEntry& entry = entries[std::get<3>(item)];
                text +=
                    fileLine(entry.key) + fileLine(entry.team) + fileLine(fileNumber(entry.first));
            }
            break;
        }
        case WeekFileKind::Stats:
            // Most season points first, ties by name byte order: 12.5 comes before 8, and two
            // players on 8 come alphabetically by their bytes.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const ImportedEntry& a, const ImportedEntry& b) {
                                 return a.first != b.first ? a.first > b.first : a.key < b.key;
                             });
            for (const ImportedEntry& entry : entries) {
                text += fileLine(entry.key) + fileLine(fileNumber(entry.first)) +
                        fileLine(fileNumber(entry.second));
            }
            break;
        case WeekFileKind::Games:
            std::stable_sort(
                entries.begin(), entries.end(),
                [](const ImportedEntry& a, const ImportedEntry& b) { return a.key < b.key; });
            for (const ImportedEntry& entry : entries) {
                text += fileLine(entry.key) + fileLine(fileNumber(entry.first));
            }
            break;
    }
    return text;
}

}  // namespace rostrix
