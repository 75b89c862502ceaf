/*
 * Counts the files of each of the three weekly series in the folder, takes the smallest count,
 * capped by loadedWeeks, as the number of complete weeks, and reports each later week up to the
 * longest series.
 */
#include "data/CompleteWeeks.h"

#include <algorithm>

#include "data/WeekFiles.h"

namespace rostrix {

unsigned completeWeekCount(const std::string& directory, unsigned loadedWeeks,
                           std::ostream* console) {
    const WeekSeries* series[] = {&kGamesSeries, &kInfoSeries, &kStatsSeries};
    unsigned counts[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        counts[i] = weekFileCount(directory, *series[i]);
    }
    const unsigned complete = std::min({counts[0], counts[1], counts[2], loadedWeeks});
    const unsigned longest = std::max({counts[0], counts[1], counts[2]});
    for (unsigned number = complete + 1; console != nullptr && number <= longest; ++number) {
        std::string present;
        std::string missing;
        for (size_t i = 0; i < 3; ++i) {
            // A series that reaches this week names its file in the present list, any other in
            // missing; each name is the series stem, the week number and ".txt".
            std::string& list = number <= counts[i] ? present : missing;
            list += (list.empty() ? "" : ", ") + std::string(series[i]->stem) +
                    std::to_string(number) + ".txt";
        }
        *console << "Week " << number << " is not offered: " << missing << " missing beside "
                 << present << "\n";
    }
    return complete;
}

}  // namespace rostrix
