/*
 * Alternates two passes over the layout drivers: objects place their children from the parents
 * down, then take their own sizes from the children up, until no size changes. The frame's step
 * gathers all running drivers and sorts them by depth. A rebuild takes the enabled ones found
 * under one root and forces every place to be written again.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/ui/Instances.h"

namespace Engine {

namespace {

int Depth(const Ref<LayoutDriver>& driver) {
    int depth = 0;
    for (Ref<Object> object = driver->GetObject(); object; object = object->Parent()) {
        ++depth;
    }
    return depth;
}

// A wrapped text's height follows from the width that its parent gives it, and the parent's height from that:
// a few rounds settle any sensible nesting.
void Solve(const std::vector<Ref<LayoutDriver>>& parentsFirst, bool isForced) {
    constexpr int MostRounds = 4;
    bool hasResized = true;
    for (int round = 0; round < MostRounds && hasResized; ++round) {
        for (const auto& driver : parentsFirst) {
            driver->Arrange(isForced);
        }
        hasResized = false;
        // Backwards, so that a parent's Fit already sees the sizes that its children took in this
        // pass.
        for (auto driver = parentsFirst.rbegin(); driver != parentsFirst.rend(); ++driver) {
            hasResized |= (*driver)->Fit();
        }
    }
}

} // namespace

LayoutDriver::LayoutDriver() {
    Instances<LayoutDriver>::Add(this);
}

bool ContentFitter::Fit() {
    Object& object = *GetObject();
    const Vec2 preferred = glm::max(object.Get<IPreferredSize>()->PreferredSize(), minSize);
    // An axis that is switched off keeps its present size, and minSize has no effect on it.
    const Vec2 size{width ? preferred.x : object.Size().x, height ? preferred.y : object.Size().y};
    // A difference below a hundredth counts as none, so that rounding alone can't ask for another
    // round.
    if (glm::distance(size, object.Size()) < 0.01f) {
        return false;
    }
    object.SetSize(size);
    return true;
}

void ContentFitter::Describe(Fields& fields) {
    fields("width", width)("height", height)("minSize", minSize);
}

void ContentFitter::Check() const {
    if (!GetObject()->Get<IPreferredSize>()) {
        throw std::invalid_argument("expected a Label or a layout on the same object");
    }
}

void RebuildLayout(Ref<Object> root) {
    auto drivers = root->GetAllBelow<LayoutDriver>();
    std::erase_if(drivers, [](const auto& driver) { return !driver->IsEnabled(); });
    Solve(drivers, true);
}

void UpdateLayouts() {
    auto drivers = Instances<LayoutDriver>::Running();
    std::ranges::stable_sort(drivers, {}, Depth);
    Solve(drivers, false);
}

} // namespace Engine
