/*
 * Runs a particle effect one update at a time: particles already flying move first, and then the
 * clock emits new ones, which therefore start at age 0. A system with its own clock starts through
 * Begin and keeps time in RunClock. One that follows its parent gets no clock; the parent calls
 * its Follow from Move. Both ways end in Emit, which stores particles in the object's pixels or,
 * with worldSpace, in those of the world, and Paint has to undo that choice.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>

#include "engine/content/Calls.h"
#include "engine/scene/Run.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

constexpr int MostParticles = 1000;

template <class T> T AnyOf(const std::vector<T>& choices, RandomSource& random) {
    return choices.empty() ? T() : choices[random.Range(0, static_cast<int>(choices.size()))];
}

} // namespace

// Particles still in flight stay, and systems that follow a parent are passed over by Begin.
void ParticleSystem::Play() {
    for (const auto& system : GetObject()->GetAllBelow<ParticleSystem>()) {
        if (system->IsActiveAndEnabled()) {
            system->Begin();
        }
    }
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(GetObject()->GetAllBelow<ParticleSystem>(),
                               [](const auto& system) { return system->_clock || !system->_particles.empty(); });
}

void ParticleSystem::Describe(Fields& fields) {
    WorldGraphic::Describe(fields);
    fields("playOnEnable", playOnEnable)("looping", looping)("realTime", realTime)("worldSpace", worldSpace);
    fields("destroyWhenDone", destroyWhenDone)("startDelay", startDelay)("duration", duration);
    fields("source", source)("count", count)("bursts", bursts)("rate", rate);
    fields("radius", radius)("box", box)("direction", direction)("spread", spread);
    fields("lifetime", lifetime)("speed", speed)("gravity", gravity)("drag", drag);
    fields("rotation", rotation)("spin", spin)("tumble", tumble)("alignToMotion", alignToMotion);
    fields("sprites", sprites)("size", size)("color", color)("colors", colors)("inheritColor", inheritColor);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
}

void ParticleSystem::Check() const {
    // Paint divides by the lifetime, and RunClock steps through a long frame by durations, so
    // neither may reach 0.
    if (duration < 0.01f || std::min(lifetime.min, lifetime.max) <= 0) {
        throw std::invalid_argument("expected a duration of 0.01 or more and a lifetime above 0");
    }
    if (std::min({startDelay, rate, drag}) < 0 || count < 0) {
        throw std::invalid_argument("expected a startDelay, count, rate and drag of 0 or more");
    }
    if (!bursts.empty() && (bursts.begin()->first < 0 || bursts.rbegin()->first >= duration)) {
        throw std::invalid_argument("expected bursts within the duration");
    }
}

void ParticleSystem::Expose(Actions& actions) {
    actions("Play", this, &ParticleSystem::Play);
}

void ParticleSystem::Paint(const Painter& painter) const {
    if (_particles.empty()) {
        return;
    }
    const Painter space = worldSpace ? painter.WithLocal(ToWorldPixels().Inverse()) : painter;
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float heading = alignToMotion ? AngleOf(particle.velocity) - 90 : 0;
        // Tumbling shows as a changing height: half at 60 degrees, none at 90, upside down at 180.
        const Vec2 turnedOver(1, std::cos(glm::radians(particle.tumble * particle.age)));
        const Affine place = Affine::From(particle.position, heading + particle.rotation + particle.spin * particle.age,
                                          particle.size * sizeOverLife.At(life) * turnedOver);
        const Color tint = color * particle.color * Color().WithAlpha(alphaOverLife.At(life));
        space.WithLocal(place).Draw(particle.sprite, {tint});
    }
}

void ParticleSystem::OnCreate() {
    // The id is mixed into the upper 32 bits, so that objects get different seeds while the same
    // seed and ids repeat a run.
    _random = RandomSource(Run::Current().Options().seed ^ std::uint64_t(GetObject()->InstanceId()) << 32);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) {
        Begin();
    }
}

void ParticleSystem::OnUpdate() {
    const float seconds = Time::Delta(realTime ? TimeBase::Real : TimeBase::Game);
    if (seconds > 0 && !_particles.empty()) {
        Move(seconds);
    }
    if (seconds > 0 && _clock) {
        RunClock(seconds);
    }
    // Without `_hasPlayed`, a system that has yet to begin would count as done and destroy its
    // object.
    if (destroyWhenDone && _hasPlayed && !IsAlive()) {
        GetObject()->Destroy();
    }
}

void ParticleSystem::OnDisable() {
    _clock.reset();
    _particles.clear();
}

void ParticleSystem::Begin() {
    if (source == ParticleSource::Self) {
        _clock = -startDelay;
        _hasPlayed = true;
    }
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes two half steps slow a particle just as much as one whole step.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
    }
    // Followers come before the erase, since a dead particle is what ParentDeath waits for. The
    // loop reaches direct children alone.
    for (const auto& child : GetObject()->OwnedChildren()) {
        if (const auto follower = child->Get<ParticleSystem>();
            follower && follower->IsActiveAndEnabled() && follower->source != ParticleSource::Self) {
            follower->Follow(*this, seconds);
        }
    }
    std::erase_if(_particles, std::mem_fn(&Particle::IsDead));
}

void ParticleSystem::Follow(const ParticleSystem& parent, float seconds) {
    const Affine fromParent = ToWorldPixels().Inverse() * (parent.worldSpace ? Affine() : parent.ToWorldPixels());
    const bool isTrail = source == ParticleSource::ParentTrail;
    // Asked once a frame, so that each leader gets the full rate; asking per leader would add the
    // frame's seconds many times over.
    const int number = isTrail ? DueByRate(seconds) : count;
    for (const Particle& leader : parent._particles) {
        if (isTrail || leader.IsDead()) {
            Emit(number, fromParent * leader.position, inheritColor ? leader.color : Color());
        }
    }
}

void ParticleSystem::RunClock(float seconds) {
    // A long frame can hold several cycles.
    for (float from = *_clock, to = from + seconds; _clock; from = 0, to -= duration) {
        const auto isReached = [&](float time) { return from <= time && time < to; };
        // Seconds outside the cycle earn nothing: with a duration of 1, a step from 0.9 to 1.2
        // counts 0.1, and a looping system takes the other 0.2 in its next pass. The window leaves
        // out its end, so that neighbouring steps do not share a burst.
        int number = DueByRate(std::clamp(to, 0.0f, duration) - std::max(from, 0.0f)) + (isReached(0) ? count : 0);
        for (const auto& [time, burst] : bursts) {
            number += isReached(time) ? burst : 0;
        }
        Emit(number, Vec2(0), Color());

        // A time equal to `to` has not been reached yet, hence the `<=`. Without a rate the clock
        // stops once the last burst is past, or the start when there are none.
        const bool hasMoreToEmit = rate > 0 ? to < duration : to <= (bursts.empty() ? 0 : bursts.rbegin()->first);
        _clock = looping || hasMoreToEmit ? std::optional(to) : std::nullopt;
        if (to < duration) {
            break;
        }
    }
}

int ParticleSystem::DueByRate(float seconds) {
    float due = 0;
    // The fraction is carried over: a rate of 30 over 0.05 seconds owes 1.5, which gives 1 now and
    // 2 the next time.
    _owedByRate = std::modf(_owedByRate + rate * seconds, &due);
    return static_cast<int>(due);
}

void ParticleSystem::Emit(int number, Vec2 center, Color inherited) {
    if (number <= 0 || sprites.empty()) {
        return;
    }
    const Affine toSpace = worldSpace ? ToWorldPixels() : Affine();
    // What exceeds the limit is dropped, not put off.
    for (; number > 0 && ParticleCount() < MostParticles; --number) {
        const Vec2 heading = Rotated({1, 0}, direction + _random.Range(-0.5f, 0.5f) * spread);
        const Vec2 inBox{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)};
        const Vec2 inDisc = Rotated({1, 0}, _random.Range(0.0f, 360.0f));
        // Members are drawn in the order written, so moving one changes what a given seed
        // produces. With a full spread the radius is laid along the heading; otherwise it gets a
        // direction of its own.
        _particles.push_back({
            .position = toSpace * (center + inBox * box + (spread < 360 ? inDisc : heading) * radius.Draw(_random)),
            .velocity = toSpace.Direction(heading * speed.Draw(_random)),
            .lifetime = lifetime.Draw(_random),
            .size = size.Draw(_random) * glm::length(toSpace.xAxis),
            .rotation = rotation.Draw(_random) + (alignToMotion ? 0 : AngleOf(toSpace.xAxis)),
            .spin = spin.Draw(_random),
            .tumble = tumble.Draw(_random),
            .sprite = AnyOf(sprites, _random),
            .color = AnyOf(colors, _random) * inherited,
        });
    }
}

Affine ParticleSystem::ToWorldPixels() const {
    Affine toWorld = GetObject()->ToWorld();
    // The axes stay as they are because particles are measured in pixels already; the position
    // alone is in units.
    toWorld.origin *= PixelScale();
    return toWorld;
}

} // namespace Engine
