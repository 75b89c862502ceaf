/*
 * Builds the CLI11 parser, registers the import, check, export and search subcommands on one
 * shared CommandRun, and parses. The chosen subcommand's callback runs inside parse and leaves its
 * exit status in that CommandRun. Help and version requests print on `out` and return 0, and other
 * parse errors print a usage hint on `err` and return kUsageError. A failed write on `out` turns
 * any result into status 1.
 */
#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include "cli/CheckCommand.h"
#include "cli/CommandRun.h"
#include "cli/ExportCommand.h"
#include "cli/HelpText.h"
#include "cli/ImportCommand.h"
#include "cli/SearchCommand.h"

namespace rostrix {

namespace {

const char kDescription[] =
    "rostrix-cli works on the pools in ./data/ of the current folder, like rostrix.";

const char kExitStatus[] =
    "Exit status:\n"
    "  0  done\n"
    "  1  problems found (check), or the input refused\n"
    "  2  a wrong command line, or a file that cannot be read\n"
    "Errors come first on standard error, each line beginning \"error: \".";

}  // namespace

int runCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app(kDescription, "rostrix-cli");
    // Exactly one subcommand: giving none, or two, is a parse error with exit status 2.
    app.require_subcommand(1);
    app.footer(kExitStatus);
    app.set_version_flag("--version", std::string("rostrix-cli ") + ROSTRIX_VERSION,
                         "print the program's version and exit");
    // The callbacks keep a reference to `run`, so it must stay alive until parse has returned.
    CommandRun run{out, err};
    addImportCommand(app, run);
    addCheckCommand(app, run);
    addExportCommand(app, run);
    addSearchCommand(app, run);

    // The given command runs within parse, once its options are all read and checked.
    try {
        // CLI11's help and version requests are ParseErrors too, so they are caught before the
        // general case.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << wrapHelpText(app.help());
        return 0;
    } catch (const CLI::CallForAllHelp&) {
        out << wrapHelpText(app.help("", CLI::AppFormatMode::All));
        return 0;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& error) {
        err << "error: " << error.what() << "\n"
            << "Run rostrix-cli --help for the commands, rostrix-cli <command> --help for "
               "their options.\n";
        return kUsageError;
    }
    // A full disk or a closed pipe must not pass for a whole export or report.
    out.flush();
    if (!out) {
        err << "error: couldn't write to standard output; the output is incomplete\n";
        return 1;
    }
    return run.status;
}

}  // namespace rostrix
