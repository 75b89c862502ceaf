// Reconciling the names of a CSV with the pool's rosters.
#include <gtest/gtest.h>

#include "import/NameFolding.h"
#include "import/NameMatcher.h"

namespace rostrix {

namespace {

const std::vector<std::string> kRoster = {"Tim St\xC3\xBCtzle",  "Connor McDavid",
                                          "Jean-Gabriel Pageau", "Ryan O'Reilly",
                                          "Sebastian Aho",       "Sebastian Aho"};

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
    for (const auto& c : cases) {
        EXPECT_EQ(foldName(c.name), c.key) << c.name;
    }
}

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

TEST(NameMatcher, AliasesComeFirst_AndMustNameARosterPlayer) {
    NameMatcher matcher(kRoster);
    EXPECT_TRUE(matcher.addAlias("JG Pageau", "Jean-Gabriel Pageau"));
    EXPECT_TRUE(matcher.addAlias("Connor McDavid", "Tim St\xC3\xBCtzle"));  // overrides exact
    EXPECT_FALSE(matcher.addAlias("Someone", "Not On Roster"));
    EXPECT_EQ(matcher.match("JG Pageau").rosterName, "Jean-Gabriel Pageau");
    EXPECT_EQ(matcher.match("jg pageau").kind, MatchKind::Alias);
    EXPECT_EQ(matcher.match("Connor McDavid").rosterName, "Tim St\xC3\xBCtzle");
}

TEST(NameMatcher, TwoRosterNamesThatFoldAlikeAreAmbiguous) {
    const NameMatcher matcher({"Elias Pettersson", "Elias Pettersson ", "elias pettersson"});
    const NameMatch match = matcher.match("ELIAS PETTERSSON");
    EXPECT_EQ(match.kind, MatchKind::Ambiguous);
    EXPECT_EQ(match.alternatives.size(), 3u);
}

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
    for (const auto& c : cases) {
        const NameMatch match = matcher.match(c.source);
        EXPECT_EQ(match.kind, c.kind) << c.source;
        EXPECT_EQ(match.rosterName, c.rosterName) << c.source;
    }
}

// Among a league's names, close ones are found through a shared word, in first-seen order on
// ties, as closeNames gives them.
TEST(CloseNameIndex, FindsMisspellingsThatShareAWord) {
    std::vector<std::string> league = {"Conor McDavid", "Connor Mcdavid", "Tim Stutzle",
                                       "Zack Hyman"};
    for (int i = 0; i < 1000; ++i) {
        league.push_back("Player " + std::to_string(i));
    }
    const CloseNameIndex index(league);
    EXPECT_EQ(index.closeTo("Connor McDavid"),
              (std::vector<std::string>{"Connor Mcdavid", "Conor McDavid"}));
    EXPECT_EQ(index.closeTo("Tim St\xC3\xBCtzle"), (std::vector<std::string>{"Tim Stutzle"}));
    EXPECT_EQ(index.closeTo("Nobody Here"), std::vector<std::string>{});
    EXPECT_EQ(index.closeTo("McDavid, Connor"), closeNames("Connor McDavid", league));
}

TEST(NameFolding, EditDistance) {
    EXPECT_EQ(editDistance("kitten", "sitting"), 3u);
    EXPECT_EQ(editDistance("", "abc"), 3u);
    EXPECT_EQ(editDistance("same", "same"), 0u);
}

}  // namespace

}  // namespace rostrix
