#pragma once

#include <string>
#include <vector>

namespace rostrix {

// The work a user keeps in the main window between runs: the candidates of every position (by
// name, in list order), the week weights, the chosen week and the sort entry. It lives in
// session.txt in the pool's folder.
struct SavedSession {
    // 0-based; -1 when no week was chosen.
    int week = -1;
    // The sort entry's text as the Sort By selector lists it; empty for none.
    std::string sortEntry;
    std::vector<int> weights;
    // One list per position, in the pool's order.
    std::vector<std::vector<std::string>> candidates;

    bool operator==(const SavedSession&) const = default;
};

// The path of the session file of the pool in `poolDirectory` ("./data/<pool>").
std::string sessionFilePath(const std::string& poolDirectory);

// The file's text: a header line, then one "key value" line each for the week (1-based, 0 for
// none), the sort entry and the weights, then a "candidate <position> <name>" line per
// candidate (1-based position) in list order.
std::string sessionFileText(const SavedSession& session);

// Reads a session file's text. False, with `problem` naming the first bad line, when the text
// is not a session file; `session` is then left as it was.
bool parseSessionFileText(const std::string& text, SavedSession& session, std::string& problem);

// Reads the file at `path`; false with `problem` set when it is missing, unreadable or damaged.
bool readSessionFile(const std::string& path, SavedSession& session, std::string& problem);

// Replaces the file at `path` all at once (a temporary file renamed over it).
bool writeSessionFile(const std::string& path, const SavedSession& session,
                      std::string& errorMessage);

}  // namespace rostrix
