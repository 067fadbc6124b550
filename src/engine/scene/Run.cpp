/*
 * Owns the run-wide services and plays the frames. Services are made on first request and listed
 * by age. The destructor unloads the world and clears the routines while all services still exist,
 * then destroys the services from youngest to oldest.
 */
#include "engine/scene/Run.h"

#include <stdexcept>

#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {

Run::Run(RunOptions options, Registry registry) : _options(std::move(options)), _registry(std::move(registry)) {
    // Throwing here leaves the existing run current, as the destructor of an unfinished object
    // does not run.
    if (_current) {
        throw std::logic_error("Only one run can exist at a time");
    }
    _current = this;
}

Run::~Run() {
    Service<World>().UnloadEverything();
    Service<Scheduler>().Clear();
    // A service's destructor may request another service and so add to the list, hence the loop
    // until it is empty.
    while (!_servicesByAge.empty()) {
        auto [index, service] = std::move(_servicesByAge.back());
        _servicesByAge.pop_back();
        service.reset();
        _services[index] = nullptr;
    }
    _current = nullptr;
}

void Run::Adopt(std::size_t index, std::shared_ptr<void> service) {
    // Type indices are shared by all runs, so a first service with index 4 makes five slots, four
    // of them null.
    _services.resize(std::max(_services.size(), index + 1));
    _services[index] = service.get();
    _servicesByAge.emplace_back(index, std::move(service));
}

void Run::Step(float realSeconds, const std::function<void()>& draw) {
    World& world = Service<World>();
    Scheduler& scheduler = Service<Scheduler>();

    Time::Advance(realSeconds);
    Scenes::LoadRequested();
    _registry.DoStep(FrameStep::Input);
    world.RunStartHooks();
    world.RunUpdateHooks();
    scheduler.ResumeDue(Wait::Kind::Time);
    _registry.DoStep(FrameStep::Tweens);
    _registry.DoStep(FrameStep::Animation);
    // Contacts come after movement and before destruction, so a shot that arrives always hits.
    _registry.DoStep(FrameStep::Contacts);
    world.DestroyDoomed();
    // What was made during this frame is never drawn before it has started.
    world.RunStartHooks();
    _registry.DoStep(FrameStep::Layout);
    if (draw) {
        draw();
    }
    scheduler.ResumeDue(Wait::Kind::EndOfFrame);
    world.DestroyDoomed();
}

} // namespace Engine
