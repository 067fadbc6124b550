/*
 * Declares a screen that describes one fighter, identified by an id and a level, and sells its
 * next level. The two stored values are the key to the rest: the price is looked up from them in
 * the repository each time it is asked for. Callers bind the fighter first and show the screen
 * afterwards, as CharacterNavigationView does.
 */
#pragma once

#include "core/view/PortraitBackdrop.h"
#include "core/view/ViewBase.h"
#include "core/wallet/WalletRepositorySO.h"
#include "engine/ui/Button.h"
#include "meta/cards/CharacterProgressView.h"
#include "meta/cards/CharacterStatusView.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Main::UI {

/// All about one fighter at its level, and the button that buys the next.
class CharacterDetailView final : public Core::UI::ViewBase {
public:
    Ref<Image> Icon;
    /// Optional.
    Ref<PortraitBackdrop> Backdrop;
    Ref<Label> NameText;
    Ref<Label> DescriptionText;
    Ref<CharacterProgressView> ProgressView;
    Ref<CharacterStatusView> StatusView;
    Ref<Button> UpgradeButton;
    Ref<Label> UpgradeText;
    Ref<Label> LevelText;
    Ref<Label> AttackTypeText;
    Ref<Label> FactionText;
    Character::Repo::CharacterRepo* Repo = nullptr;

    Ref<Label> DamageText;
    Ref<Label> HealthText;
    Ref<Label> AttackSpeedText;
    Ref<Image> SkillImage;
    Ref<Label> SkillName;
    Ref<Label> SkillDescription;

    Ref<Label> DamageDetailText;
    Ref<Label> AttackSpeedDetailText;
    Ref<Label> CritiacalHitChangeText;
    Ref<Label> CritiacalHitMultiplierText;
    Ref<Label> AttackRangeText;
    Ref<Label> DodgeChangeText;
    Ref<Label> MagicDefenceText;
    Ref<Label> PhysicalDefenceText;

    const std::string& Id() const { return _id; }

    void Bind(const std::string& id, int level);
    /// Pays without asking again: the button only takes a press while the upgrade can be bought.
    void OnUpgradeButtonClicked();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowStats(const CharacterStat& stat);
    void ShowPrice();
    // The cost list is indexed by the level the fighter is at, so an entry is the price of leaving
    // that level: at level 3 this reads CostAt(3), which pays for level 4. Entry 0 is the unlock
    // price.
    const UpgradeCost& Price() const { return _characterRepo->GetCharacterUpgradeCost(_id).CostAt(_level); }

    Character::Repo::CharacterRepo* _characterRepo = nullptr;
    Wallet::WalletRepositorySO* _walletRepo = nullptr;
    std::string _id;
    // A copy of the number, so a level raised in the repository does not reach Price() until this
    // field is set as well.
    int _level = 0;
};

} // namespace Tarnwick::Brennova::Main::UI
