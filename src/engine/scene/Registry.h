#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Editable.h"
#include "engine/scene/Names.h"

namespace Engine {

/// The places in a frame at which the parts of the engine do their work. Run::Step shows their order.
enum class FrameStep { Input, Tweens, Animation, Contacts, Layout };

/// What a run is made of. Each folder has one Register function that adds its classes and its per-frame work.
class Registry {
public:
    /// Lets content name these classes.
    template <class... Classes> void Add() {
        (AddFactory(ClassName<Classes>(), [] { return std::unique_ptr<Editable>(std::make_unique<Classes>()); }), ...);
    }

    void AddStep(FrameStep step, std::function<void()> work);

    /// Null for a name that was not added.
    std::unique_ptr<Editable> Create(std::string_view className) const;
    void DoStep(FrameStep step) const;

private:
    using Factory = std::unique_ptr<Editable> (*)();

    void AddFactory(std::string_view className, Factory factory);

    std::map<std::string, Factory, std::less<>> _factories;
    std::vector<std::pair<FrameStep, std::function<void()>>> _steps;
};

} // namespace Engine
