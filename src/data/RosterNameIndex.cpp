#include "RosterNameIndex.h"

namespace rostrix {

RosterNameIndex::RosterNameIndex(std::vector<std::vector<Player>>& rosters, size_t first,
                                 size_t last) {
    for (size_t position = first; position < last && position < rosters.size(); ++position) {
        for (Player& player : rosters[position]) {
            const auto index = static_cast<uint32_t>(slots.size());
            const auto [found, added] =
                names.try_emplace(player.name, static_cast<uint32_t>(entries.size()));
            uint32_t rank = 0;
            if (added) {
                entries.push_back(NameEntry{index, index, position, 1, 0, 0});
            } else {
                NameEntry& entry = entries[found->second];
                rank = entry.lastPosition == position ? entry.inLastPosition : 0;
                entry.inLastPosition = rank + 1;
                entry.lastPosition = position;
                slots[entry.lastSlot].next = index;
                entry.lastSlot = index;
            }
            slots.push_back(Slot{&player, rank, kNone, 0});
        }
    }
}

void RosterNameIndex::startFile() {
    ++file;
}

}  // namespace rostrix
