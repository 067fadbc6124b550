#pragma once

#include <deque>

#include "battle/hand/CharacterCard.h"
#include "units/data/CharacterModel.h"

namespace Tarnwick::Brennova {

/// The cards of a team, shuffled once and then drawn round and round.
class Deck {
public:
    Deck() = default;
    explicit Deck(const std::vector<std::shared_ptr<CharacterModel>>& team);

    /// The card goes to the bottom.
    CharacterCard GetTopCard();
    /// They are the next to be drawn, in this order.
    void AddCardToDeck(const std::vector<CharacterCard>& cards);

private:
    void ShuffleDeck();

    std::deque<CharacterCard> _cardList;
};

} // namespace Tarnwick::Brennova
