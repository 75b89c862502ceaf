/*
 * Converts a SavedSession to and from the line format of session.txt, and reads or writes the
 * file. sessionFileText emits a header, then week, sort and weights lines, then one candidate line
 * per name. parseSessionFileText checks the header and then dispatches each later line on its
 * first word, through wholeNumber, readWeights and readCandidate. Results go into a scratch
 * session, which replaces the caller's only when every line is understood. Writing goes through
 * writeFileReplacing; reading loads the whole file before parsing.
 */
#include "data/SessionFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "data/SafeFile.h"
#include "data/TextUtil.h"

namespace rostrix {

namespace {

constexpr const char* kHeader = "Rostrix session 1";

// A whole decimal number and nothing else.
bool wholeNumber(std::string_view text, int& value) {
    // from_chars takes no leading blank or plus sign and reports overflow as an error. Checking
    // rest == end rejects trailing text, so "12" passes while "12a" and "1 2" fail. A minus sign
    // is accepted, so callers check the range themselves.
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

// Splits "key rest" at the first blank; the rest may be empty or hold blanks of its own.
void splitKey(const std::string& line, std::string& key, std::string& rest) {
    // Example: "3 Ann Lee" gives key "3" and rest "Ann Lee". "week" with no blank gives key "week"
    // and an empty rest.
    const size_t blank = line.find(' ');
    key = line.substr(0, blank);
    rest = blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

bool readWeights(const std::string& text, std::vector<int>& weights) {
    std::istringstream in(text);
    std::string item;
    // Items are split on whitespace. An empty rest gives an empty list and succeeds.
    while (in >> item) {
        int weight = 0;
        if (!wholeNumber(item, weight) || weight < 0) {
            return false;
        }
        weights.push_back(weight);
    }
    return true;
}

bool readCandidate(const std::string& text, SavedSession& session) {
    std::string positionText;
    std::string name;
    splitKey(text, positionText, name);
    int position = 0;
    // A bound on positions keeps a damaged number from asking for a huge list.
    constexpr int kMostPositions = 1000;
    if (!wholeNumber(positionText, position) || position < 1 || position > kMostPositions ||
        trimWhitespace(name).empty()) {
        return false;
    }
    // Lists are created up to the highest position seen, so lines may come in any position order.
    // For example, "candidate 3 X" read into an empty session gives three lists, the first two
    // empty.
    if (session.candidates.size() < static_cast<size_t>(position)) {
        session.candidates.resize(static_cast<size_t>(position));
    }
    // The name is stored as written, inner and outer blanks included. Only the emptiness test
    // trims it.
    session.candidates[static_cast<size_t>(position) - 1].push_back(name);
    return true;
}

}  // namespace

std::string sessionFilePath(const std::string& poolDirectory) {
    return poolDirectory + "/session.txt";
}

std::string sessionFileText(const SavedSession& session) {
    // fileLine ends each line in CRLF, and readLine strips the CR again when the text is read.
    std::string text = fileLine(kHeader);
    // Stored 0-based but written 1-based, so the no-week value -1 is written as 0.
    text += fileLine("week " + std::to_string(session.week + 1));
    text += fileLine("sort " + session.sortEntry);
    std::string weights = "weights";
    for (int weight : session.weights) {
        weights += ' ' + std::to_string(weight);
    }
    text += fileLine(weights);
    // A position with no candidates writes no line. Empty lists after the last filled position are
    // therefore not recreated when the text is read back.
    for (size_t position = 0; position < session.candidates.size(); ++position) {
        for (const std::string& name : session.candidates[position]) {
            text += fileLine("candidate " + std::to_string(position + 1) + ' ' + name);
        }
    }
    return text;
}

bool parseSessionFileText(const std::string& text, SavedSession& session, std::string& problem) {
    std::istringstream in(text);
    std::string line;
    if (!readLine(in, line) || line != kHeader) {
        problem = "line 1 is not \"" + std::string(kHeader) + "\"";
        return false;
    }
    // Everything is parsed into this scratch copy, so a bad line leaves the caller's session
    // untouched.
    SavedSession read;
    unsigned lineNumber = 1;
    while (readLine(in, line)) {
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        std::string key;
        std::string rest;
        splitKey(line, key, rest);
        bool good = false;
        if (key == "week") {
            int week = 0;
            good = wholeNumber(rest, week) && week >= 0;
            // Assigned before the validity check but kept only when the whole parse succeeds. A
            // written 0 becomes -1, meaning no week.
            read.week = week - 1;
        } else if (key == "sort") {
            read.sortEntry = rest;
            good = true;
        } else if (key == "weights") {
            // A repeated weights line replaces the earlier one instead of adding to it. A later
            // week or sort line likewise overrides an earlier one.
            read.weights.clear();
            good = readWeights(rest, read.weights);
        } else if (key == "candidate") {
            good = readCandidate(rest, read);
        }
        // Any unrecognised key leaves good false, so the parse fails on it.
        if (!good) {
            problem = "line " + std::to_string(lineNumber) + " is not understood";
            return false;
        }
    }
    session = std::move(read);
    return true;
}

bool readSessionFile(const std::string& path, SavedSession& session, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "it could not be opened";
        return false;
    }
    std::ostringstream text;
    // Reads the whole file at once, and bad() catches read errors. An empty file still reaches the
    // parser, which fails it on the header.
    text << in.rdbuf();
    if (in.bad()) {
        problem = "it could not be read";
        return false;
    }
    return parseSessionFileText(text.str(), session, problem);
}

bool writeSessionFile(const std::string& path, const SavedSession& session,
                      std::string& errorMessage) {
    return writeFileReplacing(path, sessionFileText(session), errorMessage);
}

}  // namespace rostrix
