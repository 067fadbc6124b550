#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Looks at the world from its object's position, upright.
class Camera final : public Component {
public:
    /// The camera that was enabled last, or empty.
    static Ref<Camera> Main();
    /// The main camera's mapping from world units to screen pixels. Without one, that of a new camera at the origin.
    static Affine MainView();

    void Describe(Fields& fields) override;
    void Check() const override;

    Vec2 WorldToScreen(Vec2 point) const { return View() * point; }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse() * point; }

    /// Half the height of what it sees, in units.
    float orthographicSize = DefaultSize;
    Color background{0, 0, 0, 1};

private:
    static constexpr float DefaultSize = 7.62f;

    void OnEnable() override;
    void OnDisable() override;
    Affine View() const;
};

} // namespace Engine
