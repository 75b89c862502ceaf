/*
 * Builds the text of salarycap.txt, one CRLF-ended line per cap in vector order, and writes it as
 * "<poolDirectory>/salarycap.txt" through writeFileReplacing.
 */
#include "data/SalaryCapFile.h"

#include "data/NumberText.h"
#include "data/SafeFile.h"
#include "data/TextUtil.h"

namespace rostrix {

std::string salaryCapFileText(const std::vector<double>& caps) {
    std::string text;
    for (double cap : caps) {
        text += fileLine(fileNumber(cap));
    }
    return text;
}

bool writeSalaryCapFile(const std::string& poolDirectory, const std::vector<double>& caps,
                        std::string& errorMessage) {
    return writeFileReplacing(poolDirectory + "/salarycap.txt", salaryCapFileText(caps),
                              errorMessage);
}

}  // namespace rostrix
