#include <fstream>
#include <iostream>

#include "PlayerManager.h"
#include "PoolFiles.h"
#include "TextUtil.h"

namespace rostrix {

void PlayerManager::loadPoolSeasonInfo(unsigned poolIndex) {
    if (poolIndex >= poolNames.size()) {
        return;
    }
    dataDirectory = poolfiles::kDataFolder + "/" + poolNames[poolIndex];
    if (positionCount != 0) {
        return;
    }
    std::ifstream in(dataDirectory + "/settings.txt");
    if (!in) {
        std::cout << "loadPoolSeasonInfo: Couldn't open file settings.txt\n";
    }
    std::string line;
    readLine(in, line);
    readLine(in, line);
    unsigned count = 0;
    readUnsigned(line, count);
    positionCount = count < poolfiles::kMaxFileCount ? count : poolfiles::kMaxFileCount;
    readLine(in, line);
    for (unsigned i = 0; i < positionCount; ++i) {
        readLine(in, line);
        singularNames.push_back(line);
        readLine(in, line);
        pluralNames.push_back(line);
        positionPlayers.emplace_back();
    }
    readLine(in, line);
    unsigned picks = 0;
    for (unsigned i = 0; i < positionCount; ++i) {
        readLine(in, line);
        readUnsigned(line, picks);
        picksPerPosition.push_back(picks);
    }
    readLine(in, line);
    // A failed read leaves the previous line, which is never a type word.
    readLine(in, line);
    {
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
    std::ifstream in(dataDirectory + "/salarycap.txt");
    if (!in) {
        std::cout << "loadSalaryCapInfo: Couldn't open file salarycap.txt\n";
    }
    std::string line;
    double cap = 0;
    while (readLine(in, line)) {
        readDouble(line, cap);
        salaryCaps.push_back(cap);
    }
}

}  // namespace rostrix
