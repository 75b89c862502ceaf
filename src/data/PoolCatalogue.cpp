/*
 * Reads and extends the catalogue of pools, a file whose first line is a count and whose following
 * lines are pool names, each the name of a folder under the data folder. getPools reads that
 * catalogue after finishing any interrupted save of the data folder, and skips names that could
 * not be a plain folder. createPool checks a new pool's name and positions and makes its folders.
 * It then writes the pool's settings file and the catalogue, with the new name first, in one
 * all-or-nothing save. Only after that does it update the store's list of names and its current
 * directory.
 */
#include <unistd.h>

#include <fstream>
#include <ostream>

#include "data/PlayerManager.h"
#include "data/PoolFiles.h"
#include "data/SafeFile.h"
#include "data/SaveJournal.h"
#include "data/TextUtil.h"

namespace rostrix {

namespace {

// Shared by every check of createPool that finds no positions, a name blank after trimming, or a
// pick count below one.
const char kInvalidPositions[] =
    "Position information is invalid.  No empty, zero, or negative entries are allowed.";

// Only ASCII letters, digits and underscores pass, so a pool name can hold no dot, separator or
// space; an empty name passes here and is refused by createPool beforehand.
bool isValidPoolName(const std::string& name) {
    for (char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') {
            return false;
        }
    }
    return true;
}

bool holdsPathSeparator(const std::string& text) {
    return text.find('/') != std::string::npos || text.find('\\') != std::string::npos;
}

// Gives the message for the first fault of a position name, checking separators before control
// characters, or an empty text when it has neither.
std::string positionNameFault(const std::string& positionName) {
    if (holdsPathSeparator(positionName)) {
        return "The position name \"" + positionName +
               "\" contains a / or \\ character, which position names cannot hold.";
    }
    if (holdsControlCharacter(positionName)) {
        return "The position name \"" + positionName +
               "\" contains a control character, which position names cannot hold.";
    }
    return "";
}

// Maps the int form of SalaryCapType to the word loadPoolSeasonInfo reads back; any other value
// gives an empty word, and settingsText then writes no type line.
std::string capTypeWord(int capType) {
    switch (capType) {
        case static_cast<int>(SalaryCapType::Constant):
            return "constant";
        case static_cast<int>(SalaryCapType::Weekly):
            return "weekly";
        case static_cast<int>(SalaryCapType::None):
            return "none";
        default:
            return "";
    }
}

// Lays out settings.txt as loadPoolSeasonInfo reads it: a header line before each section, then
// the position count, a singular and a plural line per position, one pick count per line, and the
// cap word. For singular {Guard}, plural {Guards}, picks {2} and a weekly cap, the lines are
// #positions, 1, #position names, Guard, Guards, #players per position, 2, #salary cap type,
// weekly. plural must be at least as long as singular; createPool checks that first.
std::string settingsText(const std::vector<std::string>& singular,
                         const std::vector<std::string>& plural, const std::vector<unsigned>& picks,
                         int capType) {
    std::string text = fileLine("#positions") + fileLine(std::to_string(singular.size())) +
                       fileLine("#position names");
    for (size_t i = 0; i < singular.size(); ++i) {
        text += fileLine(singular[i]) + fileLine(plural[i]);
    }
    text += fileLine("#players per position");
    for (unsigned count : picks) {
        text += fileLine(std::to_string(count));
    }
    text += fileLine("#salary cap type");
    const std::string word = capTypeWord(capType);
    if (!word.empty()) {
        text += fileLine(word);
    }
    return text;
}

}  // namespace

void PlayerManager::getPools(std::vector<std::string>& names, unsigned& count) {
    names.clear();
    std::string unfinished;
    // Completes a save of the data folder that was cut off, so the catalogue read below is the one
    // that save meant to leave.
    finishInterruptedSave(poolfiles::kDataFolder, *console, unfinished);
    std::ifstream in;
    if (!poolfiles::openRegularFile(poolfiles::kCatalogue, in)) {
        *console << "PlayerManager::getPools: Couldn't open file pools.dat\n";
    }
    std::string line;
    readLine(in, line);
    // The first line holds the number of names that follow.
    readUnsigned(line, count);
    // The count is trusted only as far as the file has lines, so that a damaged count costs
    // nothing beyond the file's own size.
    for (unsigned i = 0; i < count; ++i) {
        if (!readLine(in, line)) {
            *console << "PlayerManager::getPools: pools.dat lists " << count
                     << " pools but holds only " << i << " names\n";
            break;
        }
        // A name with a NUL or a control character cannot name a folder: the path would end
        // early, or at another file than the one shown.
        if (holdsControlCharacter(line)) {
            *console << "PlayerManager::getPools: Skipped pool " << i + 1
                     << " of pools.dat: its name holds a control character\n";
            continue;
        }
        // A name is a folder of ./data/: one that climbs out or goes elsewhere is not a pool.
        if (line == "." || line == ".." || holdsPathSeparator(line)) {
            *console << "PlayerManager::getPools: Skipped pool " << i + 1
                     << " of pools.dat: its name is not a plain folder name\n";
            continue;
        }
        names.push_back(line);
    }
}

bool PlayerManager::createPool(const std::string& name, std::vector<std::string>& singular,
                               std::vector<std::string>& plural, const std::vector<unsigned>& picks,
                               int capType, std::string& errorMessage) {
    // The empty check comes first because isValidPoolName accepts an empty name; the duplicate
    // check against the store's list comes before the character check, so a taken name is reported
    // as taken.
    if (name.empty()) {
        errorMessage = "An invalid name was entered.";
        return false;
    }
    for (const auto& existing : poolNames) {
        if (existing == name) {
            errorMessage = "Another pool is already named " + name;
            return false;
        }
    }
    if (!isValidPoolName(name)) {
        errorMessage = "An invalid name was entered.";
        return false;
    }
    if (singular.empty()) {
        errorMessage = kInvalidPositions;
        return false;
    }
    // picks must match plural, and plural must match singular, so all three have one length for
    // the loop below and for settingsText.
    if (plural.size() != singular.size() || picks.size() != plural.size()) {
        errorMessage =
            "The position information was improperly formatted.\nMake sure there are equal "
            "numbers of [singular names], [plural names], and [numbers of players to pick].";
        return false;
    }
    for (size_t i = 0; i < singular.size(); ++i) {
        // Trimmed names are written back into the caller's vectors, so the caller holds what is
        // saved.
        singular[i] = trimWhitespace(singular[i]);
        if (singular[i].empty()) {
            errorMessage = kInvalidPositions;
            return false;
        }
        plural[i] = trimWhitespace(plural[i]);
        if (plural[i].empty() || picks[i] < 1) {
            errorMessage = kInvalidPositions;
            return false;
        }
        // The plural name becomes part of a file name inside the pool's folder.
        for (const std::string* positionName : {&singular[i], &plural[i]}) {
            const std::string fault = positionNameFault(*positionName);
            if (!fault.empty()) {
                errorMessage = fault;
                return false;
            }
        }
    }

    // Each plural name names a roster file: a second position of that name would overwrite it.
    for (size_t i = 0; i < plural.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (plural[j] == plural[i]) {
                errorMessage = "Two positions are named " + plural[i] +
                               ". Each position needs its own plural name.";
                return false;
            }
        }
    }

    // The folders first; then the settings and the catalogue are written together, all or
    // nothing, and a folder made for a pool that could not be saved is taken away again.
    const std::string directory = poolfiles::kDataFolder + "/" + name;
    std::vector<std::string> madeFolders;
    // Removes, deepest first, only the folders this call made; rmdir leaves a folder that is not
    // empty in place.
    const auto undoFolders = [&madeFolders] {
        for (auto folder = madeFolders.rbegin(); folder != madeFolders.rend(); ++folder) {
            ::rmdir(folder->c_str());
        }
    };
    // The data folder comes before the pool's folder inside it; a folder that already existed is
    // accepted and, not being recorded as made here, is never removed by undoFolders.
    for (const std::string& folder : {poolfiles::kDataFolder, directory}) {
        bool created = false;
        if (!makeDirectory(folder, created, errorMessage)) {
            undoFolders();
            return false;
        }
        if (created) {
            madeFolders.push_back(folder);
        }
    }
    std::vector<std::string> names = poolNames;
    // The new pool goes first in the catalogue: with poolNames {a, b} and name c the lines are 3,
    // c, a, b.
    names.insert(names.begin(), name);
    std::string catalogue = fileLine(std::to_string(names.size()));
    for (const auto& entry : names) {
        catalogue += fileLine(entry);
    }
    // Both files go through one save locked on and journaled in the data folder, so if it stops
    // between the two renames, the next save there or the next getPools completes it.
    if (!replaceFiles(
            {{directory + "/settings.txt", settingsText(singular, plural, picks, capType)},
             {poolfiles::kCatalogue, catalogue}},
            SaveContext{poolfiles::kDataFolder}, *console, errorMessage)) {
        undoFolders();
        return false;
    }
    // The store changes only once both files are in place, so a failed creation leaves poolNames
    // and dataDirectory as they were.
    poolNames = std::move(names);
    dataDirectory = directory;
    return true;
}

}  // namespace rostrix
