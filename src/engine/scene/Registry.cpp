/*
 * Maps class names to factories so that objects can be made by name, and keeps the per-frame work,
 * which runs by step and, within a step, in the order it was added.
 */
#include "engine/scene/Registry.h"

#include <stdexcept>

#include "engine/scene/Log.h"

namespace Engine {

void Registry::AddFactory(std::string_view className, Factory factory) {
    // When the name is taken, emplace leaves the first factory in place.
    if (!_factories.emplace(className, factory).second) {
        throw std::logic_error(fmt::format("Two registered classes are named {}", className));
    }
}

void Registry::AddStep(FrameStep step, std::function<void()> work) {
    _steps.emplace_back(step, std::move(work));
}

std::unique_ptr<Editable> Registry::Create(std::string_view className) const {
    const auto found = _factories.find(className);
    return found == _factories.end() ? nullptr : found->second();
}

void Registry::DoStep(FrameStep step) const {
    for (const auto& [due, work] : _steps) {
        if (due == step) {
            Guarded(work);
        }
    }
}

} // namespace Engine
