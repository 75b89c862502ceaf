/*
 * Keeps the player cards of one window as that window's children. Each function walks the owner's
 * child windows and picks out the player cards that are not already being destroyed, so every
 * helper here agrees on which cards count as open. showPlayerCard reuses a card matching position
 * and name, or creates, fills and cascades a new one; closing and updating walk the same list.
 */
#include "card/PlayerCards.h"

#include <wx/app.h>

#include "card/PlayerCardWindow.h"

namespace rostrix {

std::vector<PlayerCardWindow*> openPlayerCards(wxWindow* owner) {
    std::vector<PlayerCardWindow*> cards;
    for (wxWindow* child : owner->GetChildren()) {
        auto* card = dynamic_cast<PlayerCardWindow*>(child);
        // A card whose Close has run but whose deletion is still pending is skipped, so it is
        // never reused, counted for cascading or updated again.
        if (card != nullptr && !card->IsBeingDeleted() &&
            !wxTheApp->IsScheduledForDestruction(card)) {
            cards.push_back(card);
        }
    }
    return cards;
}

PlayerCardWindow* findPlayerCard(wxWindow* owner, unsigned position, const std::string& name) {
    for (PlayerCardWindow* card : openPlayerCards(owner)) {
        if (card->isCardOf(position, name)) {
            return card;
        }
    }
    return nullptr;
}

PlayerCardWindow* showPlayerCard(wxWindow* owner, const PlayerManager& pool, unsigned position,
                                 const std::string& name, int week, const WeekWeights& weights) {
    PlayerCardWindow* card = findPlayerCard(owner, position, name);
    const bool opened = card == nullptr;
    // Counted before any new card exists, so a new card's cascade step is the number already open:
    // with two cards open, it takes the third place.
    const int openCards = static_cast<int>(openPlayerCards(owner).size());
    if (opened) {
        card = new PlayerCardWindow(owner, pool, position, name);
        card->showWeek(week, weights);
        card->cascadeFrom(owner, openCards);
    }
    // A minimised card is restored first, so Show and Raise actually bring it into view.
    if (card->IsIconized()) {
        card->Iconize(false);
    }
    card->Show();
    if (opened) {
        // A window manager places a new window where it likes: placed again once shown.
        card->cascadeFrom(owner, openCards);
    }
    card->Raise();
    return card;
}

void closePlayerCards(wxWindow* owner) {
    for (PlayerCardWindow* card : openPlayerCards(owner)) {
        card->Close();
    }
}

void updatePlayerCards(wxWindow* owner, int week, const WeekWeights& weights) {
    for (PlayerCardWindow* card : openPlayerCards(owner)) {
        card->showWeek(week, weights);
    }
}

}  // namespace rostrix
