#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/particles/ParticleValues.h"

namespace Engine {

/// What makes a system emit: its own clock, or the particles of the system on its parent, as they fly or as they die.
enum class ParticleSource { Self, ParentTrail, ParentDeath };

/// Emits and moves particles, in the world or on a canvas. An effect of several kinds is a tree of systems.
/// Lengths are the pixels of pictures. content/reference/graphics.md explains the fields.
class ParticleSystem final : public WorldGraphic {
public:
    /// Starts this system and those below it from their beginning.
    void Play();
    /// Whether one of them is still to emit or has particles.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Describe(Fields& fields) override;
    void Check() const override;
    void Expose(Actions& actions) override;
    void Paint(const Painter& painter) const override;

    bool playOnEnable = true;
    bool looping = false;
    bool realTime = false;
    bool worldSpace = false;
    bool destroyWhenDone = false;
    float startDelay = 0;
    float duration = 1;

    ParticleSource source = ParticleSource::Self;
    int count = 0;
    std::map<float, int> bursts;
    float rate = 0;

    RandomRange radius;
    Vec2 box{0};
    float direction = 90;
    float spread = 360;

    RandomRange lifetime = 1;
    RandomRange speed;
    float gravity = 0;
    float drag = 0;
    RandomRange rotation;
    RandomRange spin;
    RandomRange tumble;
    bool alignToMotion = false;

    std::vector<Sprite> sprites;
    RandomRange size = 1;
    Color color;
    std::vector<Color> colors;
    bool inheritColor = false;
    LifeCurve<Vec2> sizeOverLife{Vec2(1)};
    LifeCurve<float> alphaOverLife{1};

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float tumble;
        Sprite sprite;
        Color color;
        float age = 0;

        bool IsDead() const { return age >= lifetime; }
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Begin();
    void Move(float seconds);
    void Follow(const ParticleSystem& parent, float seconds);
    void RunClock(float seconds);
    int DueByRate(float seconds);
    void Emit(int number, Vec2 center, Color inherited);
    /// From the object's own pixels to those of the world, or of its canvas.
    Affine ToWorldPixels() const;

    std::vector<Particle> _particles;
    RandomSource _random;
    /// Seconds into the cycle, below 0 during the delay; nothing while it does not play.
    std::optional<float> _clock;
    float _owedByRate = 0;
    bool _hasPlayed = false;
};

} // namespace Engine
