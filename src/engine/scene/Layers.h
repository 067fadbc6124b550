#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One of the named layers of `content/layers.yaml`. Every object is on one; the first is the default.
struct Layer {
    int index = 0;

    /// Throws when there is no such layer.
    static Layer Named(std::string_view name);
    const std::string& Name() const;

    bool operator==(const Layer&) const = default;
};

/// A set of layers. Content writes it as a list of names.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    void Add(Layer layer) { bits |= 1u << layer.index; }

    bool operator==(const LayerMask&) const = default;
};

/// The run's layers, and which of them meet in contacts.
class LayerTable {
public:
    static constexpr std::size_t MostLayers = 32;

    Layer Add(const std::string& name);
    std::optional<Layer> Find(std::string_view name) const;
    const std::vector<std::string>& Names() const { return _names; }

    void LetTouch(Layer first, Layer second);
    LayerMask TouchedBy(Layer layer) const { return _contacts[layer.index]; }

private:
    std::vector<std::string> _names{"Default"};
    std::vector<LayerMask> _contacts{1};
};

} // namespace Engine
