#pragma once

#include "core/ProgressTest.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"
#include "playtest/Sight.h"
#include "units/repo/CharacterRepo.h"

namespace Tarnwick::Brennova {

/// A player who has finished the tutorials, and the menu played by touches.
class MenuTest : public ProgressTest {
protected:
    static constexpr float ScrollSeconds = 0.6f;

    void SetUp() override {
        ProgressTest::SetUp();
        for (const char* tutorial : {"IsFTUECompleted", "IsMetaFTUE1Finished", "IsMetaFTUE2Finished"}) {
            Preferences::SetInt(tutorial, 1);
        }
    }

    /// Closes the game as it stands, and starts it again on the menu.
    void Relaunch() {
        Restart();
        OpenScene("Menu");
        Play(ScrollSeconds);
    }

    void TapAndWait(std::string_view pathEnd) {
        Tap(pathEnd);
        Play(ScrollSeconds);
    }

    static bool CanTap(std::string_view pathEnd) {
        const Ref<Object> control = Sight::Find(pathEnd);
        return control && Sight::IsTappable(control);
    }

    /// Of the object's own label, or of the first below it.
    static std::string TextOf(std::string_view pathEnd) { return Sight::Find(pathEnd)->GetBelow<Label>()->text; }

    static void ExpectNoClippedText() {
        for (const Ref<Label>& label : FindAllInScene<Label>()) {
            EXPECT_FALSE(label->IsClipped()) << label->GetObject()->Path() << ": " << label->text;
        }
    }

    static auto& Fighters() { return LoadAsset<Character::Repo::CharacterRepo>("units/characters"); }

    static void Give(const std::map<std::string, float>& balances) {
        for (const auto& [id, value] : balances) {
            WalletRepo().Entity().Amass(id, value);
        }
        WalletRepo().Save();
    }
};

} // namespace Tarnwick::Brennova
