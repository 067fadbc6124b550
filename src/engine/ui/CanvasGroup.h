#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, locks or lets touches through all that is on its object and below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void Describe(Fields& fields) override;
};

} // namespace Engine
