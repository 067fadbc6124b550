#pragma once

#include <vector>

#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Stage {

/// The register of the fighters on the board.
class CharacterManager final : public Tracked {
public:
    using Fighters = std::vector<Ref<Character::CharacterBehaviour>>;

    /// With the place in the world where the fighter fell.
    Event<Vec2> CharacterDied;

    /// Registers every fighter that the repository creates from now on.
    explicit CharacterManager(Character::Repo::CharacterRepo& characterRepo);

    /// The living ones, oldest first.
    const Fighters& Characters() const { return _characters; }

    /// Starts every fighter.
    void Progress();
    /// Stops every fighter; they keep their cells.
    void End();

private:
    void CharacterCreated(Ref<Character::CharacterBehaviour> character);

    Fighters _characters;
};

} // namespace Tarnwick::Brennova::Stage
