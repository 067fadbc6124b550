#pragma once

#include <map>
#include <string>

#include "stress/fuzz/Mutation.h"

namespace Tarnwick::Brennova::Stress {

/// Every value that the game has loaded from its saves, by file, record and field: "Wallet|Gold|Value".
using Holding = std::map<std::string, std::string>;

/// What the present run holds. The preferences are those that the sound saves have.
Holding Held(const Json& soundPreferences);

/// Throws at a value that the mutation had no right to change, or at one that the game uses as it stands although no
/// content has a place for it.
void CheckKept(const Holding& sound, const Holding& loaded, const Mutation& mutation);
void CheckInRange();

} // namespace Tarnwick::Brennova::Stress
