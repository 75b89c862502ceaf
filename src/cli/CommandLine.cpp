#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include "cli/CheckCommand.h"
#include "cli/ExportCommand.h"
#include "cli/ImportCommand.h"
#include "cli/SearchCommand.h"

namespace rostrix {

namespace {

constexpr int kUsageError = 2;

const char kDescription[] =
    "rostrix-cli works on the pools in ./data/ of the current folder, like rostrix.";

// "," ";" "tab" (or a tab character) as the CSV separator.
bool separatorFromText(const std::string& text, char& separator) {
    if (text == "," || text == ";") {
        separator = text[0];
        return true;
    }
    if (text == "tab" || text == "\t") {
        separator = '\t';
        return true;
    }
    return false;
}

void addPoolOption(CLI::App& command, std::string& pool) {
    command.add_option("--pool", pool, "the pool's name in data/pools.dat")->required();
}

void addWeightsOption(CLI::App& command, std::string& weights) {
    command.add_option("--weights", weights,
                       "week weights 0 to 100 from week 1, such as 1,1,2,3 (default all 1)");
}

void addImport(CLI::App& app, ImportOptions& options, std::string& separator) {
    CLI::App* command = app.add_subcommand(
        "import",
        "Write a week's pl-info, pl-stats and games files from CSV files with a header line. "
        "Names are matched to the rosters; nothing is written when any row is wrong.");
    addPoolOption(*command, options.pool);
    command->add_option("--week", options.week,
                        "week number (default: for each file, the week after its last file)");
    command->add_option("--info", options.infoFile,
                        "CSV with name, team and cost columns -> pl-info<N>.txt");
    command->add_option("--stats", options.statsFile,
                        "CSV with name, season points and season games -> pl-stats<N>.txt");
    command->add_option("--games", options.gamesFile,
                        "CSV with team and games-this-week columns -> games<N>.txt");
    command->add_option("--names", options.namesFile,
                        "CSV of aliases: the name as the files write it, the roster name");
    command->add_option("--column", options.columns,
                        "ROLE=HEADER names the column of a role (name, team, cost, points, "
                        "games); info.ROLE, stats.ROLE or games.ROLE for one file only");
    command->add_option("--separator", separator, "',' (default), ';' or tab");
    command->add_flag("--force", options.force, "replace week files that exist");
    command->add_flag("--dry-run", options.dryRun, "print what would be written, write nothing");
    command->add_flag("--allow-unmatched", options.allowUnmatched,
                      "leave out rows whose name no roster has instead of stopping");
}

void addCheck(CLI::App& app, std::string& pool) {
    CLI::App* command = app.add_subcommand(
        "check",
        "Report what is missing or inconsistent in a pool's files; changes nothing. "
        "Exit status 0 only when nothing is found.");
    addPoolOption(*command, pool);
}

void addExport(CLI::App& app, ExportOptions& options) {
    CLI::App* command = app.add_subcommand(
        "export",
        "Write a week of a pool (or every week) as CSV: the weekly files' values and "
        "the figures of the Select Players grid.");
    addPoolOption(*command, options.pool);
    auto* week = command->add_option("--week", options.week,
                                     "week number (default: the last week of statistics)");
    command->add_flag("--all-weeks", options.allWeeks, "every week, one after the other")
        ->excludes(week);
    addWeightsOption(*command, options.weights);
    command->add_option("--output", options.output,
                        "CSV file to write (default: standard "
                        "output)");
}

void addSearch(CLI::App& app, SearchOptions& options) {
    CLI::App* command =
        app.add_subcommand("search",
                           "Find the best teams of a week as the Compute Best Team tab does; the "
                           "search's progress lines go to standard error.");
    addPoolOption(*command, options.pool);
    command->add_option("--week", options.week, "week number (default: the last week)");
    addWeightsOption(*command, options.weights);
    command
        ->add_option("--candidates", options.candidates,
                     "auto (what Auto Add takes: the first 2 x picks + 3 of each position in "
                     "the --sort order), all (every player), or a file of names, one a line")
        ->capture_default_str();
    command
        ->add_option("--sort", options.sort,
                     "list order: name, team, cost, points, games, ppg, wppg, gtw, projected "
                     "or rating (the window's *Rating*)")
        ->capture_default_str();
    command->add_option("--keep", options.keep, "how many teams to list")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    command->add_option("--format", options.format, "text, csv or json")
        ->capture_default_str()
        ->check(CLI::IsMember({"text", "csv", "json"}));
}

}  // namespace

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app(kDescription, "rostrix-cli");
    app.require_subcommand(1);
    ImportOptions importOptions;
    std::string separator = ",";
    std::string checkPool;
    ExportOptions exportOptions;
    SearchOptions searchOptions;
    addImport(app, importOptions, separator);
    addCheck(app, checkPool);
    addExport(app, exportOptions);
    addSearch(app, searchOptions);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << app.help("", CLI::AppFormatMode::All);
        return 0;
    } catch (const CLI::ParseError& error) {
        err << error.what() << "\n"
            << "Run rostrix-cli --help for the commands.\n";
        return kUsageError;
    }

    const std::string command = app.get_subcommands().front()->get_name();
    if (command == "import") {
        if (!separatorFromText(separator, importOptions.separator)) {
            err << "--separator " << separator << ": expected ',', ';' or tab\n";
            return kUsageError;
        }
        return runImport(importOptions, out, err);
    }
    if (command == "check") {
        return runCheck(checkPool, out, err);
    }
    if (command == "export") {
        return runExport(exportOptions, out, err);
    }
    return runSearch(searchOptions, out, err);
}

}  // namespace rostrix
