#pragma once

#include <string>

#include "core/util/Singleton.h"
#include "engine/ui/Label.h"

namespace Tarnwick::Brennova {

/// The scene's toast for short messages. It also tells, once in a run, that what the player does cannot be saved.
class CoreMessageView final : public Singleton<CoreMessageView> {
public:
    /// Each message stays the whole delay, counted from its own start.
    void PlayMessage(const std::string& message);
    void Hide();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The game time for which a message stays.
    float _delay = 0;
    Ref<Object> _message;
    Ref<Label> _messageText;
    std::string _storageTroubleText;
    RoutineHandle _hiding;
};

} // namespace Tarnwick::Brennova
