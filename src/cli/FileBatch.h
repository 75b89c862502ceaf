#pragma once

#include <string>
#include <vector>

namespace rostrix {

struct PlannedFile {
    std::string path;
    std::string content;
};

// Writes files that belong together: every new content is first written in full beside its
// target (through the store's safe write), and only when all are written are they renamed over
// their targets, so that a failure leaves every target as it was.
bool writeFilesTogether(const std::vector<PlannedFile>& files, std::string& errorMessage);

}  // namespace rostrix
