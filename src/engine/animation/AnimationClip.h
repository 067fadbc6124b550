#pragma once

#include <tuple>

#include "engine/animation/Keys.h"
#include "engine/content/Asset.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// Keys and events for an object and those around it. content/reference/animation.md gives the notation.
class AnimationClip final : public Asset {
public:
    /// The keys of one target. Only an object can tell what type they are of, so they are read when first bound.
    class Channel {
    public:
        explicit Channel(const Node& node) : _node(node), _end(KeyTimes(node).End()) {}

        /// Its key is the target.
        const Node& Source() const { return _node; }
        float End() const { return _end; }

        template <class T> const Keys<T>& As() const {
            auto& keys = std::get<std::optional<Keys<T>>>(_read);
            return keys ? *keys : keys.emplace(_node);
        }

    private:
        template <class... Types> using KeysOf = std::tuple<std::optional<Keys<Types>>...>;

        Node _node;
        float _end;
        mutable KeysOf<float, Vec2, Color, bool, Sprite> _read;
    };

    /// `[time, call]`.
    struct Cue {
        void Read(const Node& node, const Reader& reader);

        float time = 0;
        Node call;
    };

    void Describe(Fields& fields) override;
    void Check() const override;

    float Length() const { return _length.value_or(End()); }
    const std::vector<Channel>& Channels() const { return _keys.channels; }
    /// In order of time.
    const std::vector<Cue>& Cues() const { return _events; }

    bool loop = false;
    bool realTime = false;

private:
    struct ChannelMap {
        void Read(const Node& node, const Reader& reader);

        std::vector<Channel> channels;
    };

    /// The time of the last key or event.
    float End() const;

    std::optional<float> _length;
    ChannelMap _keys;
    std::vector<Cue> _events;
};

} // namespace Engine
