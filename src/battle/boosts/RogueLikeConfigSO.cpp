/*
 * Builds the list of boosts from content and checks it. A plain entry is read as one boost, while
 * an entry with ForEach and Chains goes through ReadChainFor once per pair of fighter and chain.
 * Each pair reads its own chain because AssignTo writes the fighter's id, name and portrait into
 * the levels themselves. The list holds just the first level of such a chain; the later ones hang
 * on it by NextLevel.
 */
#include "battle/boosts/RogueLikeConfigSO.h"

#include "battle/boosts/kinds/StatBoosts.h"

namespace Tarnwick::Brennova {

namespace {

RogueLikeDataSO* ReadChainFor(const CharacterModel& fighter, const Node& chain, const Reader& reader) {
    auto* const first = ReadAs<RL_StatBoostSO*>(chain, reader);
    // NextLevel has the general type, so every level must be cast before it can be assigned. A
    // null first level skips the loop and is returned as null, which Check rejects.
    for (RogueLikeDataSO* level = first; level; level = level->NextLevel) {
        auto* const boost = dynamic_cast<RL_StatBoostSO*>(level);
        // A named asset is shared, so it cannot be one fighter's own.
        if (!boost || !boost->AssetId().empty()) {
            // The lines below use boost unconditionally, so Fail must not return here.
            reader.Fail(chain, "expected every level to be a stat boost written in place");
        }
        boost->AssignTo(fighter);
    }
    return first;
}

} // namespace

void RogueLikeOptions::Read(const Node& node, const Reader& reader) {
    clear();
    for (const Node& entry : node.Items()) {
        const Node* const fighters = entry.IsMap() ? entry.Find("ForEach") : nullptr;
        const Node* const chains = fighters ? entry.Find("Chains") : nullptr;
        // An entry with ForEach but without Chains also lands here and is read as a single boost.
        if (!chains) {
            push_back(ReadAs<RogueLikeDataSO*>(entry, reader));
            continue;
        }
        for (const Node& id : fighters->Items()) {
            const auto* const fighter = ReadAs<CharacterDefinition*>(id, reader);
            if (!fighter) {
                reader.Fail(id, "expected a fighter");
            }
            for (const Node& chain : chains->Items()) {
                // Three fighters and two chains give six entries, both chains of the first fighter
                // coming first.
                push_back(ReadChainFor(*fighter->GetCharacterModelOfLevel(1), chain, reader));
            }
        }
    }
}

void RogueLikeConfigSO::Describe(Fields& fields) {
    fields("RandomOptionCount", RandomOptionCount)("RogueLikeOptionList", RogueLikeOptionList);
}

void RogueLikeConfigSO::Check() const {
    if (RandomOptionCount < 1) {
        // With 0, GetOptions would return an empty list, which RoguelikeManager takes to mean that
        // the pick is skipped.
        throw std::invalid_argument("RandomOptionCount must be at least 1");
    }
    if (std::ranges::count(RogueLikeOptionList, nullptr) > 0) {
        // RogueLikeDeck dereferences every entry without a test.
        throw std::invalid_argument("RogueLikeOptionList has an empty entry");
    }
}

} // namespace Tarnwick::Brennova
