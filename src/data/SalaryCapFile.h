#pragma once

#include <string>
#include <vector>

namespace rostrix {

// The pool's salarycap.txt as the Pool Settings tab edits it.

// One line per week, week 1 first, each cap in the shortest decimal form that reads back
// the same ("34500000", "36000000.5").
std::string salaryCapFileText(const std::vector<double>& caps);

// Replaces "<poolDirectory>/salarycap.txt" all at once; false with `errorMessage` when it could
// not be written, the old file then being left as it was.
bool writeSalaryCapFile(const std::string& poolDirectory, const std::vector<double>& caps,
                        std::string& errorMessage);

}  // namespace rostrix
