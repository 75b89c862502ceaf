#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace rostrix {

struct CommandRun;

struct ImportOptions {
    std::string pool;
    std::optional<unsigned> week;  // default: each series' next week
    std::string infoFile;
    std::string statsFile;
    std::string gamesFile;
    std::string namesFile;              // aliases: source name, roster name
    std::vector<std::string> columns;   // "role=Header" or "kind.role=Header"
    std::optional<char> separator;      // default: found in each file
    std::optional<char> decimal;        // default: ',' in a ';' file, else '.'
    std::string encoding;               // default: found in each file
    std::optional<unsigned> headerRow;  // default: the first line naming a name column
    bool force = false;
    bool dryRun = false;
    bool allowUnmatched = false;  // kept for old scripts: rows on no roster are always skipped
    bool carryMissing = false;    // --missing carry: roster players without a row keep last week
    bool listSkipped = false;
    std::optional<std::string> cap;  // the week's salary cap for salarycap.txt
    bool quiet = false;
    bool verbose = false;
};

// Writes the weekly files of the pool in ./data/ from CSV files. Reports to `out` what it
// wrote (or would write) and to `err` every problem; writes nothing at all when any input is
// wrong. Returns the exit status: 0 when written, 1 otherwise.
int runImport(const ImportOptions& options, std::ostream& out, std::ostream& err);

// Adds the "import" subcommand with its options to `app`; when it is the one given, it runs
// with `run`'s streams and leaves its exit status there.
void addImportCommand(CLI::App& app, CommandRun& run);

}  // namespace rostrix
