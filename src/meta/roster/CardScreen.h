#pragma once

#include "core/view/UIManager.h"
#include "core/wallet/WalletRepositorySO.h"
#include "meta/cards/CharacterSelectionBehaviour.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Main::UI {

/// Base of the screens that lay out fighters' cards: the roster and the slot picker.
class CardScreen : public Core::UI::ViewBase {
public:
    /// Fills in the whole card, and names its object after the fighter.
    void BindCharacterView(Ref<CharacterView> view, const CharacterStatus& status);

    void Describe(Fields& fields) override;

protected:
    Ref<CharacterView> CreateCard(const Engine::Template<CharacterView>& original, Ref<Object> parent,
                                  const CharacterStatus& status);
    /// All but the name of the object, the progress bar and the upgrade marks.
    void BindFace(Ref<CharacterView> view, const CharacterStatus& status);
    /// Gold does not count here. Never at the top level.
    bool HasCardsToUpgrade(const CharacterStatus& status) const;
    /// Added when the card has none.
    static Ref<CharacterSelectionBehaviour> SelectionOf(Ref<CharacterView> view);

    Character::Repo::CharacterRepo* _characterRepo = nullptr;
    Wallet::WalletRepositorySO* _walletRepo = nullptr;

private:
    const UpgradeCost& NextPrice(const CharacterStatus& status) const;
};

/// Another screen of the menu.
template <class View> Ref<View> MenuView() {
    return FindInScene<Manager::UI::UIManager>()->GetView<View>();
}

} // namespace Tarnwick::Brennova::Main::UI
