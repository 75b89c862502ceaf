/*
 * Helpers for CLI tests that run inside the fresh folder each test's WorkDirectory member
 * supplies. writeMiniPool and copyDemoPool lay out pool files under ./data. cli() calls
 * runCommandLine in-process with a built argv and collects its status and both output streams.
 */
#include "CliFixture.h"

#include <filesystem>
#include <sstream>

#include "TestFiles.h"
#include "cli/CommandLine.h"

namespace rostrix {

const std::string CliFixture::kMiniDir = "./data/Mini";
const std::string CliFixture::kDemoDir = "./data/Demo_Pool";

void CliFixture::writeMiniPool() {
    // pools.dat lists only Mini, and Mini's files live in kMiniDir.
    writeFile("./data/pools.dat", "1\r\nMini\r\n");
    writeFile(kMiniDir + "/settings.txt",
              "#positions\r\n2\r\n#position names\r\ncentre\r\ncentres\r\ngoalie\r\ngoalies\r\n"
              "#players per position\r\n1\r\n1\r\n#salary cap type\r\nconstant\r\n");
    writeFile(kMiniDir + "/salarycap.txt", "10000000\r\n");
    writeFile(kMiniDir + "/pl-pos-centres.txt",
              "Tim St\xC3\xBCtzle\r\nConnor McDavid\r\nJean-Gabriel Pageau\r\n");
    writeFile(kMiniDir + "/pl-pos-goalies.txt", "Carey Price\r\n");
}

void CliFixture::copyDemoPool() {
    // The copy is recursive, so the demo pool's folder and pools.dat end up under ./data.
    std::filesystem::copy(ROSTRIX_DEMO_DATA, "./data", std::filesystem::copy_options::recursive);
}

CliRun CliFixture::cli(const std::vector<std::string>& arguments) {
    // argv[0] holds the program name. The c_str() pointers stay valid because arguments outlives
    // the runCommandLine call.
    std::vector<const char*> argv = {"rostrix-cli"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    // The status comes straight from runCommandLine. Output goes to string streams, not to the
    // real stdout and stderr.
    run.status = runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace rostrix
