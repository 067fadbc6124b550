#pragma once

#include "battle/debug/VsRepoManager.h"
#include "engine/platform/Input.h"

namespace Tarnwick::Brennova {

/// The keys of the spawner on the same object. Space takes away all that they have made.
class vsInputManager final : public Component {
public:
    /// What one key makes, and where.
    struct MInput {
        Key keyInput = Key::A;
        vsRepoManager::CharacterEnums charOutput = vsRepoManager::CharacterEnums::None;
        vsRepoManager::EnemyEnums enemyOutput = vsRepoManager::EnemyEnums::None;
        Ref<Object> spawnPosition;

        void Describe(Fields& fields);
    };

    void ClearAll();

    void Describe(Fields& fields) override { fields("input", input); }

private:
    void OnStart() override { generator = GetObject()->Get<vsRepoManager>(); }
    void OnUpdate() override;

    void Keep(Ref<Object> made);

    std::vector<MInput> input;
    Ref<vsRepoManager> generator;
    std::vector<Ref<Object>> createdEntities;
};

} // namespace Tarnwick::Brennova
