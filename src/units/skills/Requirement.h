#pragma once

#include "core/Prelude.h"

namespace Tarnwick::Brennova::Skill {

/// A condition on an effect. All units of a type share the one object of their skill's definition.
class Requirement : public Editable {
public:
    virtual bool IsAllow() = 0;
    /// Called when the effect goes ahead.
    virtual void Execute() {}
};

/// Allows so many times in a hundred.
class ChanceToApply final : public Requirement {
public:
    void Describe(Fields& fields) override { fields("Chance", Chance); }
    bool IsAllow() override { return Chance > static_cast<float>(Random::Range(0, 100)); }

    float Chance = 100;
};

/// Refuses for some seconds of real time after each use.
class CoolDown final : public Requirement {
public:
    void Describe(Fields& fields) override { fields("Cooldown", Cooldown); }
    bool IsAllow() override { return _allow; }
    void Execute() override { StartCooldown(); }
    void StartCooldown();

    float Cooldown = 1;

private:
    bool _allow = true;
};

} // namespace Tarnwick::Brennova::Skill
