#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace Tarnwick::Brennova::UnitBehavior {

/// The definitions of one side, as content lists them and by type id.
template <class Definition> class DefinitionMap {
public:
    using Map = std::map<std::string, Definition*>;

    std::vector<Definition*> list;

    /// Built on first use. Throws when two definitions share an id.
    const Map& ById() {
        if (_byId.empty()) {
            Map byId;
            for (Definition* definition : list) {
                if (!byId.emplace(definition->TypeId(), definition).second) {
                    throw std::invalid_argument(fmt::format("Two unit types are called \"{}\"", definition->TypeId()));
                }
            }
            _byId = std::move(byId);
        }
        return _byId;
    }

    Definition& At(const std::string& type) {
        const auto found = ById().find(type);
        if (found == _byId.end()) {
            throw std::out_of_range(fmt::format("There is no unit type \"{}\"", type));
        }
        return *found->second;
    }

private:
    Map _byId;
};

} // namespace Tarnwick::Brennova::UnitBehavior
