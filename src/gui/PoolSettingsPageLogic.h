#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/PlayerManager.h"
#include "data/SalaryCapType.h"

namespace rostrix {

// The decisions of the Pool Settings tab, free of wx.

// The items of the "Salary cap:" drop-down: "<cap> - Week <n>" for every week salarycap.txt
// lists (n from 1), then one more for the week after, to add its cap.
std::vector<std::string> salaryCapItems(const std::vector<double>& caps);

// The cap as an item shows it: whole caps as digits.
std::string capText(double cap);

// What the user typed into the drop-down for the item `chosenItem` (0-based; -1 for none): a
// whole number, alone or in the item's own "<cap> - Week <n>" form for that week. Empty when the
// entry is not one, or no item is chosen.
std::optional<double> capEntry(const std::string& typed, int chosenItem);

// The caps after `cap` was set for the 0-based week `item` (which may be the week after the
// last, adding it).
std::vector<double> capsWithEntry(std::vector<double> caps, int item, double cap);

// The read-only lines beside the drop-down.
// "<plural> (<singular>): <picks> to pick", one line per position.
std::string positionsText(const PlayerManager& pool);
// The cap kind: how the searches use the caps listed.
std::string capKindText(SalaryCapType capType);
// Whether the tab says the pool has no cap: its settings say so, or it lists none.
bool poolHasNoCap(SalaryCapType capType, const std::vector<double>& caps);

}  // namespace rostrix
