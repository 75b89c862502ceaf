// The Pool Settings tab: the pool's settings read-only, its caps edited and written at once.
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <fstream>
#include <sstream>

#include "MainFrameFixture.h"
#include "WxTestApp.h"
#include "gui/WindowIds.h"

namespace rostrix {

namespace {

using Texts = std::vector<std::string>;

// Fixture adding helpers that drive the Pool Settings tab's cap selector and read back the cap
// file written into the test pool's folder.
class PoolSettingsTabTest : public MainFrameTest {
protected:
    wxComboBox* capSelector() const { return byId<wxComboBox>(WindowIds::kSalaryCap); }

    // Collects every item of the cap selector in order, each passed through the fixture's text
    // helper.
    Texts capItems() const {
        Texts items;
        for (unsigned i = 0; i < capSelector()->GetCount(); ++i) {
            items.push_back(text(capSelector()->GetString(i)));
        }
        return items;
    }

    // Chooses the item, types `typed` over it and presses Set.
    void setCap(int item, const std::string& typed) {
        choose(capSelector(), item);
        // ChangeValue replaces the shown text without sending a text-changed event, so only the
        // Set click below acts on the typed value.
        capSelector()->ChangeValue(typed);
        click(byId<wxButton>(WindowIds::kSetSalaryCap));
        // Lets the events queued by the click run before a test checks the file, the store or the
        // items.
        wxYield();
    }

    static std::string capFile() {
        // Read in binary so the CR LF line ends written by the tab reach the comparisons
        // unchanged.
        std::ifstream in("./data/testpool/salarycap.txt", std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    // Centres Zed Able and amy Baker; wingers Walt Three, Wes One and Will Two: one team
    // costing 7449999.
    void addOneTeam() {
        // In name order, rows 3 to 4 of the centres are Zed Able and amy Baker, and rows 1 to 3 of
        // the wingers are Walt Three, Wes One and Will Two.
        selectRows(allPlayersGrid(), {{3, 4}});
        click(addButton());
        choose(positionSelector(), 1);
        selectRows(allPlayersGrid(), {{1, 3}});
        click(addButton());
        // Switches back to the centres, the position the grids showed before this helper ran.
        choose(positionSelector(), 0);
    }

    void compute() {
        {
            // Each hook fails the test if a modal dialog opens within its scope; the inner block
            // ends the first hook before the click gets its own.
            wxTestingModalHook noDialog(__FILE__, __LINE__, "open the Compute Best Team tab");
            notebook()->SetSelection(NotebookPages::kComputeBestTeam);
            flushEvents();
        }
        wxTestingModalHook noDialog(__FILE__, __LINE__, "compute");
        click(computeButton());
    }
};

TEST_F(PoolSettingsTabTest, ShowsTheSettingsReadOnlyAndEveryWeeksCap) {
    // Two caps give one item per week plus a "(new cap)" item for week 3, with the week 2 item
    // selected.
    openSamplePool({"50000000", "48000000"});
    EXPECT_EQ(text(byId<wxTextCtrl>(WindowIds::kPoolName)->GetValue()), "testpool");
    EXPECT_EQ(text(byId<wxTextCtrl>(WindowIds::kPoolPositions)->GetValue()),
              "centres (centre): 2 to pick\nwingers (winger): 3 to pick");
    // rfind with position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(text(byId<wxTextCtrl>(WindowIds::kCapKind)->GetValue()).rfind("Constant", 0), 0u);
    for (int id : {WindowIds::kPoolName, WindowIds::kPoolPositions, WindowIds::kCapKind}) {
        EXPECT_FALSE(byId<wxTextCtrl>(id)->IsEditable()) << id;
    }
    EXPECT_TRUE(capSelector()->IsShown());
    EXPECT_EQ(capItems(), (Texts{"50000000 - Week 1", "48000000 - Week 2", "(new cap) - Week 3"}));
    EXPECT_EQ(capSelector()->GetSelection(), 1);
    EXPECT_EQ(text(byId<wxStaticText>(WindowIds::kSalaryCapNote)->GetLabel()).find("no salary"),
              std::string::npos);
}

TEST_F(PoolSettingsTabTest, APoolWithoutCapsSaysSo) {
    // The cap kind "none" with no caps leaves only the new-cap item, and the selector is disabled.
    openPool(samplePositions(), 3, "none", {});
    EXPECT_EQ(capItems(), (Texts{"(new cap) - Week 1"}));
    EXPECT_EQ(text(byId<wxStaticText>(WindowIds::kSalaryCapNote)->GetLabel())
                  .rfind("This pool has no salary cap.", 0),
              0u);
    EXPECT_EQ(text(byId<wxTextCtrl>(WindowIds::kCapKind)->GetValue()).rfind("None", 0), 0u);
    EXPECT_FALSE(capSelector()->IsEnabled());
}

// A whole number, alone or in the item's own form, sets the chosen week's cap; the last item
// adds the next week's. The file and the store follow at once.
TEST_F(PoolSettingsTabTest, TypedCapsAreWrittenAtOnce) {
    openSamplePool({"50000000"});
    setCap(0, "7449999");
    EXPECT_EQ(capFile(), "7449999\r\n");
    EXPECT_EQ(pool->salaryCaps, (std::vector<double>{7449999}));
    EXPECT_EQ(capItems(), (Texts{"7449999 - Week 1", "(new cap) - Week 2"}));

    // Item 1 is the new-cap item; the value typed in the item's own form adds week 2, and the
    // selection stays on item 1.
    setCap(1, "40000000 - Week 2");
    EXPECT_EQ(capFile(), "7449999\r\n40000000\r\n");
    EXPECT_EQ(capItems(), (Texts{"7449999 - Week 1", "40000000 - Week 2", "(new cap) - Week 3"}));
    EXPECT_EQ(capSelector()->GetSelection(), 1);
}

TEST_F(PoolSettingsTabTest, AnythingElseIsInvalidInputAndChangesNothing) {
    openSamplePool({"50000000"});
    // Letters, a negative, a fraction, empty text, a form naming another week and exponent
    // notation are each rejected.
    for (const char* typed : {"abc", "-5", "1.5", "", "40000000 - Week 7", "4e7"}) {
        ShownMessage shown;
        // wxTEST_DIALOG runs setCap and answers the message box it expects through ExpectMessage,
        // which records the count and caption in shown.
        wxTEST_DIALOG(setCap(0, typed), ExpectMessage(shown));
        EXPECT_EQ(shown.count, 1) << typed;
        EXPECT_EQ(shown.caption, "Invalid Input") << typed;
        EXPECT_EQ(capFile(), "50000000\r\n") << typed;
        EXPECT_EQ(pool->salaryCaps, (std::vector<double>{50000000})) << typed;
    }
}

// The search runs under the cap just set, and teams searched under the old cap are marked.
TEST_F(PoolSettingsTabTest, SearchesFollowTheEditedCap) {
    openSamplePool({"7000000"});
    addOneTeam();
    compute();
    // A cap of 7000000 is below the team's cost of 7449999, so no team fits.
    EXPECT_EQ(lines(bestTeamsList()).front(), "No teams satisfied the salary cap constraint.");

    notebook()->SetSelection(NotebookPages::kPoolSettings);
    setCap(0, "7449999");
    compute();
    // With the cap equal to the cost, the team fits with a room of 0.
    EXPECT_EQ(lines(bestTeamsList()), (Texts{"Points: 20.6667 - Cost: 7.45e+06"}));
    EXPECT_EQ(text(byId<wxStaticText>(WindowIds::kSearchedCap)->GetLabel()),
              "Cap of week 3: 7449999\nRoom of team 1: 0");
    EXPECT_FALSE(byId<wxStaticText>(WindowIds::kStaleTeams)->IsShown());

    notebook()->SetSelection(NotebookPages::kPoolSettings);
    setCap(0, "9000000");
    // A cap set after the search marks the listed teams as searched under another cap.
    EXPECT_TRUE(byId<wxStaticText>(WindowIds::kStaleTeams)->IsShown());
}

}  // namespace

}  // namespace rostrix
