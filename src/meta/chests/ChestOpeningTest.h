#pragma once

#include "engine/platform/Input.h"
#include "meta/chests/ChestOpeningManager.h"

namespace Tarnwick::Brennova {

/// For the chest sandbox: claims its chest, in earnest, each time Space is released.
class ChestOpeningTest final : public Component {
public:
    void Describe(Fields& fields) override { fields("manager", manager)("chestDefinition", chestDefinition); }

private:
    void OnUpdate() override {
        if (Input::KeyUp(Key::Space)) {
            const auto logDone = [] { Log::Info("done."); };
            manager->ClaimChest(chestDefinition, nullptr, logDone, true);
        }
    }

    Ref<Main::UI::ChestOpeningManager> manager;
    Meta::Data::ChestDefinitionSO* chestDefinition = nullptr;
};

} // namespace Tarnwick::Brennova
