#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/NameMatching.h"
#include "data/Player.h"

namespace rostrix {

// The roster entries ("slots") of some positions by name, so that each entry of a weekly file
// finds the players it belongs to at once, in every position, while the file is read once.
// The names are kept in one compact table, since a large pool's files list thousands of names
// in any order. The rosters must neither grow nor move while the index is in use.
class RosterNameIndex {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    RosterNameIndex(std::vector<std::vector<Player>>& rosters, size_t first, size_t last);

    // A new file begins: no slot has taken an entry of it yet.
    void startFile();

    // Entry number `entry` of the current file is named `name`: records it for the slots that
    // take it under `matching`.
    void match(std::string_view name, uint32_t entry, NameMatching matching);

    // The slots in position and roster order, and the entry of the current file each took.
    size_t slotCount() const { return slots.size(); }
    Player& player(size_t slot) const { return *slots[slot].player; }
    uint32_t entryOf(size_t slot) const { return entryOfSlot[slot]; }

private:
    struct Slot {
        Player* player;
        uint32_t rank;  // among the slots of the same name in its position
        uint32_t next;  // the next slot of the same name
    };
    // Kept small: a file's names are looked up in any order.
    struct NameEntry {
        uint32_t offset;  // of the name in `names`
        uint32_t length;
        uint32_t firstSlot;
        uint32_t file;  // the file in which `seen` counts
        uint32_t seen;  // entries of the name met in that file
    };
    // What building the index needs besides: where the slots of a name end.
    struct NameTail {
        uint32_t lastSlot;
        size_t lastPosition;
        uint32_t inLastPosition;
    };

    // The entry of `name`, or kNone.
    uint32_t find(std::string_view name, size_t hash) const;
    void addName(std::string_view name, size_t hash, uint32_t slot);

    std::string names;               // every name, one after the other
    std::vector<NameEntry> entries;  // one per distinct name
    // Open addressing, at most half full: the entry in the low half (entry + 1, 0 when empty),
    // high bits of the name's hash in the high half.
    std::vector<uint64_t> buckets;
    std::vector<Slot> slots;
    std::vector<uint32_t> entryOfSlot;
    uint32_t file = 0;
};

}  // namespace rostrix
