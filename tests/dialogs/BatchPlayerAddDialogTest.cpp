/*
 * Drives a real BatchPlayerAddDialog through the shared GUI input helpers and checks its layout,
 * the names it recomputes as text or spin values change, and the codes it ends with. The fixture
 * builds one parentless dialog per test; shownNames reads the list box and spinValue reads a spin
 * control, each by id. Most checks compare getNames with what the list box displays, since both
 * must follow every change.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "GuiInput.h"
#include "WxTestApp.h"
#include "dialogs/BatchPlayerAddDialog.h"
#include "dialogs/DialogResults.h"

namespace rostrix {

namespace {

using Names = std::vector<std::string>;

// The label wraps its long lines to the dialog's width: compare with line breaks as blanks.
std::string breaksAsBlanks(wxString text) {
    // Both sides of the comparison go through this, so the line breaks in the expected text also
    // become blanks.
    text.Replace("\n", " ");
    return text.utf8_string();
}

class BatchPlayerAddDialogTest : public ::testing::Test {
protected:
    // gtest builds a fresh fixture for each test, so no dialog state carries over between tests.
    BatchPlayerAddDialog dialog{nullptr, wxID_ANY, wxEmptyString};

    std::vector<wxString> shownNames() { return entriesOf(dialog, BatchPlayerAddDialog::kNamesId); }
    int spinValue(int id) { return control<wxSpinCtrl>(dialog, id)->GetValue(); }
};

TEST_F(BatchPlayerAddDialogTest, IsBuiltWithItsTextsAndInitialState) {
    EXPECT_EQ(dialog.GetTitle(), "Batch Player Add");
    EXPECT_EQ(dialog.GetSize(), wxSize(540, 480));

    const wxStaticText* instructions = nullptr;
    // The first static text child found is taken as the instructions label.
    for (wxWindow* child : dialog.GetChildren()) {
        if ((instructions = dynamic_cast<wxStaticText*>(child)) != nullptr) {
            break;
        }
    }
    ASSERT_NE(instructions, nullptr);
    EXPECT_EQ(breaksAsBlanks(instructions->GetLabel()),
              breaksAsBlanks(
                  "(This process will be simpler in the future, letting you read in stats "
                  "directly and intuitively from webpages)\nPaste in text containing the names "
                  "of the players.  Use the pattern length and position numbers to get the "
                  "bottom list box to contain just the player names.\nTabs will be converted "
                  "into new lines.\nTIPS: \nInternet Explorer:  copy and paste a table of player "
                  "info into MSWord.  Press CTRL+A to select the table in MSWord.  Copy and paste "
                  "into the textbox below.\nFirefox/Mozilla: copy and paste directly from a "
                  "webpage table into the textbox below."));
    // Nothing of it may be cut off at the right edge.
    EXPECT_LE(instructions->GetBestSize().GetWidth(), dialog.GetClientSize().GetWidth());

    // Both spin controls start at 1, with the same 1 to 100 range that typedPatternNumber accepts.
    for (int id : {BatchPlayerAddDialog::kNamePositionId, BatchPlayerAddDialog::kPatternLengthId}) {
        const auto* spin = control<wxSpinCtrl>(dialog, id);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->GetValue(), 1);
        EXPECT_EQ(spin->GetMin(), 1);
        EXPECT_EQ(spin->GetMax(), 100);
    }
    const auto* names = control<wxListBox>(dialog, BatchPlayerAddDialog::kNamesId);
    ASSERT_NE(names, nullptr);
    // Before any text the list holds one empty entry, selected, which getNames does not report.
    EXPECT_EQ(shownNames(), std::vector<wxString>{""});
    EXPECT_EQ(names->GetSelection(), 0);
    // Alt+O and Alt+C press them; the texts shown stay the same.
    EXPECT_EQ(control<wxButton>(dialog, BatchPlayerAddDialog::kOKId)->GetLabel(), "&OK");
    EXPECT_EQ(control<wxButton>(dialog, BatchPlayerAddDialog::kCancelId)->GetLabel(), "&Cancel");
    EXPECT_EQ(control<wxButton>(dialog, BatchPlayerAddDialog::kOKId)->GetLabelText(), "OK");
    EXPECT_EQ(control<wxButton>(dialog, BatchPlayerAddDialog::kCancelId)->GetLabelText(), "Cancel");
    EXPECT_TRUE(dialog.getNames().empty());
}

TEST_F(BatchPlayerAddDialogTest, PastingAndChangingThePatternRecomputesTheNames) {
    // With the starting pattern of length 1, every tab cell and every CR LF line is a name, six in
    // all.
    typeText(dialog, BatchPlayerAddDialog::kPastedTextId, "Alice\tTOR\t5\r\nBob\tMTL\t7\r\n");
    EXPECT_EQ(dialog.getNames(), (Names{"Alice", "TOR", "5", "Bob", "MTL", "7"}));

    // Length 3 with position 1 keeps the first cell of each row.
    setSpin(dialog, BatchPlayerAddDialog::kPatternLengthId, 3);
    EXPECT_EQ(dialog.getNames(), (Names{"Alice", "Bob"}));
    EXPECT_EQ(shownNames(), (std::vector<wxString>{"Alice", "Bob"}));

    setSpin(dialog, BatchPlayerAddDialog::kNamePositionId, 2);
    EXPECT_EQ(dialog.getNames(), (Names{"TOR", "MTL"}));
    EXPECT_EQ(shownNames(), (std::vector<wxString>{"TOR", "MTL"}));

    // Clearing the text empties the list entirely, rather than restoring its initial single empty
    // entry.
    typeText(dialog, BatchPlayerAddDialog::kPastedTextId, "");
    EXPECT_TRUE(dialog.getNames().empty());
    EXPECT_TRUE(shownNames().empty());
}

// A blank line still counts in the pattern, so that a blank table cell keeps the rows in step,
// but it is no name.
TEST_F(BatchPlayerAddDialogTest, ABlankLineGivesNoName) {
    // At length 1 the blank-only lines are not names. At length 2 they fill the second slot of
    // each pair, so position 2 picks only blanks and yields nothing.
    typeText(dialog, BatchPlayerAddDialog::kPastedTextId, "Alice\n   \nBob\n \r\nCid");
    EXPECT_EQ(dialog.getNames(), (Names{"Alice", "Bob", "Cid"}));
    EXPECT_EQ(shownNames(), (std::vector<wxString>{"Alice", "Bob", "Cid"}));
    setSpin(dialog, BatchPlayerAddDialog::kPatternLengthId, 2);
    EXPECT_EQ(dialog.getNames(), (Names{"Alice", "Bob", "Cid"}));
    setSpin(dialog, BatchPlayerAddDialog::kNamePositionId, 2);
    EXPECT_TRUE(dialog.getNames().empty());
    EXPECT_TRUE(shownNames().empty());
}

// The list follows a number as it is typed, before the spin control takes it on leaving.
TEST_F(BatchPlayerAddDialogTest, NumbersTypedIntoTheSpinControlsUpdateTheNamesAtOnce) {
    typeText(dialog, BatchPlayerAddDialog::kPastedTextId, "l1\nl2\nl3\nl4\nl5\nl6\nl7");

    typeIntoSpin(dialog, BatchPlayerAddDialog::kPatternLengthId, "3");
    EXPECT_EQ(dialog.getNames(), (Names{"l1", "l4", "l7"}));

    // Typing 5 as the position raises the length to 5 at once, which leaves l5 as the only name.
    typeIntoSpin(dialog, BatchPlayerAddDialog::kNamePositionId, "5");
    EXPECT_EQ(spinValue(BatchPlayerAddDialog::kPatternLengthId), 5);
    EXPECT_EQ(dialog.getNames(), (Names{"l5"}));

    // Typing 2 as the length pulls the position down to 2, giving every second line.
    typeIntoSpin(dialog, BatchPlayerAddDialog::kPatternLengthId, "2");
    EXPECT_EQ(spinValue(BatchPlayerAddDialog::kNamePositionId), 2);
    EXPECT_EQ(dialog.getNames(), (Names{"l2", "l4", "l6"}));

    // Text that is no number of the range yet changes nothing.
    for (const char* partial : {"", "-", "0", "101", "x"}) {
        typeIntoSpin(dialog, BatchPlayerAddDialog::kPatternLengthId, partial);
        EXPECT_EQ(dialog.getNames(), (Names{"l2", "l4", "l6"})) << partial;
    }
}

TEST_F(BatchPlayerAddDialogTest, SpinHandlersKeepThePositionWithinThePattern) {
    typeText(dialog, BatchPlayerAddDialog::kPastedTextId, "l1\nl2\nl3\nl4\nl5\nl6\nl7");

    // Setting values through the spin events applies the same position and length rules as typing.
    setSpin(dialog, BatchPlayerAddDialog::kNamePositionId, 5);
    EXPECT_EQ(spinValue(BatchPlayerAddDialog::kPatternLengthId), 5);
    EXPECT_EQ(dialog.getNames(), (Names{"l5"}));

    setSpin(dialog, BatchPlayerAddDialog::kPatternLengthId, 3);
    EXPECT_EQ(spinValue(BatchPlayerAddDialog::kNamePositionId), 3);
    EXPECT_EQ(dialog.getNames(), (Names{"l3", "l6"}));

    // Lowering the position leaves the length as it is.
    setSpin(dialog, BatchPlayerAddDialog::kNamePositionId, 1);
    EXPECT_EQ(spinValue(BatchPlayerAddDialog::kPatternLengthId), 3);
    EXPECT_EQ(dialog.getNames(), (Names{"l1", "l4", "l7"}));
}

TEST_F(BatchPlayerAddDialogTest, EndsWithFourForOKAndFiveForCancelOrClose) {
    struct Case {
        const char* label;
        std::function<void(BatchPlayerAddDialog&)> finish;
        int result;
    };
    // Each case shows its own dialog, so every way of ending starts from the same state.
    const Case cases[] = {
        {"OK", [](auto& d) { click(d, BatchPlayerAddDialog::kOKId); }, 4},
        {"Cancel", [](auto& d) { click(d, BatchPlayerAddDialog::kCancelId); }, 5},
        {"close box", [](auto& d) { closeWindow(d); }, 5},
        {"Escape in the text box",
         [](auto& d) { pressKey(*d.FindWindow(BatchPlayerAddDialog::kPastedTextId), WXK_ESCAPE); },
         5},
    };
    for (const auto& c : cases) {
        BatchPlayerAddDialog batch(nullptr, wxID_ANY, wxEmptyString);
        EXPECT_EQ(showModalWith(batch, [&] { c.finish(batch); }), c.result) << c.label;
    }
    // OK before any text: the list's initial empty entry is not a name.
    EXPECT_EQ(showModalWith(dialog, [&] { click(dialog, BatchPlayerAddDialog::kOKId); }),
              dialogresult::kBatchAccepted);
    EXPECT_TRUE(dialog.getNames().empty());
}

}  // namespace

}  // namespace rostrix
