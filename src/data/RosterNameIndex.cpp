/*
 * Builds, once, an open-addressing hash table from each distinct player name to a chain of its
 * roster slots, ranked within each position. For each weekly file, match looks each entry's name
 * up and marks the slots it belongs to in entryOfSlot. startFile clears those marks before each
 * file. The count of a name's entries seen in a file is reset lazily through a file number, rather
 * than by clearing every name.
 */
#include "data/RosterNameIndex.h"

#include <algorithm>
#include <functional>

namespace rostrix {

namespace {

size_t hashOf(std::string_view name) {
    return std::hash<std::string_view>{}(name);
}

}  // namespace

RosterNameIndex::RosterNameIndex(std::vector<std::vector<Player>>& rosters, size_t first,
                                 size_t last) {
    size_t count = 0;
    for (size_t position = first; position < last && position < rosters.size(); ++position) {
        count += rosters[position].size();
    }
    // At most half full, so that probes stay short.
    size_t bucketCount = 16;
    // A power of two, so the mask in find works: 20 players need at least 40 buckets, so 16
    // doubles to 32, then 64.
    while (bucketCount < 2 * count) {
        bucketCount *= 2;
    }
    buckets.assign(bucketCount, 0);
    slots.reserve(count);
    std::vector<NameTail> tails;
    for (size_t position = first; position < last && position < rosters.size(); ++position) {
        for (Player& player : rosters[position]) {
            const auto slot = static_cast<uint32_t>(slots.size());
            const size_t hash = hashOf(player.name);
            const uint32_t found = find(player.name, hash);
            // tails runs parallel to entries, one per distinct name, so the index find returns
            // also indexes tails. Ranks count a name's earlier slots in the same position: Smith,
            // Smith in position 0 and Smith in position 1 get ranks 0, 1, 0, chained in that
            // order.
            uint32_t rank = 0;
            if (found == kNone) {
                addName(player.name, hash, slot);
                tails.push_back(NameTail{slot, position, 1});
            } else {
                NameTail& tail = tails[found];
                rank = tail.lastPosition == position ? tail.inLastPosition : 0;
                tail.inLastPosition = rank + 1;
                tail.lastPosition = position;
                slots[tail.lastSlot].next = slot;
                tail.lastSlot = slot;
            }
            slots.push_back(Slot{&player, rank, kNone});
        }
    }
    entryOfSlot.assign(slots.size(), kNone);
}

uint32_t RosterNameIndex::find(std::string_view name, size_t hash) const {
    const size_t mask = buckets.size() - 1;
    const uint64_t tag = hash >> 32;
    // The loop ends because at most half the buckets are full, so probing reaches an empty one;
    // the bucket's high half is compared before the name itself.
    for (size_t b = hash & mask;; b = (b + 1) & mask) {
        const uint64_t held = buckets[b];
        if (held == 0) {
            return kNone;
        }
        if ((held >> 32) != tag) {
            continue;
        }
        // Stored as entry + 1, so zero can mark an empty bucket.
        const auto index = static_cast<uint32_t>(held & 0xffffffffU) - 1;
        const NameEntry& entry = entries[index];
        if (std::string_view(names).substr(entry.offset, entry.length) == name) {
            return index;
        }
    }
}

void RosterNameIndex::addName(std::string_view name, size_t hash, uint32_t slot) {
    const auto index = static_cast<uint32_t>(entries.size());
    entries.push_back(NameEntry{static_cast<uint32_t>(names.size()),
                                static_cast<uint32_t>(name.size()), slot, 0, 0});
    names.append(name);
    const size_t mask = buckets.size() - 1;
    size_t b = hash & mask;
    while (buckets[b] != 0) {
        b = (b + 1) & mask;
    }
    buckets[b] = (static_cast<uint64_t>(hash >> 32) << 32) | (index + 1);
}

void RosterNameIndex::startFile() {
    ++file;
    std::fill(entryOfSlot.begin(), entryOfSlot.end(), kNone);
}

void RosterNameIndex::match(std::string_view name, uint32_t entryNumber, NameMatching matching) {
    const uint32_t found = find(name, hashOf(name));
    if (found == kNone) {
        return;
    }
    NameEntry& entry = entries[found];
    // The first entry of a name in a new file restarts that name's count.
    if (entry.file != file) {
        entry.file = file;
        entry.seen = 0;
    }
    const uint32_t occurrence = entry.seen++;
    if (matching == NameMatching::FirstEntry && occurrence > 0) {
        return;
    }
    for (uint32_t s = entry.firstSlot; s != kNone; s = slots[s].next) {
        // FirstEntry gives the first entry to every slot of the name; otherwise the kth entry of
        // the name in the file goes to the slots of rank k, so the second Smith goes to the rank-1
        // Smith of each position.
        if (matching == NameMatching::FirstEntry || slots[s].rank == occurrence) {
            entryOfSlot[s] = entryNumber;
        }
    }
}

}  // namespace rostrix
