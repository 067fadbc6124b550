/*
 * Plays the end clip if one is set, and exposes the handlers under fixed names, which are strings
 * and do not follow a rename.
 */
#include "core/startup/FTUEAnimHandler.h"

namespace Tarnwick::Brennova {

void FTUEAnimHandler::PlayAnimEnd() {
    if (endClip) {
        GetObject()->Get<ClipPlayer>()->Play(*endClip);
    }
}

void FTUEAnimHandler::Expose(Actions& actions) {
    actions("AnimFinishedEvent", this, &FTUEAnimHandler::AnimFinishedEvent);
    actions("SelfDestroy", this, &FTUEAnimHandler::SelfDestroy);
}

} // namespace Tarnwick::Brennova
