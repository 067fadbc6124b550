/*
 * Shows the line-up on the main tab: a card for each team member and one for the commander. The
 * fighters' cards are rebuilt each time the view is enabled, so changes made on other tabs appear
 * on return. The commander's card is a lasting object that is filled anew and then moved to its
 * place among the others.
 */
#include "meta/roster/TeamView.h"

#include "core/runtime/CoroutineHelper.h"
#include "core/util/SceneObjectExtension.h"
#include "meta/roster/Team.h"

namespace Tarnwick::Brennova::Main::UI {

namespace {

// Sibling indices start at 0, so the commander comes third, after two fighters.
constexpr int CommanderPlace = 2;

} // namespace

void CommanderItemView::Bind(const Commander::Data::CommanderModel& model) {
    title->text = fmt::format("Seviye{} {}", model.Level(), model.Name());
    Portrait->sprite = model.UIPortrait;
    if (Backdrop) {
        Backdrop->Match(model.UIPortrait);
    }
}

void TeamView::OnEnable() {
    Stage::SceneObjectExtension::Destroy(_selectedItems);
    for (const CharacterStatus& member : TeamInSlotOrder(*_characterRepo)) {
        _selectedItems.push_back(Create(TeamHolder, member));
    }
    BindCommender();
    // The old cards count as siblings until the frame ends.
    CoroutineHelper::Instance()->PlayRoutine(
        this, NextFrame(), [this] { _commanderItemView->GetObject()->SetSiblingIndex(CommanderPlace); });
}

Ref<CharacterView> TeamView::Create(Ref<Object> parent, const CharacterStatus& status) {
    const auto model = _characterRepo->GetCharacterModel(status.Id, 1);
    const Ref<CharacterView> card = Instantiate(Template, parent);
    card->Bind(status, model);
    card->Show(true);
    // The template has to carry a TeamMemberItemView on the same object as its CharacterView, as
    // the result is used unchecked.
    card->GetObject()->Get<TeamMemberItemView>()->Bind(model->Name);
    return card;
}

void TeamView::BindCommender() {
    const std::string& id = _commenderRepo->CurrentlyAssignedCommanderId();
    _commanderItemView->Bind(*_commenderRepo->GetCommanderModel(id, _commenderRepo->GetCommanderStatus(id).Level));
}

void TeamView::Describe(Fields& fields) {
    fields("TeamHolder", TeamHolder)("_characterRepo", _characterRepo)("_commenderRepo", _commenderRepo);
    fields("Template", Template)("_commanderItemView", _commanderItemView);
}

} // namespace Tarnwick::Brennova::Main::UI
