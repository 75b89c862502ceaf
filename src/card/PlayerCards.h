#pragma once

#include <string>
#include <vector>

#include "data/PlayerManager.h"
#include "data/WeekWeights.h"

class wxWindow;

namespace rostrix {

class PlayerCardWindow;

// The player cards open over one window: at most one per player of a position. They are that
// window's children, so the window keeps no list of its own and they close with it.

// The open cards of `owner`, leaving out those already closing.
std::vector<PlayerCardWindow*> openPlayerCards(wxWindow* owner);

// The open card of a player, or null.
PlayerCardWindow* findPlayerCard(wxWindow* owner, unsigned position, const std::string& name);

// Opens the card of a player, or brings the open one to the front, showing `week` (0-based,
// -1 for none) under `weights`.
PlayerCardWindow* showPlayerCard(wxWindow* owner, const PlayerManager& pool, unsigned position,
                                 const std::string& name, int week, const WeekWeights& weights);

// Closes every open card of `owner`.
void closePlayerCards(wxWindow* owner);

// Shows every open card of `owner` again, for another week or other weights.
void updatePlayerCards(wxWindow* owner, int week, const WeekWeights& weights);

}  // namespace rostrix
