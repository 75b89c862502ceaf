#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace rostrix {

enum class MatchKind { Exact, Alias, Folded, Ambiguous, None };

struct NameMatch {
    MatchKind kind = MatchKind::None;
    std::string rosterName;                 // for Exact, Alias and Folded
    std::vector<std::string> alternatives;  // for Ambiguous: the roster names that fit equally
};

// Finds the roster name that a name from another source means: the user's aliases first, then
// the exact name, then a single roster name with the same folded key (foldName), then a single
// roster name that is the same without a generational suffix ("Jr.", "Sr.", "II", "III").
class NameMatcher {
public:
    explicit NameMatcher(const std::vector<std::string>& rosterNames);

    // Records that `sourceName` means `rosterName`; false when no roster has that name.
    bool addAlias(const std::string& sourceName, const std::string& rosterName);

    NameMatch match(const std::string& sourceName) const;

    // Up to `count` roster names close to `name`, closest first.
    std::vector<std::string> suggestions(const std::string& name, size_t count = 3) const;

    const std::vector<std::string>& names() const { return rosterNames; }

private:
    std::vector<std::string> rosterNames;  // each once, in roster order
    std::set<std::string> exactNames;
    std::map<std::string, std::vector<std::string>> byFoldedKey;
    std::map<std::string, std::vector<std::string>> byBareKey;  // without "Jr.", "II", ...
    std::map<std::string, std::string> aliases;                 // source name as written
    std::map<std::string, std::string> foldedAliases;           // folded source name
};

// Up to `count` names of `pool` whose folded form is close to that of `name` (at most a third
// of the longer name's letters differ, and at least three may), closest first.
std::vector<std::string> closeNames(const std::string& name, const std::vector<std::string>& pool,
                                    size_t count = 3);

// Close names among many (the names of a whole league's table) without comparing against each:
// only names that share a word with the one asked about are compared, which finds the usual
// misspellings ("Conor McDavid" for "Connor McDavid") in a million rows at once.
class CloseNameIndex {
public:
    explicit CloseNameIndex(const std::vector<std::string>& names);

    // As closeNames, among the indexed names that share a folded word with `name`; words that
    // thousands of names share are left out when a rarer one is shared.
    std::vector<std::string> closeTo(const std::string& name, size_t count = 3) const;

private:
    std::vector<std::string> names;  // each once, in first-seen order
    std::vector<std::string> keys;   // their folded forms (foldName)
    // The names holding each folded word: word w's indexes, ascending, are
    // postings[wordStart[w]] up to postings[wordStart[w + 1]]. One table for all words, as a
    // league's names have about as many words as rows.
    std::unordered_map<std::string, uint32_t> wordIds;
    std::vector<uint32_t> wordStart;
    std::vector<uint32_t> postings;
};

}  // namespace rostrix
