/*
 * Demangles a type's name on first use and caches the bare class name; map entries stay put, so
 * returned views remain valid as others are added.
 */
#include "engine/scene/Names.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Engine {

std::string_view ClassName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
        std::string_view name = demangled ? demangled.get() : type.name();
        // Template arguments go first because they may hold colons: "Engine::Box<Engine::Item>"
        // becomes "Engine::Box", then "Box".
        name = name.substr(0, name.find('<'));
        entry->second = name.substr(name.rfind(':') + 1);
    }
    return entry->second;
}

} // namespace Engine
