/*
 * Describes the level records, and keeps their wave count in step with the battle configuration.
 */
#include "core/level/LevelInfoSO.h"

namespace Tarnwick::Brennova::Level::Data {

void ColorStyle::Describe(Fields& fields) {
    fields("FrontLand", FrontLand)("MountainRim", MountainRim)("Mountain", Mountain)("Glow", Glow);
}

void LevelInfo::Describe(Fields& fields) {
    fields("ID", ID)("Title", Title)("ImageName", ImageName)("Image", Image)("Template", Template);
    fields("Style", Style)("MaxProgress", MaxProgress)("Rewards", Rewards);
}

LevelInfo& LevelInfoSO::Entity() {
    if (const IWaveList* waves = Waves()) {
        // Refreshed at each call, so the configuration overrides the described number. Without
        // one, that number stands.
        _entity.MaxProgress = waves->WaveCount();
    }
    return _entity;
}

void LevelInfoSO::Check() const {
    // A level may lack a Config, but one that is set must be able to count its waves.
    if (Config && !Waves()) {
        throw std::invalid_argument("Config must implement IWaveList");
    }
}

} // namespace Tarnwick::Brennova::Level::Data
