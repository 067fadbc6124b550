/*
 * Loads the baked index and looks up sprites and puppets in it by name. The index is reached
 * through RunWide and owns the records that its names point into. A name that is not there gives
 * the empty sprite or a null puppet; Read turns that into a failure unless the node was null.
 */
#include "engine/graphics/Sprite.h"

#include <fstream>
#include <span>
#include <unordered_map>

#include "engine/content/Reader.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

/// The baked list of sprites and puppets, by name.
class AtlasIndex {
public:
    AtlasIndex() {
        const auto path = Run::Current().Options().bakedFolder / AtlasFormat::IndexFile;
        // The file is a plain row of records, so its size gives their number.
        _records.resize(std::filesystem::file_size(path) / sizeof(SpriteRecord));
        std::ifstream(path, std::ios::binary)
            .read(reinterpret_cast<char*>(_records.data()), std::span(_records).size_bytes());
        for (const SpriteRecord& record : _records) {
            if (record.partCount > 0) {
                // The parts stand right behind their whole, and the loop still visits them, so a
                // part can be found as a sprite too.
                AddPuppet(Sprite(record), {&record + 1, static_cast<std::size_t>(record.partCount)});
            } else {
                // The keys view the records' own text, so `_records` must not grow from here on. A
                // repeated name keeps its first record.
                sprites.emplace(record.name.data(), record);
            }
        }
    }

    std::unordered_map<std::string_view, Sprite> sprites;
    std::unordered_map<std::string_view, Puppet> puppets;

private:
    void AddPuppet(Sprite whole, std::span<const SpriteRecord> parts) {
        Puppet& puppet = puppets[whole.Name()];
        puppet.bounds = whole.Bounds();
        for (const SpriteRecord& record : parts) {
            const Sprite sprite(record);
            // Drops the puppet's name and one separator from the part's name, and counts its pivot
            // from the puppet's.
            puppet.parts.push_back({std::string(sprite.Name().substr(whole.Name().size() + 1)), sprite,
                                    sprite.Pivot() - whole.Pivot(), record.parentPart, record.restAlpha});
        }
    }

    std::vector<SpriteRecord> _records;
};

} // namespace

const SpriteRecord Sprite::None;

Sprite Sprite::Find(std::string_view name) {
    const auto& sprites = RunWide<AtlasIndex>().sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : found->second;
}

void Sprite::Read(const Node& node, const Reader& reader) {
    *this = node.IsNull() ? Sprite() : Find(node.Text());
    if (!*this && !node.IsNull()) {
        reader.Fail(node, Puppet::Find(node.Text())
                              ? fmt::format("'{}' is a puppet, expected a sprite or one of its parts", node.Text())
                              : fmt::format("no sprite '{}'", node.Text()));
    }
}

const Puppet* Puppet::Find(std::string_view name) {
    const auto& puppets = RunWide<AtlasIndex>().puppets;
    const auto found = puppets.find(name);
    return found == puppets.end() ? nullptr : &found->second;
}

} // namespace Engine
