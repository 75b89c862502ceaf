#include <fstream>
#include <iostream>

#include "PlayerManager.h"
#include "PoolFiles.h"
#include "SafeFile.h"
#include "TextUtil.h"

namespace rostrix {

namespace {

const char kInvalidPositions[] =
    "Position information is invalid.  No empty, zero, or negative entries are allowed.";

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
    std::ifstream in(poolfiles::kCatalogue);
    if (!in) {
        std::cout << "PlayerManager::getPools: Couldn't open file pools.dat\n";
    }
    std::string line;
    readLine(in, line);
    readUnsigned(line, count);
    const unsigned entries = count < poolfiles::kMaxFileCount ? count : poolfiles::kMaxFileCount;
    for (unsigned i = 0; i < entries; ++i) {
        // A missing line still adds an entry (empty, or the last line again).
        readLine(in, line);
        names.push_back(line);
    }
}

bool PlayerManager::createPool(const std::string& name, std::vector<std::string>& singular,
                               std::vector<std::string>& plural, const std::vector<unsigned>& picks,
                               int capType, std::string& errorMessage) {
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
    if (plural.size() != singular.size() || picks.size() != plural.size()) {
        errorMessage =
            "The position information was improperly formatted.\nMake sure there are equal "
            "numbers of [singular names], [plural names], and [numbers of players to pick].";
        return false;
    }
    for (size_t i = 0; i < singular.size(); ++i) {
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
            if (holdsPathSeparator(*positionName)) {
                errorMessage = "The position name \"" + *positionName +
                               "\" contains a / or \\ character, which position names cannot "
                               "hold.";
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

    // Write the pool's own files first, so that a failure leaves the catalogue as it was.
    const std::string directory = poolfiles::kDataFolder + "/" + name;
    for (const std::string& folder : {poolfiles::kDataFolder, directory}) {
        if (!makeDirectory(folder)) {
            errorMessage = "Couldn't create the folder " + folder;
            return false;
        }
    }
    if (!writeFileReplacing(directory + "/settings.txt",
                            settingsText(singular, plural, picks, capType), errorMessage)) {
        return false;
    }
    std::vector<std::string> names = poolNames;
    names.insert(names.begin(), name);
    std::string catalogue = fileLine(std::to_string(names.size()));
    for (const auto& entry : names) {
        catalogue += fileLine(entry);
    }
    if (!writeFileReplacing(poolfiles::kCatalogue, catalogue, errorMessage)) {
        return false;
    }
    poolNames = std::move(names);
    dataDirectory = directory;
    return true;
}

}  // namespace rostrix
