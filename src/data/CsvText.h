#pragma once

#include <string>
#include <vector>

namespace rostrix {

// One CSV record ended by CR LF (RFC 4180): a field that holds the separator, a quote or a line
// break, or blanks at its ends, is put in double quotes with its quotes doubled.
std::string csvRecord(const std::vector<std::string>& fields, char separator = ',');

}  // namespace rostrix
