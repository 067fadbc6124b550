/*
 * Maps the world to screen pixels through the camera that was enabled last. The enabled cameras
 * form a list that belongs to the run: enabling appends and disabling removes, so the previous
 * camera takes over again.
 */
#include "engine/graphics/Camera.h"

#include "engine/content/Fields.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

std::vector<Ref<Camera>>& EnabledCameras() {
    return RunWide<std::vector<Ref<Camera>>>();
}

Affine ViewFrom(Vec2 position, float orthographicSize) {
    const Vec2 middle = Screen::Size() * 0.5f;
    // orthographicSize units reach from the middle to the screen's edge: at a height of 1000
    // pixels, a size of 5 gives 100 pixels per unit.
    const float scale = middle.y / orthographicSize;
    return Affine::From(middle - position * scale, 0, Vec2(scale));
}

} // namespace

Ref<Camera> Camera::Main() {
    return EnabledCameras().empty() ? nullptr : EnabledCameras().back();
}

Affine Camera::MainView() {
    const Ref<Camera> camera = Main();
    return camera ? camera->View() : ViewFrom(Vec2(0), DefaultSize);
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize)("background", background);
}

void Camera::Check() const {
    // ViewFrom divides by it.
    if (orthographicSize <= 0) {
        throw std::invalid_argument("expected an orthographicSize above 0");
    }
}

void Camera::OnEnable() {
    EnabledCameras().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Affine Camera::View() const {
    return ViewFrom(GetObject()->Position(), orthographicSize);
}

} // namespace Engine
