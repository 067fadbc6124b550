/*
 * Reads a puppet's animations from content and samples them into poses. The art is found first,
 * and each channel's key is then resolved into a bone index and a member of BonePose, so Sample
 * looks up no names. The root is bone 0 and part i is bone i + 1, which ReadChannel and Sample
 * must agree on.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>

namespace Engine {

namespace {

using NamedChannel = std::pair<std::string_view, float BonePose::*>;

constexpr NamedChannel ChannelNames[]{
    {"x", &BonePose::x},         {"y", &BonePose::y},           {"rotation", &BonePose::rotation},
    {"scale", &BonePose::scale}, {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY},
    {"alpha", &BonePose::alpha},
};

PuppetAnimation::Channel ReadChannel(const Node& node, const Puppet& puppet) {
    const std::string_view key = node.Key();
    // The last dot divides part from channel, so a part's name may hold dots itself: arm.left.x is
    // x of arm.left. Without a dot, both halves are the whole key.
    const std::string_view partName = key.substr(0, key.rfind('.'));
    const auto part = std::ranges::find(puppet.parts, partName, &PuppetPart::name);
    if (part == puppet.parts.end() && partName != "root") {
        node.Fail(fmt::format("the puppet has no part '{}'", partName));
    }
    const auto channel = std::ranges::find(ChannelNames, key.substr(key.rfind('.') + 1), &NamedChannel::first);
    if (channel == std::end(ChannelNames)) {
        node.Fail(fmt::format("no channel '{}', expected x, y, rotation, scale, scaleX, scaleY or alpha", key));
    }
    // The name root means bone 0 even if a part is called that too.
    const std::size_t bone = partName == "root" ? 0 : part - puppet.parts.begin() + 1;
    return {bone, channel->second, Keys<float>(node)};
}

PuppetAnimation ReadAnimation(const Node& node, const Puppet& puppet) {
    PuppetAnimation animation{node.Key(), &puppet};
    Fields()("length", animation.length).Read(node, "An animation", {}, "keys");
    if (animation.length <= 0) {
        node.Fail("expected a length above 0");
    }
    if (const Node* keys = node.Find("keys")) {
        for (const Node& entry : keys->Entries()) {
            // Key times never run backwards, so End is the channel's latest.
            if (animation.channels.emplace_back(ReadChannel(entry, puppet)).keys.End() > animation.length) {
                entry.Fail(fmt::format("expected no key after the length, {}", animation.length));
            }
        }
    }
    return animation;
}

} // namespace

void SkeletonData::ArtField::Read(const Node& node, const Reader& reader) {
    puppet = Puppet::Find(node.Text());
    if (!puppet) {
        reader.Fail(node, fmt::format("no puppet '{}'", node.Text()));
    }
}

void SkeletonData::AnimationsField::Read(const Node& node, const Reader& reader) {
    if (!art->puppet) {
        reader.Fail(node, "expected the art before the animations");
    }
    for (const Node& entry : node.Entries()) {
        // Of two entries with one name, emplace keeps the first.
        byName.emplace(entry.Key(), ReadAnimation(entry, *art->puppet));
    }
}

void SkeletonData::Describe(Fields& fields) {
    fields("art", _art)("animations", _animations);
}

void SkeletonData::Check() const {
    // Art dereferences the puppet without a test, so it may be called only once this holds.
    if (!_art.puppet) {
        throw std::invalid_argument("expected the art of a puppet");
    }
}

const PuppetAnimation* SkeletonData::FindAnimation(const std::string& name) const {
    const auto found = _animations.byName.find(name);
    return found == _animations.byName.end() ? nullptr : &found->second;
}

Pose SkeletonData::Sample(const PuppetAnimation* animation, float time) const {
    Pose pose(Art().parts.size() + 1);
    for (std::size_t part = 0; part < Art().parts.size(); ++part) {
        // Set before the channels, so that an alpha channel replaces the part's rest alpha and a
        // part without one keeps it.
        pose[part + 1].alpha = Art().parts[part].restAlpha;
    }
    // Bone indices hold only for the puppet they were read for, and another's could lie outside
    // this pose.
    if (animation && animation->puppet == &Art()) {
        for (const auto& [bone, value, keys] : animation->channels) {
            pose[bone].*value = keys.At(time);
        }
    }
    return pose;
}

} // namespace Engine
