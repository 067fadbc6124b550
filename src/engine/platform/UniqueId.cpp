/*
 * Fills a version 4 pattern with digits from a random source of its own.
 */
#include "engine/platform/UniqueId.h"

#include "engine/scene/Random.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

struct IdSource {
    // Inverting the seed gives this source a different one from the run's.
    RandomSource random{~Run::Current().Options().seed};
};

} // namespace

std::string NewUniqueId() {
    constexpr std::string_view Digits = "0123456789abcdef";
    RandomSource& random = RunWide<IdSource>().random;

    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : id) {
        if (place == 'x') {
            place = Digits[random.Range(0, 16)];
        } else if (place == 'y') {
            // Picks 8, 9, a or b, the digits that mark the variant.
            place = Digits[random.Range(8, 12)];
        }
    }
    return id;
}

} // namespace Engine
