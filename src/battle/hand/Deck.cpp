/*
 * Builds a team's cards and deals them in a cycle from a queue whose front is the top of the deck.
 */
#include "battle/hand/Deck.h"

namespace Tarnwick::Brennova {

Deck::Deck(const std::vector<std::shared_ptr<CharacterModel>>& team) {
    for (const auto& model : team) {
        for (const BlockLayout* layout : model->BlockLayoutList) {
            // A model with two layouts of Amount 2 and 3 brings five cards, each with its own
            // layout copy.
            for (int i = 0; i < layout->Amount; ++i) {
                _cardList.push_back({model->CharacterType, std::make_shared<BlockLayoutContainer>(*layout),
                                     layout->ManaCost, model->AttackRangeType()});
            }
        }
    }
    ShuffleDeck();
}

CharacterCard Deck::GetTopCard() {
    if (_cardList.empty()) {
        throw std::logic_error("The team brings no cards to the deck");
    }
    // Copied to the back before the front is removed, so a deck of one card keeps dealing it.
    _cardList.push_back(_cardList.front());
    _cardList.pop_front();
    return _cardList.back();
}

void Deck::AddCardToDeck(const std::vector<CharacterCard>& cards) {
    _cardList.insert(_cardList.begin(), cards.begin(), cards.end());
}

void Deck::ShuffleDeck() {
    // The signed cast turns an empty deck into -1, and the loop is skipped.
    for (int i = static_cast<int>(_cardList.size()) - 1; i > 0; --i) {
        std::swap(_cardList[i], _cardList[Random::Range(0, i + 1)]);
    }
}

} // namespace Tarnwick::Brennova
