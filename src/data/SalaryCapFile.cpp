#include "data/SalaryCapFile.h"

#include <cmath>

#include "data/SafeFile.h"
#include "data/TextUtil.h"

namespace rostrix {

std::string salaryCapFileText(const std::vector<double>& caps) {
    std::string text;
    for (double cap : caps) {
        // Beyond 2^53 a double no longer holds every whole number; a stream's form is kept.
        constexpr double kLargestWhole = 9007199254740992.0;
        const bool whole =
            std::isfinite(cap) && cap == std::floor(cap) && std::fabs(cap) < kLargestWhole;
        text += fileLine(whole ? std::to_string(static_cast<long long>(cap)) : formatDouble(cap));
    }
    return text;
}

bool writeSalaryCapFile(const std::string& poolDirectory, const std::vector<double>& caps,
                        std::string& errorMessage) {
    return writeFileReplacing(poolDirectory + "/salarycap.txt", salaryCapFileText(caps),
                              errorMessage);
}

}  // namespace rostrix
