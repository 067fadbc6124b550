/*
 * Cuts one seed's records into the attempts at a level, as views into the playthrough, which must
 * therefore outlive them and not grow meanwhile.
 */
#include "campaign/Records.h"

namespace Tarnwick::Brennova::Campaign {

std::vector<Attempt> AttemptsAt(const Playthrough& played, int level) {
    std::vector<Attempt> attempts;
    for (const WaveRecord& record : played) {
        if (record.level != level) {
            continue;
        }
        if (record.wave == 1) {
            attempts.emplace_back(&record, 1);
        } else {
            // Moves the end of the last view past this record, so an attempt's records must be
            // adjacent and start with wave 1. Waves 1, 2, 1 give views of two and one.
            attempts.back() = Attempt(attempts.back().data(), &record + 1);
        }
    }
    return attempts;
}

} // namespace Tarnwick::Brennova::Campaign
