// Reconciling the names of a CSV with the pool's rosters.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "import/NameFolding.h"
#include "import/NameMatcher.h"
#include "import/PatternDistance.h"

namespace rostrix {

namespace {

// The last two entries repeat one name on purpose; the exact-match cases below still expect that
// repeated name to come back as Exact with that name, not as Ambiguous.
const std::vector<std::string> kRoster = {"Tim St\xC3\xBCtzle",  "Connor McDavid",
                                          "Jean-Gabriel Pageau", "Ryan O'Reilly",
                                          "Sebastian Aho",       "Sebastian Aho"};

// The table expects folding to lower the case, strip accents from multi-byte letters, turn hyphens
// into spaces, drop apostrophes and dots, trim spaces, turn "Last, First" into "first last", and
// drop a trailing multi-byte character; an empty name folds to an empty key.
TEST(NameFolding, DropsCaseAccentsPunctuationAndTurnsLastFirst) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Tim St\xC3\xBCtzle", "tim stutzle"},
        {"TIM STUTZLE", "tim stutzle"},
        {"St\xC3\xBCtzle, Tim", "tim stutzle"},
        {"  McDavid ,  Connor ", "connor mcdavid"},
        {"Jean-Gabriel Pageau", "jean gabriel pageau"},
        {"Ryan O'Reilly", "ryan oreilly"},
        {"J.T. Miller", "jt miller"},
        {"Mika Zibanejad\xE2\x80\x8B", "mika zibanejad"},
        {"\xC3\x98yvind S\xC3\xB8rensen", "oyvind sorensen"},
        {"", ""},
    };
    // The streamed name tells which row of the table failed.
    for (const auto& c : cases) {
        EXPECT_EQ(foldName(c.name), c.key) << c.name;
    }
}

// Exact roster spellings win first, then names whose folded keys agree, and a name with no match
// gives None with an empty rosterName.
TEST(NameMatcher, ExactThenFoldedThenNothing) {
    const NameMatcher matcher(kRoster);
    const struct {
        const char* source;
        MatchKind kind;
        const char* rosterName;
    } cases[] = {
        {"Connor McDavid", MatchKind::Exact, "Connor McDavid"},
        {"Tim Stutzle", MatchKind::Folded, "Tim St\xC3\xBCtzle"},
        {"McDavid, Connor", MatchKind::Folded, "Connor McDavid"},
        {"jean gabriel pageau", MatchKind::Folded, "Jean-Gabriel Pageau"},
        {"Ryan OReilly", MatchKind::Folded, "Ryan O'Reilly"},
        {"Sebastian Aho", MatchKind::Exact, "Sebastian Aho"},
        {"Wayne Gretzky", MatchKind::None, ""},
    };
    for (const auto& c : cases) {
        const NameMatch match = matcher.match(c.source);
        EXPECT_EQ(match.kind, c.kind) << c.source;
        EXPECT_EQ(match.rosterName, c.rosterName) << c.source;
    }
}

// addAlias refuses an alias whose target is not on the roster. Aliases are looked up before exact
// names, and their source is compared in folded form, so "jg pageau" reaches the "JG Pageau" alias
// with kind Alias.
TEST(NameMatcher, AliasesComeFirst_AndMustNameARosterPlayer) {
    NameMatcher matcher(kRoster);
    EXPECT_TRUE(matcher.addAlias("JG Pageau", "Jean-Gabriel Pageau"));
    EXPECT_TRUE(matcher.addAlias("Connor McDavid", "Tim St\xC3\xBCtzle"));  // overrides exact
    EXPECT_FALSE(matcher.addAlias("Someone", "Not On Roster"));
    EXPECT_EQ(matcher.match("JG Pageau").rosterName, "Jean-Gabriel Pageau");
    EXPECT_EQ(matcher.match("jg pageau").kind, MatchKind::Alias);
    EXPECT_EQ(matcher.match("Connor McDavid").rosterName, "Tim St\xC3\xBCtzle");
}

// The three roster names differ only in case and a trailing space, so all fold to one key; the
// source is none of them exactly, and the folded lookup finds three owners and lists every one in
// alternatives.
TEST(NameMatcher, TwoRosterNamesThatFoldAlikeAreAmbiguous) {
    const NameMatcher matcher({"Elias Pettersson", "Elias Pettersson ", "elias pettersson"});
    const NameMatch match = matcher.match("ELIAS PETTERSSON");
    EXPECT_EQ(match.kind, MatchKind::Ambiguous);
    EXPECT_EQ(match.alternatives.size(), 3u);
}

// "Conor McDavid" is one letter from "Connor McDavid", so that name must lead the at most three
// suggestions; a name sharing nothing close gets none.
TEST(NameMatcher, SuggestsUpToThreeCloseNamesClosestFirst) {
    const NameMatcher matcher(
        {"Connor McDavid", "Connor Bedard", "Conor Garland", "Connor Brown", "Sidney Crosby"});
    const std::vector<std::string> close = matcher.suggestions("Conor McDavid");
    ASSERT_FALSE(close.empty());
    EXPECT_LE(close.size(), 3u);
    EXPECT_EQ(close.front(), "Connor McDavid");
    EXPECT_TRUE(matcher.suggestions("Zdeno Chara").empty());
}

// "Jr.", "Sr.", "II" and "III" are left out when that leaves one roster name.
TEST(NameMatcher, GenerationalSuffixesWhenThatLeavesOneName) {
    // Both "Alex Brown" and "Alex Brown II" are on the roster, so dropping suffixes leaves two
    // names with the same key, which the "Alex Brown III" case expects to give None.
    const NameMatcher matcher({"Ryan Smith Jr.", "Paul Jones", "Alex Brown", "Alex Brown II"});
    const struct {
        const char* source;
        MatchKind kind;
        const char* rosterName;
    } cases[] = {
        {"Ryan Smith", MatchKind::Folded, "Ryan Smith Jr."},
        {"Smith Jr., Ryan", MatchKind::Folded, "Ryan Smith Jr."},
        {"Ryan Smith Sr", MatchKind::Folded, "Ryan Smith Jr."},
        {"Paul Jones III", MatchKind::Folded, "Paul Jones"},
        {"Alex Brown III", MatchKind::None, ""},  // two roster names fit
        {"Alex Brown II", MatchKind::Exact, "Alex Brown II"},
        {"Ryan Smithson", MatchKind::None, ""},
    };
    // "Ryan Smith Sr" still reaches the Jr. name, since the suffix is left out on both sides,
    // while "Ryan Smithson" does not: dropping suffixes makes no match of a longer surname.
    for (const auto& c : cases) {
        const NameMatch match = matcher.match(c.source);
        EXPECT_EQ(match.kind, c.kind) << c.source;
        EXPECT_EQ(match.rosterName, c.rosterName) << c.source;
    }
}

// Among a league's names, close ones are found through a shared word, in first-seen order on
// ties, as closeNames gives them.
TEST(CloseNameIndex, FindsMisspellingsThatShareAWord) {
    // The thousand filler names all share the word "player" and nothing with the queries, so they
    // only widen the set the index has to search.
    std::vector<std::string> league = {"Conor McDavid", "Connor Mcdavid", "Tim Stutzle",
                                       "Zack Hyman"};
    for (int i = 0; i < 1000; ++i) {
        league.push_back("Player " + std::to_string(i));
    }
    const CloseNameIndex index(league);
    // The folded "Connor Mcdavid" equals the query's key and comes before "Conor McDavid", which
    // is one edit away, so the order is closest first.
    EXPECT_EQ(index.closeTo("Connor McDavid"),
              (std::vector<std::string>{"Connor Mcdavid", "Conor McDavid"}));
    // The query's accent folds away, which lets it match the unaccented league name.
    EXPECT_EQ(index.closeTo("Tim St\xC3\xBCtzle"), (std::vector<std::string>{"Tim Stutzle"}));
    EXPECT_EQ(index.closeTo("Nobody Here"), std::vector<std::string>{});
    // The "Last, First" query folds to the same key as the plain name, so the index must agree
    // with closeNames run over the whole league.
    EXPECT_EQ(index.closeTo("McDavid, Connor"), closeNames("Connor McDavid", league));
}

// kitten to sitting takes two substitutions and one insertion.
TEST(NameFolding, EditDistance) {
    EXPECT_EQ(editDistance("kitten", "sitting"), 3u);
    EXPECT_EQ(editDistance("", "abc"), 3u);
    EXPECT_EQ(editDistance("same", "same"), 0u);
}

// The distance from a prepared text, up to a limit, is editDistance wherever that is within
// the limit: texts on both sides of 64 bytes, multi-byte letters, empty texts.
TEST(PatternDistance, AgreesWithEditDistanceUpToTheLimit) {
    // The fixed seed gives the same pairs on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    // The alphabet mixes ASCII, a space and bytes above 127, so random texts hold multi-byte
    // letters as well as single bytes.
    const std::string letters = "aab cde\xC3\xBC\xC3";
    auto text = [&](size_t length) {
        std::string made;
        for (size_t i = 0; i < length; ++i) {
            made += letters[random() % letters.size()];
        }
        return made;
    };
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"kitten", "sitting"}, {"", "abc"}, {"abc", ""}, {"", ""}, {"same", "same"}};
    for (int i = 0; i < 400; ++i) {
        // Lengths of 0 to 71 bytes put texts on both sides of 64.
        const std::string a = text(random() % 72);
        std::string b = a;
        // Up to eight random edits keep b near a, so many distances fall within the small limits.
        for (size_t edits = random() % 9; edits > 0 && !b.empty(); --edits) {
            const size_t at = random() % b.size();
            switch (random() % 3) {
                case 0:
                    b[at] = letters[random() % letters.size()];
                    break;
                case 1:
                    b.erase(at, 1);
                    break;
                default:
                    b.insert(at, 1, letters[random() % letters.size()]);
            }
        }
        // Every fifth pair is an unrelated random text instead, for distances far beyond most
        // limits.
        pairs.emplace_back(a, i % 5 == 0 ? text(random() % 72) : b);
    }
    for (const auto& [a, b] : pairs) {
        const size_t exact = editDistance(a, b);
        const PatternDistance prepared(a);
        // The limits bracket the exact distance from below and above; at or above it the result
        // must equal editDistance, below it the result must only exceed the limit.
        for (size_t limit : {size_t{0}, size_t{1}, size_t{3}, exact, exact + 2, size_t{100}}) {
            const size_t found = prepared.within(b, limit);
            if (exact <= limit) {
                EXPECT_EQ(found, exact) << "'" << a << "' '" << b << "' limit " << limit;
            } else {
                EXPECT_GT(found, limit) << "'" << a << "' '" << b << "' limit " << limit;
            }
        }
    }
}

// The index's answers as the plain way gives them: every name sharing a rare folded word
// (else the names of the rarest common word) compared by closeNames.
class PlainCloseNames {
public:
    // The seen set drops repeated names, so each distinct name gets one index in first-seen order,
    // and byWord maps each folded word to the indices of the names holding it.
    explicit PlainCloseNames(const std::vector<std::string>& all) {
        std::set<std::string> seen;
        for (const std::string& each : all) {
            if (seen.insert(each).second) {
                for (const std::string& word : words(each)) {
                    std::vector<size_t>& list = byWord[word];
                    // A word repeated within one name would otherwise list that name twice; the
                    // new index is always the list's last, so comparing with back() is enough.
                    if (list.empty() || list.back() != names.size()) {
                        list.push_back(names.size());
                    }
                }
                names.push_back(each);
            }
        }
    }

    // Names sharing any word listed by at most 2048 names are pooled. Only when no such word
    // matches does the single rarest of the longer lists stand in. The pool then goes to
    // closeNames for at most count answers.
    std::vector<std::string> closeTo(const std::string& name, size_t count) const {
        std::set<size_t> chosen;
        const std::vector<size_t>* rarest = nullptr;
        for (const std::string& word : words(name)) {
            if (const auto found = byWord.find(word); found != byWord.end()) {
                if (found->second.size() <= 2048) {
                    chosen.insert(found->second.begin(), found->second.end());
                } else if (rarest == nullptr || found->second.size() < rarest->size()) {
                    // On equal list sizes the earlier word of the query keeps its place, because
                    // only a strictly smaller list replaces it.
                    rarest = &found->second;
                }
            }
        }
        if (chosen.empty() && rarest != nullptr) {
            chosen.insert(rarest->begin(), rarest->end());
        }
        std::vector<std::string> pool;
        // std::set yields indices in ascending order, which puts the pool back in first-seen
        // order, the order closeNames uses to break ties.
        for (size_t index : chosen) {
            pool.push_back(names[index]);
        }
        return closeNames(name, pool, count);
    }

private:
    // Words are the folded text split on whitespace, so an empty or punctuation-only name gives no
    // words and so no pool.
    static std::vector<std::string> words(const std::string& text) {
        std::vector<std::string> found;
        std::istringstream in(foldName(text));
        for (std::string word; in >> word;) {
            found.push_back(word);
        }
        return found;
    }

    std::vector<std::string> names;
    std::map<std::string, std::vector<size_t>> byWord;
};

// A league with two first names shared by thousands (common words), misspelled surnames,
// accents, "Last, First", suffixes, repeated rows and names past 64 letters; asked about
// misspellings, strangers and names of common words only, for 0 to 5 answers.
TEST(CloseNameIndex, GivesWhatComparingEachSharingNameGives) {
    std::mt19937 random(11);
    // Only every fiftieth row picks from all five first names; the rest pick from the first two,
    // so each of those two is in about half of the 4,400 names, past the 2048 that PlainCloseNames
    // allows a word before treating it as common.
    const char* const first[] = {"Arlen", "Brisk", "Corwin", "J\xC3\xA9r\xC3\xB4me", "Ivo"};
    const char* const syllables[] = {"kel", "mar", "ost", "pel", "qua", "rus", "stan",
                                     "tho", "um",  "van", "wex", "yar", "zel", "nn"};
    auto surname = [&] {
        std::string made;
        // Two to four syllables per surname.
        for (size_t parts = 2 + random() % 3; parts > 0; --parts) {
            made += syllables[random() % 14];
        }
        // An ASCII lowercase first letter becomes uppercase by subtracting 32; other bytes are
        // left as they are.
        made[0] = static_cast<char>(made[0] >= 'a' && made[0] <= 'z' ? made[0] - 32 : made[0]);
        return made;
    };
    auto misspelled = [&](std::string name) {
        for (size_t edits = random() % 4; edits > 0 && !name.empty(); --edits) {
            const size_t at = random() % name.size();
            switch (random() % 3) {
                case 0:
                    name[at] = static_cast<char>('a' + random() % 26);
                    break;
                case 1:
                    name.erase(at, 1);
                    break;
                default:
                    name.insert(at, 1, static_cast<char>('a' + random() % 26));
            }
        }
        return name;
    };
    std::vector<std::string> league;
    for (int i = 0; i < 4400; ++i) {
        const std::string given = first[random() % (i % 50 == 0 ? 5 : 2)];
        std::string name = given + " " + surname();
        // Six variants each get one chance in sixteen; the other ten leave the plain "First
        // Surname".
        switch (random() % 16) {
            case 0:
                name = surname() + ", " + given;
                break;
            case 1:
                name += " Jr.";
                break;
            case 2:
                name = misspelled(name);
                break;
            case 3:
                name += " " + surname() + surname() + surname() + surname() + surname();
                break;
            case 4:
                // This copies an earlier row to repeat a name; the first row has no earlier one
                // and stays as made.
                name = league.empty() ? name : league[random() % league.size()];
                break;
            case 5:
                name += " M\xC3\xBCller";
                break;
            default:
                break;
        }
        league.push_back(name);
    }
    const CloseNameIndex index(league);
    const PlainCloseNames plain(league);
    // Edge queries: empty, a common first name alone, two first names, a stranger and punctuation
    // only.
    std::vector<std::string> asked = {"", "Arlen", "Brisk Corwin", "Nobody Here", "  ,  "};
    for (int i = 0; i < 100; ++i) {
        const std::string& some = league[random() % league.size()];
        // A quarter of the queries are fresh names, the rest misspellings of league names.
        asked.push_back(i % 4 == 0 ? first[random() % 5] + std::string(" ") + surname()
                                   : misspelled(some));
    }
    size_t answered = 0;
    for (const std::string& name : asked) {
        // Counts of 0 to 5, zero included, check that the index cuts its answers as closeNames
        // does.
        const size_t count = random() % 6;
        const std::vector<std::string> expected = plain.closeTo(name, count);
        answered += expected.empty() ? 0 : 1;
        EXPECT_EQ(index.closeTo(name, count), expected) << "'" << name << "' " << count;
    }
    EXPECT_GT(answered, asked.size() / 2);  // the cases reach the comparisons
}

}  // namespace

}  // namespace rostrix
