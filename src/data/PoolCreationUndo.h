#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rostrix {

class PlayerManager;

// The catalogue and a new pool's folder as they were before the pool was created, so that a
// creation the user gives up leaves the data folder (and the store's catalogue) as it found
// them: files written since are removed, files that were there get their bytes back, folders
// made since are removed again.
class PoolCreationUndo {
public:
    // Records the state before `store` creates the pool named `name`.
    PoolCreationUndo(const PlayerManager& store, const std::string& name);

    // Puts everything back. On failure `errorMessage` names what could not be restored; the
    // rest is restored all the same.
    bool undo(PlayerManager& store, std::string& errorMessage) const;

private:
    std::string poolFolder;
    bool dataFolderExisted = false;
    bool poolFolderExisted = false;
    std::optional<std::string> catalogue;
    // The regular files of the pool's folder by name, with their bytes.
    std::map<std::string, std::string> poolFiles;
    std::vector<std::string> poolNames;
    std::string dataDirectory;
};

}  // namespace rostrix
