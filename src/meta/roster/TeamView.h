#pragma once

#include "core/commander/CommanderRepo.h"
#include "meta/cards/CharacterView.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova::Main::UI {

/// The name under a fighter of the team row.
class TeamMemberItemView final : public Core::UI::ViewBase {
public:
    Ref<Label> title;

    void Bind(const std::string& name) { title->text = name; }

    void Describe(Fields& fields) override { fields("title", title); }
};

/// The commander's card in the team row.
class CommanderItemView final : public Core::UI::ViewBase {
public:
    Ref<Label> title;
    Ref<Image> Portrait;
    /// Optional.
    Ref<PortraitBackdrop> Backdrop;

    void Bind(const Commander::Data::CommanderModel& model);

    void Describe(Fields& fields) override { fields("title", title)("Portrait", Portrait)("Backdrop", Backdrop); }
};

/// The main tab's row of who goes to battle: the team in slot order, with the commander in the middle.
class TeamView final : public Core::UI::ViewBase {
public:
    Ref<Object> TeamHolder;
    Engine::Template<CharacterView> Template;

    Ref<CharacterView> Create(Ref<Object> parent, const CharacterStatus& status);
    void BindCommender();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Character::Repo::CharacterRepo* _characterRepo = nullptr;
    Commander::Data::CommanderRepo* _commenderRepo = nullptr;
    std::vector<Ref<CharacterView>> _selectedItems;
    Ref<CommanderItemView> _commanderItemView;
};

} // namespace Tarnwick::Brennova::Main::UI
