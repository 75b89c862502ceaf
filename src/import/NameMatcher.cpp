/*
 * Resolves a name from another source to a roster name, and finds roster or league names close to
 * a misspelled one. NameMatcher builds its lookup maps once from the roster; aliases may be added
 * later, and match tries them in a fixed order before any folded comparison. closeNames compares a
 * name against every name of a pool. CloseNameIndex gets the same kind of answer for a large table
 * by comparing only names that share a folded word, and ClosestKept keeps its results in the order
 * closeNames would give.
 */
#include "import/NameMatcher.h"

#include <algorithm>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <unordered_set>

#include "import/NameFolding.h"
#include "import/PatternDistance.h"

namespace rostrix {

NameMatcher::NameMatcher(const std::vector<std::string>& names) {
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // A repeated roster name is taken once, so no key lists the same name twice.
        if (seen.insert(name).second) {
            rosterNames.push_back(name);
            exactNames.insert(name);
            const std::string key = foldName(name);
            // Several roster names may fold to one key; match reports such a key as Ambiguous,
            // with its names in roster order.
            byFoldedKey[key].push_back(name);
            // For "Smith Jr" the bare key is "smith", so a source "Smith" can still find this name
            // when no roster name folds to "smith" itself.
            byBareKey[withoutGenerationalSuffix(key)].push_back(name);
        }
    }
}

bool NameMatcher::addAlias(const std::string& sourceName, const std::string& rosterName) {
    // Only an exact roster name is accepted as a target; a folded or aliased name is not looked up
    // here.
    if (exactNames.count(rosterName) == 0) {
        return false;
    }
    // A later alias for the same source name replaces the earlier one, in both maps.
    aliases[sourceName] = rosterName;
    // The folded entry lets other spellings of the source (case, accents, "Last, First") reach the
    // same alias.
    foldedAliases[foldName(sourceName)] = rosterName;
    return true;
}

NameMatch NameMatcher::match(const std::string& sourceName) const {
    NameMatch result;
    if (const auto alias = aliases.find(sourceName); alias != aliases.end()) {
        result.kind = MatchKind::Alias;
        result.rosterName = alias->second;
        return result;
    }
    if (exactNames.count(sourceName) != 0) {
        result.kind = MatchKind::Exact;
        result.rosterName = sourceName;
        return result;
    }
    // The aliases as written and the exact names are tried before folding, so they win over any
    // folded match.
    const std::string key = foldName(sourceName);
    if (const auto alias = foldedAliases.find(key); alias != foldedAliases.end()) {
        result.kind = MatchKind::Alias;
        result.rosterName = alias->second;
        return result;
    }
    auto found = byFoldedKey.find(key);
    // A name of only punctuation or blanks folds to an empty key and matches nothing.
    if (key.empty()) {
        return result;
    }
    if (found == byFoldedKey.end()) {
        found = byBareKey.find(withoutGenerationalSuffix(key));
        // The bare-key fallback gives a match only when exactly one roster name has that bare key;
        // several give None, not Ambiguous.
        if (found == byBareKey.end() || found->second.size() != 1) {
            return result;
        }
    }
    if (found->second.size() > 1) {
        result.kind = MatchKind::Ambiguous;
        result.alternatives = found->second;
        return result;
    }
    result.kind = MatchKind::Folded;
    result.rosterName = found->second.front();
    return result;
}

std::vector<std::string> NameMatcher::suggestions(const std::string& name, size_t count) const {
    return closeNames(name, rosterNames, count);
}

std::vector<std::string> closeNames(const std::string& name, const std::vector<std::string>& pool,
                                    size_t count) {
    const std::string key = foldName(name);
    std::vector<std::pair<size_t, std::string>> scored;
    for (const std::string& candidate : pool) {
        const std::string candidateKey = foldName(candidate);
        const size_t longer = std::max(key.size(), candidateKey.size());
        const size_t distance = editDistance(key, candidateKey);
        // The allowed distance is a third of the longer key, but at least 3: keys of 6 and 14
        // letters allow 3 and 4.
        if (distance <= std::max<size_t>(3, longer / 3)) {
            scored.emplace_back(distance, candidate);
        }
    }
    // stable_sort keeps pool order among equal distances, so the earlier name of a tie comes
    // first.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> result;
    for (size_t i = 0; i < scored.size() && result.size() < count; ++i) {
        // The pool may hold a name more than once; each is returned once, and count 0 returns
        // nothing.
        if (std::find(result.begin(), result.end(), scored[i].second) == result.end()) {
            result.push_back(scored[i].second);
        }
    }
    return result;
}

namespace {

std::vector<std::string> keyWords(const std::string& key) {
    std::vector<std::string> words;
    for (size_t start = 0; start < key.size();) {
        // Splits a folded key at single blanks; empty pieces are skipped, and start passes the end
        // after the last word.
        const size_t end = std::min(key.find(' ', start), key.size());
        if (end > start) {
            words.push_back(key.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

// The `count` closest so far, by distance and then by index: the order closeNames gives.
class ClosestKept {
public:
    explicit ClosestKept(size_t wanted) : count(wanted) {}

    bool full() const { return kept.size() == count; }
    // When full: the distance a later candidate must come under to be kept.
    size_t worst() const { return kept.back().first; }

    // Candidates come in ascending index order, so a tie stays behind the ones kept.
    void offer(size_t distance, size_t index) {
        // upper_bound places the new candidate after all kept ones of equal distance, so among
        // ties the lower index stays first.
        const auto place =
            std::upper_bound(kept.begin(), kept.end(), distance,
                             [](size_t value, const std::pair<size_t, size_t>& entry) {
                                 return value < entry.first;
                             });
        kept.insert(place, {distance, index});
        // Only the `count` best are held; the one dropped is the worst, or a newcomer tied with
        // the worst.
        if (kept.size() > count) {
            kept.pop_back();
        }
    }

    const std::vector<std::pair<size_t, size_t>>& entries() const { return kept; }

private:
    size_t count;
    std::vector<std::pair<size_t, size_t>> kept;  // distance, index
};

}  // namespace

CloseNameIndex::CloseNameIndex(const std::vector<std::string>& allNames) {
    names.reserve(allNames.size());
    keys.reserve(allNames.size());
    // The views point into `allNames`, which outlives this constructor, so no name is copied for
    // the duplicate check.
    std::unordered_set<std::string_view> seen;  // views of `allNames`, alive meanwhile
    seen.reserve(allNames.size());
    std::vector<std::pair<uint32_t, uint32_t>> wordOfName;  // word, index; indexes ascending
    std::vector<uint32_t> ids;
    for (const std::string& name : allNames) {
        if (!seen.insert(name).second) {
            continue;
        }
        const auto index = static_cast<uint32_t>(names.size());
        names.push_back(name);
        keys.push_back(foldName(name));
        ids.clear();
        for (std::string& word : keyWords(keys.back())) {
            const auto id = static_cast<uint32_t>(wordIds.size());
            // try_emplace keeps a word's existing id, so ids are given in first-seen order of
            // words.
            ids.push_back(wordIds.try_emplace(std::move(word), id).first->second);
        }
        // A name repeating a word ("lee lee") is posted once under it.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        for (uint32_t id : ids) {
            wordOfName.emplace_back(id, index);
        }
    }
    // The word lists are laid out by counting sort: counts at id + 1, prefix sums, then a scatter.
    // For "a b" and "b c" the starts become 0, 1, 3, 4 and word "b" holds names 0 and 1.
    wordStart.assign(wordIds.size() + 1, 0);
    for (const auto& [id, index] : wordOfName) {
        ++wordStart[id + 1];
    }
    for (size_t id = 0; id < wordIds.size(); ++id) {
        wordStart[id + 1] += wordStart[id];
    }
    // next[w] is the next free slot of word w; as wordOfName runs in ascending name index, each
    // word's list comes out ascending.
    std::vector<uint32_t> next(wordStart.begin(), wordStart.end() - 1);
    postings.resize(wordOfName.size());
    for (const auto& [id, index] : wordOfName) {
        postings[next[id]++] = index;
    }
}

std::vector<std::string> CloseNameIndex::closeTo(const std::string& name, size_t count) const {
    // With count 0 nothing is wanted; this also keeps ClosestKept from being full while empty.
    if (count == 0) {
        return {};
    }
    // A word shared by thousands of names (a common first name) says little and would cost a
    // comparison with each; it is used only when no rarer word is shared.
    constexpr size_t kCommonWord = 2048;
    const std::string key = foldName(name);
    std::vector<std::span<const uint32_t>> rare;
    std::optional<std::span<const uint32_t>> rarest;
    // Words of the name that no indexed name has are ignored; if no word is shared, no candidate
    // is compared and the result is empty.
    for (const std::string& word : keyWords(key)) {
        if (const auto found = wordIds.find(word); found != wordIds.end()) {
            const std::span<const uint32_t> list(postings.data() + wordStart[found->second],
                                                 postings.data() + wordStart[found->second + 1]);
            if (list.size() <= kCommonWord) {
                rare.push_back(list);
            } else if (!rarest || list.size() < rarest->size()) {
                rarest = list;
            }
        }
    }
    std::vector<uint32_t> merged;
    std::span<const uint32_t> candidates = rarest.value_or(std::span<const uint32_t>());
    // A single rare list is used in place, without a copy; several are merged, sorted and made
    // unique so indexes stay ascending for ClosestKept.
    if (rare.size() == 1) {
        candidates = rare.front();
    } else if (!rare.empty()) {
        for (const std::span<const uint32_t> list : rare) {
            merged.insert(merged.end(), list.begin(), list.end());
        }
        std::sort(merged.begin(), merged.end());
        merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
        candidates = merged;
    }
    // As closeNames: within a third of the longer key's length, and at least 3.
    const PatternDistance distance(key);
    ClosestKept closest(count);
    for (size_t index : candidates) {
        const std::string& candidateKey = keys[index];
        const size_t longer = std::max(key.size(), candidateKey.size());
        size_t limit = std::max<size_t>(3, longer / 3);
        if (closest.full()) {
            if (closest.worst() == 0) {
                break;  // nothing later can come before what is kept
            }
            // Once full, a candidate only enters at a distance below the worst kept, since a tie
            // would be dropped again; the limit is tightened so fewer candidates pass.
            limit = std::min(limit, closest.worst() - 1);
        }
        const size_t found = distance.within(candidateKey, limit);
        // A candidate is kept only when within gives a value no greater than the limit.
        if (found <= limit) {
            closest.offer(found, index);
        }
    }
    std::vector<std::string> result;
    // Names come out closest first and, among equal distances, in first-seen order; the distances
    // are dropped.
    for (const auto& [unused, index] : closest.entries()) {
        result.push_back(names[index]);
    }
    return result;
}

}  // namespace rostrix
