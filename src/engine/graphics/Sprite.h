#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/AtlasFormat.h"

namespace Engine {

class Node;
struct Reader;

/// The pixels of a picture, or of a layout, that make one world unit.
constexpr float PixelsPerUnit = 126;

/// One picture of the atlas, or none. Content names it by its path below `content/art`. Lengths are pixels, y upwards.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteRecord& record) : _record(&record) {}

    /// Empty when there is no such picture.
    static Sprite Find(std::string_view name);
    void Read(const Node& node, const Reader& reader);

    explicit operator bool() const { return _record != &None; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const { return _record->name.data(); }
    Vec2 Size() const { return _record->size; }
    /// Counted from the lower left corner.
    Vec2 Pivot() const { return _record->pivot; }
    const Border& GetBorder() const { return _record->border; }
    /// The whole picture, with the pivot as the origin.
    Rect Bounds() const { return {-Pivot(), Size() - Pivot()}; }

    const SpriteRecord& Record() const { return *_record; }

private:
    static const SpriteRecord None;

    const SpriteRecord* _record = &None;
};

/// One cut-out of a puppet. Its sprite's pivot is its joint.
struct PuppetPart {
    std::string name;
    Sprite sprite;
    /// Where the joint rests, in pixels from the puppet's pivot.
    Vec2 joint{0};
    /// The index of the part that carries it, which may be a later one; -1 for the puppet's root.
    int parent = -1;
    float restAlpha = 1;
};

/// A picture that is baked as separate parts.
struct Puppet {
    /// Null when there is no such puppet. It lives for the run.
    static const Puppet* Find(std::string_view name);

    /// The whole picture, with the pivot as the origin.
    Rect bounds;
    /// Back to front.
    std::vector<PuppetPart> parts;
};

} // namespace Engine
