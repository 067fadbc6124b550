/*
 * Builds the map from class name to view that GetView searches, and throws on a repeated class.
 */
#include "core/view/UIManager.h"

namespace Tarnwick::Brennova::Manager::UI {

void UIManager::OnCreate() {
    ViewMap map;
    for (const auto& entry : _views) {
        const Core::UI::ViewBase& view = *entry;
        // The typeid of a reference to a polymorphic object gives its concrete class, not
        // ViewBase.
        const std::string_view name = ClassName(typeid(view));
        if (!map.emplace(name, entry).second) {
            throw std::invalid_argument(fmt::format("The UIManager lists two views of the class {}", name));
        }
    }
    _viewMap = std::move(map);
}

} // namespace Tarnwick::Brennova::Manager::UI
