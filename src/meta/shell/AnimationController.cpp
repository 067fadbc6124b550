/*
 * Moves the menu to a tab, either by view id or because its toggle was switched on. The target
 * view is shown first, then the scroll uncovers all the tabs it may pass, and on arrival the
 * others are switched off again. The id of the current view changes only on arrival, so during a
 * scroll it still names the tab that was left.
 */
#include "meta/shell/AnimationController.h"

#include <algorithm>
#include <map>

#include "core/view/ViewBase.h"
#include "engine/animation/Tweens.h"

namespace Tarnwick::Brennova {

namespace {

constexpr float TabScrollSeconds = 0.5f;

// Keys are the object names of the toggles and values are view ids. A toggle with another name
// makes at() throw when it is switched on.
const std::map<std::string, std::string> ViewOfToggle = {
    {"MainToggle", "MainView"}, {"RosterToggle", "RosterView"}, {"CommanderToggle", "CommanderSelectionView"}};

} // namespace

void AnimationController::OnCreate() {
    for (const Ref<Toggle>& toggle : toggles) {
        // The event passes only the new state, so the lambda carries its own toggle.
        toggle->ValueChanged.Subscribe(this, [this, toggle](bool) { Animate(toggle); });
    }
    Animate("MainView");
}

void AnimationController::Animate(const std::string& viewId) {
    const Ref<Object> view = Find(viewId);
    if (!view) {
        throw std::invalid_argument("No tab holds the view " + viewId);
    }
    // A view that an unfinished scroll has only uncovered in passing has not been filled yet.
    if (!view->IsActiveInHierarchy() || viewId != _curentView) {
        if (const auto screen = view->Get<Core::UI::ViewBase>()) {
            screen->Show(true);
        } else {
            view->SetActive(true);
        }
    }

    const auto slot = std::ranges::find(Slots, view->Parent());
    // A view whose parent is not in Slots is treated as the first tab.
    const auto index = static_cast<float>(slot == Slots.end() ? 0 : slot - Slots.begin());
    // Ends a scroll still under way, whose completion would otherwise switch off the view that is
    // being opened.
    Tweens::KillAll(scrollRect);
    // The position is a fraction of the way: with three slots, index 1 gives 1 / 2 = 0.5. The
    // lower bound of 1 avoids dividing by zero when there is a single slot.
    Tweens::ScrollHorizontally(scrollRect, index / std::max(std::ssize(Slots) - 1.0f, 1.0f), TabScrollSeconds)
        .OnStart(this,
                 [this] {
                     for (const Ref<Object>& each : Slots) {
                         each->Child(0)->SetActive(true);
                     }
                 })
        .OnComplete(this, [this, view, viewId] {
            for (const Ref<Object>& each : Slots) {
                if (each != view->Parent()) {
                    each->Child(0)->SetActive(false);
                }
            }
            _curentView = viewId;
        });
}

void AnimationController::Animate(Ref<Toggle> value) {
    // The toggle that is being switched off reports a change as well, and must not start a scroll
    // to its own tab.
    if (value->IsOn()) {
        Animate(ViewOfToggle.at(value->GetObject()->Name()));
    }
}

Ref<Object> AnimationController::Find(const std::string& id) const {
    for (const Ref<Object>& slot : holder->Children()) {
        if (slot->Child(0)->Name() == id) {
            return slot->Child(0);
        }
    }
    return nullptr;
}

std::vector<Ref<Object>> AnimationController::ActiveChilds() const {
    std::vector<Ref<Object>> slots = holder->Children();
    std::erase_if(slots, [](const Ref<Object>& slot) { return !slot->IsActiveInHierarchy(); });
    return slots;
}

void AnimationController::Describe(Fields& fields) {
    fields("holder", holder)("scrollRect", scrollRect)("Slots", Slots)("toggles", toggles);
}

} // namespace Tarnwick::Brennova
