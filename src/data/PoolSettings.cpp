/*
 * Loads a pool's settings into the store. loadPoolSeasonInfo picks the pool's folder, completes
 * any interrupted save there, and reads settings.txt in the layout createPool writes.
 * loadSalaryCapInfo then reads one cap per line from salarycap.txt, unless the cap type is none.
 */
#include <fstream>
#include <ostream>

#include "data/PlayerManager.h"
#include "data/PoolFiles.h"
#include "data/SaveJournal.h"
#include "data/TextUtil.h"

namespace rostrix {

void PlayerManager::loadPoolSeasonInfo(unsigned poolIndex) {
    if (poolIndex >= poolNames.size()) {
        return;
    }
    dataDirectory = poolfiles::kDataFolder + "/" + poolNames[poolIndex];
    std::string unfinished;
    finishInterruptedSave(dataDirectory, *console, unfinished);
    // Positions already loaded are kept; the call then only switches dataDirectory and completes
    // that folder's save.
    if (positionCount != 0) {
        return;
    }
    std::ifstream in;
    if (!poolfiles::openRegularFile(dataDirectory + "/settings.txt", in)) {
        *console << "loadPoolSeasonInfo: Couldn't open file settings.txt\n";
    }
    std::string line;
    // The first line is the #positions header and the second holds the count; the third, read
    // after it, is the #position names header.
    readLine(in, line);
    readLine(in, line);
    unsigned count = 0;
    readUnsigned(line, count);
    readLine(in, line);
    // The count is trusted only as far as the file has both name lines of a position, so that
    // a damaged count costs nothing beyond the file's own size.
    std::string singular;
    for (unsigned i = 0; i < count; ++i) {
        if (!readLine(in, singular) || !readLine(in, line)) {
            *console << "loadPoolSeasonInfo: settings.txt lists " << count
                     << " positions but holds names for only " << i << "\n";
            break;
        }
        singularNames.push_back(singular);
        pluralNames.push_back(line);
        positionPlayers.emplace_back();
        ++positionCount;
    }
    readLine(in, line);
    unsigned picks = 0;
    // One pick count is read for each position actually loaded, not for each one the count
    // claimed.
    for (unsigned i = 0; i < positionCount; ++i) {
        readLine(in, line);
        readUnsigned(line, picks);
        picksPerPosition.push_back(picks);
    }
    readLine(in, line);
    // A failed read leaves the previous line, which is never a type word.
    readLine(in, line);
    {
        // The word is matched without regard to case; an unknown word leaves salaryCapType as it
        // was.
        const std::string word = toLowerCase(line);
        if (word == "constant") {
            salaryCapType = SalaryCapType::Constant;
        } else if (word == "weekly") {
            salaryCapType = SalaryCapType::Weekly;
        } else if (word == "none") {
            salaryCapType = SalaryCapType::None;
        }
    }
}

void PlayerManager::loadSalaryCapInfo() {
    if (salaryCapType == SalaryCapType::None) {
        return;
    }
    std::ifstream in;
    if (!poolfiles::openRegularFile(dataDirectory + "/salarycap.txt", in)) {
        *console << "loadSalaryCapInfo: Couldn't open file salarycap.txt\n";
    }
    std::string line;
    double cap = 0;
    // Caps are appended, in file order, to any already held.
    while (readLine(in, line)) {
        readDouble(line, cap);
        salaryCaps.push_back(cap);
    }
}

}  // namespace rostrix
