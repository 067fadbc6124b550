#pragma once

#include "core/Prelude.h"
#include "engine/content/Template.h"

namespace Tarnwick::Brennova {

/// Shows one status icon on a unit for a while. A new one replaces the old.
class EffectController final : public Component {
public:
    void Show(const Template<>& effect) { Show(effect, _defaultDuration); }
    void Show(const Template<>& effect, float duration);

    void Describe(Fields& fields) override { fields("defaultDuration", _defaultDuration); }

private:
    float _defaultDuration = 2;
    Ref<Object> _currentEffectObject;
};

} // namespace Tarnwick::Brennova
