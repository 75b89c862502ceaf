#pragma once

#include <string>

namespace rostrix {

// The key under which two spellings of one player's name meet: letter case and accents dropped
// ("Stützle" and "STUTZLE" give "stutzle"), apostrophes and full stops dropped, any other
// punctuation a blank, blanks collapsed, and "Last, First" turned into "first last".
std::string foldName(const std::string& name);

// A folded key without a generational suffix at its end ("jr", "sr", "ii", "iii", "iv").
std::string withoutGenerationalSuffix(const std::string& key);

// The number of single-character insertions, deletions and substitutions between two texts.
size_t editDistance(const std::string& a, const std::string& b);

}  // namespace rostrix
