#include "import/NameMatcher.h"

#include <algorithm>
#include <set>

#include "import/NameFolding.h"

namespace rostrix {

NameMatcher::NameMatcher(const std::vector<std::string>& names) {
    std::set<std::string> seen;
    for (const std::string& name : names) {
        if (seen.insert(name).second) {
            rosterNames.push_back(name);
            exactNames.insert(name);
            const std::string key = foldName(name);
            byFoldedKey[key].push_back(name);
            byBareKey[withoutGenerationalSuffix(key)].push_back(name);
        }
    }
}

bool NameMatcher::addAlias(const std::string& sourceName, const std::string& rosterName) {
    if (exactNames.count(rosterName) == 0) {
        return false;
    }
    aliases[sourceName] = rosterName;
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
    const std::string key = foldName(sourceName);
    if (const auto alias = foldedAliases.find(key); alias != foldedAliases.end()) {
        result.kind = MatchKind::Alias;
        result.rosterName = alias->second;
        return result;
    }
    auto found = byFoldedKey.find(key);
    if (key.empty()) {
        return result;
    }
    if (found == byFoldedKey.end()) {
        found = byBareKey.find(withoutGenerationalSuffix(key));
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
        if (distance <= std::max<size_t>(3, longer / 3)) {
            scored.emplace_back(distance, candidate);
        }
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> result;
    for (size_t i = 0; i < scored.size() && result.size() < count; ++i) {
        if (std::find(result.begin(), result.end(), scored[i].second) == result.end()) {
            result.push_back(scored[i].second);
        }
    }
    return result;
}

namespace {

std::vector<std::string> foldedWords(const std::string& name) {
    std::vector<std::string> words;
    const std::string key = foldName(name);
    for (size_t start = 0; start < key.size();) {
        const size_t end = std::min(key.find(' ', start), key.size());
        if (end > start) {
            words.push_back(key.substr(start, end - start));
        }
        start = end + 1;
    }
    return words;
}

}  // namespace

CloseNameIndex::CloseNameIndex(const std::vector<std::string>& allNames) {
    std::set<std::string> seen;
    for (const std::string& name : allNames) {
        if (!seen.insert(name).second) {
            continue;
        }
        const size_t index = names.size();
        names.push_back(name);
        for (const std::string& word : foldedWords(name)) {
            std::vector<size_t>& list = byWord[word];
            if (list.empty() || list.back() != index) {
                list.push_back(index);
            }
        }
    }
}

std::vector<std::string> CloseNameIndex::closeTo(const std::string& name, size_t count) const {
    // A word shared by thousands of names (a common first name) says little and would cost a
    // comparison with each; it is used only when no rarer word is shared.
    constexpr size_t kCommonWord = 2048;
    std::set<size_t> candidates;
    const std::vector<size_t>* rarest = nullptr;
    for (const std::string& word : foldedWords(name)) {
        if (const auto found = byWord.find(word); found != byWord.end()) {
            if (found->second.size() <= kCommonWord) {
                candidates.insert(found->second.begin(), found->second.end());
            } else if (rarest == nullptr || found->second.size() < rarest->size()) {
                rarest = &found->second;
            }
        }
    }
    if (candidates.empty() && rarest != nullptr) {
        candidates.insert(rarest->begin(), rarest->end());
    }
    std::vector<std::string> pool;
    pool.reserve(candidates.size());
    for (size_t index : candidates) {
        pool.push_back(names[index]);
    }
    return closeNames(name, pool, count);
}

}  // namespace rostrix
