/*
 * Shows one fighter in detail and sells the next level. Bind stores the id and level, fills the
 * labels and ends the price part with ShowPrice, which decides whether the button can be pressed.
 * A press spends the price, saves, raises the level and calls Bind again, so the screen is redrawn
 * from the repository. The helpers at the top write numbers in the Turkish manner.
 */
#include "meta/roster/CharacterDetailView.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/AnalyticsManager.h"
#include "core/sound/SoundManager.h"
#include "engine/platform/Files.h"
#include "meta/roster/Team.h"
#include "units/skills/Skill.h"

namespace Tarnwick::Brennova::Main::UI {

namespace {

// Bind reads this with at(), which throws for a missing key, so a new range type that fighters use
// needs a label here.
const std::map<AttackRangeType, std::string> rangeTypeLabelMap = {
    {AttackRangeType::Melee, "Yakın"}, {AttackRangeType::MidRanged, "Orta"}, {AttackRangeType::Ranged, "Uzak"}};

/// With the Turkish decimal comma. A half is rounded away from zero.
std::string StatText(float value, int decimals = 0) {
    // Rounding comes before formatting because the formatter alone would turn an exact 2.5 into 2,
    // while std::round gives 3. With two decimals, 1.256 becomes 126 hundredths and is shown as
    // 1,26.
    const auto scale = static_cast<float>(std::pow(10, decimals));
    std::string text = fmt::format("{:.{}f}", std::round(value * scale) / scale, decimals);
    std::ranges::replace(text, '.', ',');
    return text;
}

// Takes a share, not a percentage: 0.125 with one decimal gives %12,5, the sign in front as
// Turkish writes it.
std::string PercentText(float share, int decimals = 0) {
    return "%" + StatText(share * 100, decimals);
}

} // namespace

void CharacterDetailView::OnEnable() {
    UpgradeButton->Clicked.Subscribe(this, &CharacterDetailView::OnUpgradeButtonClicked);
}

void CharacterDetailView::OnDisable() {
    UpgradeButton->Clicked.Unsubscribe(this);
}

void CharacterDetailView::Bind(const std::string& id, int level) {
    // Stored before anything is shown, since ShowPrice reads both fields.
    _id = id;
    _level = level;
    const auto model = Repo->GetCharacterModel(id, level);
    NameText->text = model->Name;
    DescriptionText->text = model->Description;
    LevelText->text = std::to_string(level);
    FactionText->text = model->Faction;
    Icon->sprite = model->Sprite;
    if (Backdrop) {
        Backdrop->Match(model->Sprite);
    }
    AttackTypeText->text = rangeTypeLabelMap.at(model->AttackRangeType());
    ShowStats(model->Stat());
    ShowPrice();

    // Just the first skill is displayed, and front() may not be called on an empty list.
    if (!model->Skills.empty()) {
        const Skill::Skill& skill = *model->Skills.front();
        SkillName->text = skill.Name;
        SkillDescription->text = skill.Description;
        SkillImage->sprite = skill.Icon;
    }
}

void CharacterDetailView::ShowStats(const CharacterStat& stat) {
    DamageText->text = DamageDetailText->text = StatText(stat.AttackDamage);
    HealthText->text = StatText(stat.Health);
    AttackSpeedText->text = AttackSpeedDetailText->text = StatText(stat.AttackSpeed, 2);
    CritiacalHitChangeText->text = PercentText(stat.CriticalHitChance, 1);
    // The multiplier is a factor, so 1.5 reads as %150.
    CritiacalHitMultiplierText->text = PercentText(stat.CriticalHitMultiplier);
    AttackRangeText->text = StatText(stat.TargetingRange, 2) + " Kare";
    DodgeChangeText->text = PercentText(stat.DodgeChance, 2);
    MagicDefenceText->text = StatText(stat.MagicalDefense);
    PhysicalDefenceText->text = StatText(stat.PhysicalDefense);
}

void CharacterDetailView::ShowPrice() {
    Wallet::Wallet& wallet = _walletRepo->Entity();
    UpgradeText->text = fmt::format("{}", Price().GoldCost);
    ProgressView->SetProgress(wallet.GetCurrency(_id), Price());

    // One answer drives both the button and the mark, so they agree. The click handler does not
    // ask again before spending; the button's state is its precondition.
    const bool canUpgrade = CanUpgrade(*_characterRepo, wallet, _id, _level);
    UpgradeButton->interactable = canUpgrade;
    StatusView->SetUpdatable(canUpgrade);
}

void CharacterDetailView::OnUpgradeButtonClicked() {
    Wallet::Wallet& wallet = _walletRepo->Entity();
    // Both prices are taken before the level rises, so they are those of the level being left. The
    // text names the level to come: from level 3 it says 4.
    wallet.Spend(Wallet::GoldId, Price().GoldCost, fmt::format("UpgradeCharacter({}) {}", _level + 1, _id));
    wallet.Spend(_id, Price().CardCost);
    // Lives until the function returns, so the wallet's save and the level-up both fall within its
    // lifetime.
    const Files::Together oneSave;
    _walletRepo->Save();
    _characterRepo->LevelUpCharacter(_id);

    // The level is read back from the repository instead of being counted up here. Bind also
    // updates _level, so the event logged below carries the new level.
    Bind(_id, Repo->GetCharacterStatus(_id).Level);
    SoundManager::TryPlay("UpgradeUnits");
    AnalyticsManager::TryLog("character_levelup", {{"character_id", _id}, {"character_level", ParameterText(_level)}});
}

void CharacterDetailView::Describe(Fields& fields) {
    fields("Icon", Icon)("Backdrop", Backdrop)("NameText", NameText)("DescriptionText", DescriptionText);
    fields("ProgressView", ProgressView)("StatusView", StatusView);
    fields("UpgradeButton", UpgradeButton)("UpgradeText", UpgradeText);
    fields("LevelText", LevelText)("AttackTypeText", AttackTypeText)("FactionText", FactionText)("Repo", Repo);
    fields("DamageText", DamageText)("HealthText", HealthText)("AttackSpeedText", AttackSpeedText);
    fields("SkillImage", SkillImage)("SkillName", SkillName)("SkillDescription", SkillDescription);
    fields("DamageDetailText", DamageDetailText)("AttackSpeedDetailText", AttackSpeedDetailText);
    fields("CritiacalHitChangeText", CritiacalHitChangeText)("CritiacalHitMultiplierText", CritiacalHitMultiplierText);
    fields("AttackRangeText", AttackRangeText)("DodgeChangeText", DodgeChangeText);
    fields("MagicDefenceText", MagicDefenceText)("PhysicalDefenceText", PhysicalDefenceText);
    fields("_characterRepo", _characterRepo)("_walletRepo", _walletRepo);
}

} // namespace Tarnwick::Brennova::Main::UI
