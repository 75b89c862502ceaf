#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "NameMatching.h"
#include "Player.h"

namespace rostrix {

// The roster entries of some positions by name, so that each entry of a weekly file finds the
// players it belongs to at once, in every position, while the file is read once. The rosters
// must neither grow nor move while the index is in use.
class RosterNameIndex {
public:
    RosterNameIndex(std::vector<std::vector<Player>>& rosters, size_t first, size_t last);

    // A new file begins: no player has taken an entry of it yet.
    void startFile();

    // Hands `give` every player that takes this entry of the current file, named `name`.
    template <class Give>
    void match(std::string_view name, NameMatching matching, Give give) {
        const auto found = names.find(name);
        if (found == names.end()) {
            return;
        }
        NameEntry& entry = entries[found->second];
        if (entry.file != file) {
            entry.file = file;
            entry.seen = 0;
        }
        const uint32_t occurrence = entry.seen++;
        if (matching == NameMatching::FirstEntry && occurrence > 0) {
            return;
        }
        for (uint32_t s = entry.firstSlot; s != kNone; s = slots[s].next) {
            Slot& slot = slots[s];
            if (matching == NameMatching::FirstEntry || slot.rank == occurrence) {
                slot.file = file;
                give(*slot.player);
            }
        }
    }

    // Hands `give` every player, in position and roster order, that took no entry of the
    // current file.
    template <class Give>
    void forEachUnmatched(Give give) {
        for (Slot& slot : slots) {
            if (slot.file != file) {
                give(*slot.player);
            }
        }
    }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Slot {
        Player* player;
        uint32_t rank;  // among the entries of the same name in its position
        uint32_t next;  // the next slot of the same name
        uint32_t file;  // the file whose entry it took last
    };
    struct NameEntry {
        uint32_t firstSlot;
        uint32_t lastSlot;
        size_t lastPosition;
        uint32_t inLastPosition;
        uint32_t file;
        uint32_t seen;  // entries of the name met in that file
    };

    std::vector<Slot> slots;
    std::vector<NameEntry> entries;
    std::unordered_map<std::string_view, uint32_t> names;
    uint32_t file = 0;
};

}  // namespace rostrix
