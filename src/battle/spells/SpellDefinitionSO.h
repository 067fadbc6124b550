#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/graphics/Sprite.h"

namespace Tarnwick::Brennova {

class IndicatorItemController;
class SpellEffectBaseSO;
class SpellIndicatorBaseSO;

/// Chooses the sound of a cast.
enum class SpellType { None, Buff, Debuff, Damage };

/// What the player is shown of a spell.
class SpellInfo {
public:
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    Engine::Sprite Sprite() const { return _sprite; }
    Engine::Sprite SpriteCooldown() const { return _spriteCooldown; }

    void Describe(Fields& fields);

private:
    std::string _name;
    std::string _description;
    Engine::Sprite _sprite;
    Engine::Sprite _spriteCooldown;
};

/// One spell at one strength. The strengths of a spell share its id.
class SpellDefinitionSO final : public Asset {
public:
    std::string Id;
    Template<> VfxPrefab;
    /// May be empty: casting does not use it.
    Template<> SpellPrefab;
    Template<IndicatorItemController> SpellIndicatorPrefab;
    /// The marker on each target; may be empty.
    Template<> ActorIndicatorPrefab;
    float ManaCost = 0;
    /// In real time.
    float Cooldown = 0;
    /// The scale of the indicator and of the visual.
    float SpellRange = 1;
    SpellIndicatorBaseSO* SpellIndicatorStrategy = nullptr;
    SpellEffectBaseSO* SpellEffectStrategy = nullptr;
    SpellInfo Info;
    Brennova::SpellType SpellType = Brennova::SpellType::None;

    void Describe(Fields& fields) override;
    void Check() const override;
};

} // namespace Tarnwick::Brennova
