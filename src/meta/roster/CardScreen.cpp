/*
 * Fills fighters' cards from their status, the character repository and the wallet. CreateCard
 * instantiates a card and passes it to BindCharacterView, which calls BindFace and then adds the
 * name, the progress and the upgrade mark. The card's object must carry both a
 * CharacterProgressView and a CharacterStatusView.
 */
#include "meta/roster/CardScreen.h"

#include "core/util/SceneObjectExtension.h"
#include "meta/cards/CharacterProgressView.h"
#include "meta/cards/CharacterStatusView.h"
#include "meta/roster/Team.h"

namespace Tarnwick::Brennova::Main::UI {

void CardScreen::BindCharacterView(Ref<CharacterView> view, const CharacterStatus& status) {
    BindFace(view, status);
    const Ref<Object> card = view->GetObject();
    card->SetName(status.Id);
    card->Get<CharacterProgressView>()->SetProgress(_walletRepo->Entity().GetCurrency(status.Id), NextPrice(status));
    card->Get<CharacterStatusView>()->SetUpdatable(HasCardsToUpgrade(status));
}

Ref<CharacterView> CardScreen::CreateCard(const Engine::Template<CharacterView>& original, Ref<Object> parent,
                                          const CharacterStatus& status) {
    const Ref<CharacterView> view = Instantiate(original, parent);
    BindCharacterView(view, status);
    return view;
}

void CardScreen::BindFace(Ref<CharacterView> view, const CharacterStatus& status) {
    // The model is requested at level 1 whatever the fighter's level; the status passed along
    // carries the actual one.
    view->Bind(status, _characterRepo->GetCharacterModel(status.Id, 1));
    view->GetObject()->Get<CharacterProgressView>()->Bind(status);
    view->GetObject()->Get<CharacterStatusView>()->Bind(status);
}

bool CardScreen::HasCardsToUpgrade(const CharacterStatus& status) const {
    // The level is checked first, so at the top level the price is not consulted. A fighter's
    // cards are a wallet currency under the fighter's own id.
    return HasLevelAfter(*_characterRepo, status.Id, status.Level) &&
           Covers(_walletRepo->Entity().GetCurrency(status.Id).Value(), NextPrice(status).CardCost);
}

Ref<CharacterSelectionBehaviour> CardScreen::SelectionOf(Ref<CharacterView> view) {
    return Stage::SceneObjectExtension::GetOrAddComponent<CharacterSelectionBehaviour>(view->GetObject());
}

const UpgradeCost& CardScreen::NextPrice(const CharacterStatus& status) const {
    // Prices are filed under the level being left: at level 3, CostAt(3) pays for level 4.
    return _characterRepo->GetCharacterUpgradeCost(status.Id).CostAt(status.Level);
}

void CardScreen::Describe(Fields& fields) {
    fields("_characterRepo", _characterRepo)("_walletRepo", _walletRepo);
}

} // namespace Tarnwick::Brennova::Main::UI
