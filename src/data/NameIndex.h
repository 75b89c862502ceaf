#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace rostrix {

// Finds the entries of a weekly file by player name, in file order, without scanning the whole
// list for every player: the first entry of a name, and optionally using each entry only once.
class NameIndex {
public:
    explicit NameIndex(const std::vector<std::string>& names) {
        for (size_t i = 0; i < names.size(); ++i) {
            entries[names[i]].push_back(i);
        }
    }

    // The first entry with this name; false when there is none.
    bool first(const std::string& name, size_t& index) const {
        const auto found = entries.find(name);
        if (found == entries.end() || found->second.empty()) {
            return false;
        }
        index = found->second.front();
        return true;
    }

    // The first entry with this name not taken yet, which is then taken.
    bool take(const std::string& name, size_t& index) {
        const auto found = entries.find(name);
        if (found == entries.end() || found->second.empty()) {
            return false;
        }
        index = found->second.front();
        found->second.pop_front();
        return true;
    }

private:
    std::unordered_map<std::string, std::deque<size_t>> entries;
};

}  // namespace rostrix
