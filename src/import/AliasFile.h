#pragma once

#include <string>
#include <utility>
#include <vector>

#include "import/NameMatcher.h"

namespace rostrix {

// A file of aliases: each line the name as a source file writes it and the roster name it
// means; a first line of headers is skipped. The command line takes one with --names; the
// window keeps the names the user matched by hand in the pool's own (poolAliasFilePath), so
// that the next week's import matches them by itself.

// Reads the file at `path` (its separator found from the file, read in `encoding` or as found)
// and gives every alias to `matcher`. Each problem is appended to `errors` with the file and
// line; true when there was none.
bool readAliasFile(const std::string& path, const std::string& encoding, NameMatcher& matcher,
                   std::vector<std::string>& errors);

// "<pool folder>/aliases.csv".
std::string poolAliasFilePath(const std::string& poolDirectory);

// The pairs (source name, roster name) an alias file lists, in file order, without its header;
// none when the file does not exist or cannot be read.
std::vector<std::pair<std::string, std::string>> aliasFilePairs(const std::string& path);

// The text of an alias file with a header line and one quoted line per pair, ended by CR LF.
std::string aliasFileText(const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace rostrix
