/*
 * Supplies the fixed English texts of the About and Weekly Input tabs as plain strings, free of
 * wx. The callers shown pass them through `translated` before they reach a control.
 */
#include "gui/InfoPageLogic.h"

#include <array>

namespace rostrix {

std::string aboutText() {
    // Static, so the eight paragraph pointers are set up once; each stays a single line and the
    // breaks come only from the joining loop below.
    static const std::array<const char*, 8> paragraphs{
        "Rostrix v0.1.0 -- \"Barely Functional, But Better Than Nothing\"",
        "This version enables you to create a pool and add players to it, but to add the player "
        "information (cost, team, points, games played), you will need to manually create some "
        "data files (plain-text).  How to make the data files is explained in the readme.rtf.",
        "Eventually, you will be able to add player information directly into the program, and "
        "even directly from websites.",
        "Usage:  go to the Select Players tab and add some players, then go to the Compute Best "
        "Team tab to have the program find the best possible teams!  If you want to try to find "
        "the players on hot streaks, look at the \"Weekly Weightings\" tab.",
        "This is a very very barebones GUI.  It'll get much nicer in later versions.",
        "The \"Rating\" statistic is currently calibrated for the CTV Sportsnet hockey pool.  "
        "Later versions will let you adjust the rating formula to suit whatever pool you're "
        "playing, or maybe I will come up with a formula that can automatically adjust itself "
        "to any pool.",
        "The \"Auto Add\" button currently just grabs the first few players from the lists.  For "
        "best results, sort by \"Rating\" or \"Points This Week.\"  Later versions will have a "
        "more intelligent (or at least customizable) behaviour.",
        "-- Quillon",
    };
    std::string text;
    for (const char* paragraph : paragraphs) {
        // The separator goes before every paragraph but the first, so paragraphs are split by one
        // blank line and the text ends on the last paragraph; "A" and "B" give "A\n\nB".
        if (!text.empty()) {
            text += "\n\n";
        }
        text += paragraph;
    }
    return text;
}

// One sentence, shown as the static label of the Weekly Input tab beside its hidden buttons.
std::string weeklyInputNote() {
    return "For instructions on adding player information and statistics to the pool, see the "
           "readme.rtf file.";
}

}  // namespace rostrix
