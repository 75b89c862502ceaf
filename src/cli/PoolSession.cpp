/*
 * Opens one pool of ./data/ for the command-line tools. open completes any interrupted save,
 * checks that the catalogue can be read, creates the PlayerManager, finds the pool by name and
 * loads its season info. The other methods forward to that manager, so they need an open that
 * succeeded. A failure records whether a file could not be read at all, which openFully turns into
 * the usage exit status.
 */
#include "cli/PoolSession.h"

#include <algorithm>
#include <fstream>

#include "cli/CommandRun.h"
#include "data/PoolFiles.h"
#include "data/SaveJournal.h"
#include "import/TextList.h"
#include "import/WeekImportPlan.h"

namespace rostrix {

namespace {

// An empty catalogue is shown as "none" in the error message.
std::string catalogueList(const std::vector<std::string>& names) {
    return names.empty() ? std::string("none") : commaList(names);
}

}  // namespace

bool PoolSession::open(const std::string& poolName, std::string& errorMessage) {
    // A save killed halfway is completed before anything is read, and said where it is seen.
    std::ostream& told = notices != nullptr ? *notices : log;
    std::string unfinished;
    unreadable = false;
    // The data folder's save is completed here and the pool folder's after the pool is found, so
    // each is complete before it is read.
    finishInterruptedSave(poolfiles::kDataFolder, told, unfinished);
    if (!std::ifstream(poolfiles::kCatalogue, std::ios::binary)) {
        unreadable = true;
        errorMessage = poolfiles::kCatalogue +
                       " cannot be read, so there is no pool here; run rostrix-cli in the "
                       "folder that holds data/";
        return false;
    }
    manager = std::make_unique<PlayerManager>(log);
    const std::vector<std::string>& names = manager->poolNames;
    const auto found = std::find(names.begin(), names.end(), poolName);
    if (found == names.end()) {
        errorMessage = "./data/pools.dat lists no pool named '" + poolName +
                       "' (pools: " + catalogueList(names) +
                       "); run rostrix-cli in the folder that holds data/";
        return false;
    }
    finishInterruptedSave(poolfiles::kDataFolder + "/" + *found, told, unfinished);
    // The pool is loaded by its index in the catalogue's order, taken from the position of the
    // match.
    manager->loadPoolSeasonInfo(static_cast<unsigned>(found - names.begin()));
    // A pool with no positions is a failure. unreadable is set only when settings.txt cannot be
    // opened; a readable file that names no position gives the content message and exit status 1.
    if (manager->positionCount == 0) {
        const std::string settings = manager->dataDirectory + "/settings.txt";
        unreadable = !std::ifstream(settings, std::ios::binary);
        errorMessage = settings + (unreadable ? " cannot be read" : " names no position");
        return false;
    }
    return true;
}

int PoolSession::openFully(const std::string& poolName, std::ostream& err) {
    std::string message;
    if (!open(poolName, message)) {
        err << "error: " << message << "\n";
        // An unreadable catalogue or settings file gives kUsageError; a failure caused by file
        // content gives 1.
        return unreadable ? kUsageError : 1;
    }
    loadEverything();
    return 0;
}

void PoolSession::loadRosters() {
    manager->loadPlayers();
}

void PoolSession::loadEverything() {
    manager->loadChosenPool();
}

std::vector<std::string> PoolSession::rosterNames() const {
    return rosterNamesOf(*manager);
}

unsigned PoolSession::positionOf(const std::string& name) const {
    return positionOfName(*manager, name);
}

}  // namespace rostrix
