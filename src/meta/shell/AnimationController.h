#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace Tarnwick::Brennova {

/// Scrolls the menu between its tabs. Each child of `holder` is a slot, whose first child is a view named by its id.
class AnimationController final : public Component {
public:
    Ref<Object> holder;
    Ref<ScrollView> scrollRect;
    /// From left to right.
    std::vector<Ref<Object>> Slots;

    /// The view at which a scroll last arrived.
    const std::string& CurentView() const { return _curentView; }
    void SetCurentView(std::string viewId) { _curentView = std::move(viewId); }

    /// Throws for an id that no slot holds.
    void Animate(const std::string& viewId);
    /// Goes to the tab of a toggle that is on.
    void Animate(Ref<Toggle> value);

    Ref<Object> Find(const std::string& id) const;
    std::vector<Ref<Object>> ActiveChilds() const;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::vector<Ref<Toggle>> toggles;
    std::string _curentView;
};

} // namespace Tarnwick::Brennova
