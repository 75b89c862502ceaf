// Figures carried over from an earlier week: which week they come from, as the store recorded
// the files listing each player, and the note the Select Players lists and the card show.
#include <gtest/gtest.h>

#include "SeasonPool.h"
#include "card/PlayerCardWindowLogic.h"
#include "data/CarriedWeeks.h"
#include "gui/SelectPlayersPageLogic.h"

namespace rostrix {

namespace {

using Notes = std::vector<std::string>;

TEST(CarriedWeeksTest, ALoadedPoolCarriesFromTheLastWeekWhoseFileListedThePlayer) {
    const SeasonPool fixture;
    struct Case {
        const char* player;
        int week;
        CarriedWeeks expected;
    };
    const Case cases[] = {
        // Missing from both files of week 3: everything comes from week 2.
        {"Al Absent", 2, {1, 1}},
        {"Al Absent", 1, {-1, -1}},
        {"Al Absent", 3, {-1, -1}},
        // Missing from the statistics of week 2 only.
        {"Sam Statless", 1, {-1, 0}},
        {"Sam Statless", 2, {-1, -1}},
        // Not listed before week 4: nothing earlier to carry, the figures are none.
        {"Lou Late", 0, {-1, -1}},
        {"Lou Late", 2, {-1, -1}},
        {"Tim Traded", 4, {-1, -1}},
        // No week chosen, or one that was not loaded.
        {"Al Absent", -1, {-1, -1}},
        {"Al Absent", 5, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(carriedWeeks(fixture.player(c.player), c.week), c.expected)
            << c.player << " week " << c.week;
    }
}

TEST(CarriedWeeksTest, TheNoteNamesTheWeekEachKindOfFigureComesFrom) {
    struct Case {
        CarriedWeeks carried;
        int week;
        const char* expected;
    };
    const Case cases[] = {
        {{-1, -1}, 4, ""},
        {{2, 2}, 4, "Not listed in the files of week 5: figures of week 3"},
        {{3, -1}, 4, "Not listed in the player info of week 5: team and cost of week 4"},
        {{-1, 0}, 1, "Not listed in the statistics of week 2: points and games of week 1"},
        {{1, 0},
         3,
         "Not listed in the files of week 4: team and cost of week 2, points and games of week "
         "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(carriedWeeksNote(c.carried, c.week), c.expected) << c.expected;
    }
}

TEST(CarriedWeeksTest, TheListsAndTheCardMarkTheSameWeeks) {
    const SeasonPool fixture;
    const std::vector<Player>& centres = fixture.pool().positionPlayers[0];
    for (int week = 0; week < 5; ++week) {
        const Notes rows = playerGridRowNotes(centres, week);
        ASSERT_EQ(rows.size(), centres.size());
        for (size_t row = 0; row < centres.size(); ++row) {
            const Notes card = cardRowNotes(centres[row], 5);
            EXPECT_EQ(card[static_cast<size_t>(week)], rows[row])
                << centres[row].name << " week " << week;
        }
    }
    const Player& al = fixture.player("Al Absent");
    EXPECT_EQ(cardRowNotes(al, 5),
              (Notes{"", "", "Not listed in the files of week 3: figures of week 2", "", ""}));
    const Player& sam = fixture.player("Sam Statless");
    EXPECT_EQ(cardRowNotes(sam, 5)[1],
              "Not listed in the statistics of week 2: points and games of week 1");
    // Without a week nothing is marked.
    EXPECT_EQ(playerGridRowNotes(centres, -1), Notes(centres.size()));
}

}  // namespace

}  // namespace rostrix
