/*
 * Gives each layer name an index, which is also its bit in a LayerMask. LayerTable holds names and
 * contact masks in two vectors that grow together, so one index serves both. Layer and LayerMask
 * look names up in the run's table.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/Run.h"

namespace Engine {

Layer Layer::Named(std::string_view name) {
    if (const auto layer = RunWide<LayerTable>().Find(name)) {
        return *layer;
    }
    throw std::invalid_argument(fmt::format("no layer is named '{}'", name));
}

const std::string& Layer::Name() const {
    return RunWide<LayerTable>().Names()[index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // One unknown name throws and refuses the whole mask.
        mask.Add(Layer::Named(name));
    }
    return mask;
}

Layer LayerTable::Add(const std::string& name) {
    // A known name gets its old index back, even when the table is full.
    if (const auto known = Find(name)) {
        return *known;
    }
    if (_names.size() == MostLayers) {
        throw std::length_error(fmt::format("expected at most {} layers", MostLayers));
    }
    _names.push_back(name);
    _contacts.emplace_back();
    return {static_cast<int>(_names.size()) - 1};
}

std::optional<Layer> LayerTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end()) {
        return std::nullopt;
    }
    return Layer{static_cast<int>(found - _names.begin())};
}

void LayerTable::LetTouch(Layer first, Layer second) {
    // Set on both sides to keep contact symmetric: for layers 1 and 3, mask 1 gains bit 3 and mask
    // 3 gains bit 1.
    _contacts[first.index].Add(second);
    _contacts[second.index].Add(first);
}

} // namespace Engine
