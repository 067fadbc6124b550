#pragma once

#include <map>

#include "engine/animation/Keys.h"
#include "engine/content/Asset.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// How one part of a puppet, or its root, stands against its rest pose.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scale = 1;
    float scaleX = 1;
    float scaleY = 1;
    float alpha = 1;
};

/// The root first, then the puppet's parts in their order.
using Pose = std::vector<BonePose>;

/// One animation of a puppet.
struct PuppetAnimation {
    struct Channel {
        std::size_t bone;
        float BonePose::*value;
        Keys<float> keys;
    };

    std::string name;
    const Puppet* puppet;
    float length = 0;
    std::vector<Channel> channels;
};

/// A puppet and its animations. content/art/README.md gives the notation.
class SkeletonData final : public Asset {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    const Puppet& Art() const { return *_art.puppet; }
    /// Null when there is none of that name.
    const PuppetAnimation* FindAnimation(const std::string& name) const;
    /// The rest pose when the animation is null, or is that of another puppet.
    Pose Sample(const PuppetAnimation* animation, float time) const;

private:
    struct ArtField {
        void Read(const Node& node, const Reader& reader);

        const Puppet* puppet = nullptr;
    };

    /// Needs the art for the names of the parts, so content gives that first.
    struct AnimationsField {
        void Read(const Node& node, const Reader& reader);

        const ArtField* art;
        std::map<std::string, PuppetAnimation> byName;
    };

    ArtField _art;
    AnimationsField _animations{&_art};
};

} // namespace Engine
