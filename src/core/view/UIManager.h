#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "core/view/ViewBase.h"

namespace Tarnwick::Brennova::Manager::UI {

/// The register of a scene's views.
class UIManager final : public Component {
public:
    /// The view of exactly that class, or empty.
    template <class T> Ref<T> GetView() const {
        const auto found = _viewMap.find(ClassName<T>());
        return found == _viewMap.end() ? nullptr : found->second.template As<T>();
    }

    void Describe(Fields& fields) override { fields("_views", _views); }
    int ExecutionOrder() const override { return -100; }

private:
    using ViewMap = std::map<std::string_view, Ref<Core::UI::ViewBase>>;

    void OnCreate() override;

    std::vector<Ref<Core::UI::ViewBase>> _views;
    ViewMap _viewMap;
};

} // namespace Tarnwick::Brennova::Manager::UI
