/*
 * Fixes the price and spell row when built but reads level and unlock state through the status
 * pointer on each call. It owns none of these, so definition and status must outlive it.
 */
#include "meta/commanders/CommanderViewModel.h"

#include "battle/spells/SpellDefinitionSO.h"

namespace Tarnwick::Brennova::Main::UI {

CommanderViewModel::CommanderViewModel(const Commander::Data::CommanderDefinition& definition,
                                       const Commander::Data::CommanderStatus& status)
    : _definition(&definition), _row(&definition.GetLevelData(status.Level)), status(&status) {}

std::vector<const SpellInfo*> CommanderViewModel::SpellInfos() const {
    std::vector<const SpellInfo*> infos;
    for (const auto& spell : _row->Spells()) {
        infos.push_back(&spell->Info);
    }
    return infos;
}

} // namespace Tarnwick::Brennova::Main::UI
