#pragma once

#include <string>
#include <vector>

#include "core/chest/ChestDefinitionSO.h"
#include "core/util/FieldMarkers.h"

namespace Tarnwick::Brennova::Stage {
class LevelConfigSO;
}

namespace Tarnwick::Brennova::Level::Data {

/// What the catalogue asks of a level's battle configuration.
class IWaveList {
public:
    virtual ~IWaveList() = default;
    virtual int WaveCount() const = 0;
};

/// A milestone: the chest for winning a wave.
struct RewardInfo {
    int WaveId = 0;
    Meta::Data::ChestDefinitionSO* Chest = nullptr;

    void Describe(Fields& fields) { fields("WaveId", WaveId)("Chest", Chest); }
};

/// The tints of the scenery behind a level in level select.
struct ColorStyle {
    Color FrontLand;
    Color MountainRim;
    Color Mountain;
    Color Glow;

    void Describe(Fields& fields);
};

/// A level as the menu shows it.
struct LevelInfo {
    std::string ID;
    std::string Title;
    std::string ImageName;
    Sprite Image;
    /// Its page of the carousel.
    Engine::Template<> Template;
    ColorStyle Style;
    /// The number of waves.
    int MaxProgress = 0;
    std::vector<RewardInfo> Rewards;

    void Describe(Fields& fields);
};

/// One level: its record, its battle scene and its waves.
class LevelInfoSO final : public Asset {
public:
    SceneAttribute Scene;
    ForwardAsset<Stage::LevelConfigSO> Config;

    /// The record, with the wave count of the configuration.
    LevelInfo& Entity();

    void Describe(Fields& fields) override { fields("Scene", Scene)("_entity", _entity)("Config", Config); }
    void Check() const override;

private:
    const IWaveList* Waves() const { return dynamic_cast<const IWaveList*>(Config.Untyped()); }

    LevelInfo _entity;
};

} // namespace Tarnwick::Brennova::Level::Data
