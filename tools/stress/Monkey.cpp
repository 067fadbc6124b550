/*
 * Turns random draws into touches, key presses and waits on a driver. Act picks one gesture by
 * weight, and the gestures that touch the screen mostly aim through LikelySpot, which falls back
 * on AnySpot. The gestures share one random source, so adding, dropping or reordering a draw
 * changes everything that a given seed does afterwards. Each gesture returns a phrase that tells
 * what it did.
 */
#include "stress/Monkey.h"

#include "engine/ui/Handlers.h"
#include "playtest/Sight.h"

namespace Tarnwick::Brennova::Stress {

bool Chance(RandomSource& dice, float share) {
    return dice.Value() < share;
}

// Spreads the draw evenly over ratios instead of differences. From 0.02 to 0.5, a draw of one half
// gives 0.02 * sqrt(25) = 0.1. The least must be above zero, since the range is divided by it.
float AnyMagnitude(RandomSource& dice, float least, float most) {
    return least * std::pow(most / least, dice.Value());
}

std::string Monkey::Act() {
    // The weights must add up to 100. With less, a high roll would run past the end of the table.
    static constexpr std::pair<int, std::string (Monkey::*)()> ActsInAHundred[]{
        {36, &Monkey::Tap},  {14, &Monkey::TapInHaste}, {22, &Monkey::Drag}, {4, &Monkey::Hold},
        {18, &Monkey::Wait}, {3, &Monkey::PressKey},    {3, &Monkey::Pause}};
    auto act = std::begin(ActsInAHundred);
    // A roll of 55 passes Tap and leaves 19, passes TapInHaste and leaves 5, and stops at Drag
    // because 5 is below 22.
    for (int roll = _dice.Range(0, 100); roll >= act->first; ++act) {
        roll -= act->first;
    }
    return (this->*act->second)();
}

Monkey::Spot Monkey::AnySpot() {
    // Braces make the two draws run from left to right; as function arguments their order would be
    // open, and a seed might not replay.
    const Vec2 position = glm::floor(Screen::Size() * Vec2{_dice.Value(), _dice.Value()});
    return {position, fmt::format("({}, {})", position.x, position.y)};
}

Monkey::Spot Monkey::LikelySpot() {
    std::vector<Ref<Object>> controls;
    // In the other 15 of 100 cases the list stays empty, and the choice falls through to AnySpot.
    if (Chance(_dice, 0.85f)) {
        controls = Sight::ActiveObjects();
        std::erase_if(controls, [](Ref<Object> object) {
            return !object->Get<IPointerDownHandler>() && !object->Get<IPointerClickHandler>();
        });
    }
    const bool takesAny = Chance(_dice, 0.15f);
    while (!controls.empty()) {
        // A random candidate goes to the back, where it can be dropped cheaply if it fails. So no
        // control is tested twice, and the loop ends when none is left.
        std::swap(controls[_dice.Range(0, static_cast<int>(controls.size()))], controls.back());
        if (takesAny || Sight::IsTappable(controls.back())) {
            return {Sight::CenterOf(controls.back()), controls.back()->Path()};
        }
        controls.pop_back();
    }
    return AnySpot();
}

std::string Monkey::Tap() {
    const Spot spot = LikelySpot();
    _driver.Tap(spot.position);
    return "taps " + spot.name;
}

// Both spots are chosen first, and the second tap comes whatever the first has done to the screen.
std::string Monkey::TapInHaste() {
    const Spot first = LikelySpot();
    const Spot second = Chance(_dice, 0.6f) ? first : LikelySpot();
    // Range leaves out its upper end for whole numbers, so the gap is 0 or from 1 to 14 frames.
    const int framesBetween = Chance(_dice, 0.5f) ? 0 : _dice.Range(1, 15);
    _driver.Tap(first.position);
    _driver.Step(framesBetween);
    _driver.Tap(second.position);
    return fmt::format("taps {}, and {} frames later {}", first.name, framesBetween, second.name);
}

std::string Monkey::Drag() {
    const Spot start = LikelySpot();
    std::string story = "drags " + start.name;
    _driver.TouchDown(start.position);
    do {
        // A mouse can leave the window with its button down.
        const Spot spot = Chance(_dice, 0.8f) ? AnySpot() : LikelySpot();
        const bool overshoots = Chance(_dice, 0.05f);
        _driver.TouchMove(spot.position * (overshoots ? _dice.Range(-1.0f, 3.0f) : 1),
                          AnyMagnitude(_dice, 0.02f, 0.5f));
        story += fmt::format(" {} {}", overshoots ? "past" : "to", spot.name);
        // The finger is still down here, so the wait or the key press falls in the middle of the
        // drag.
        if (Chance(_dice, 0.3f)) {
            story += ", " + (Chance(_dice, 0.9f) ? Wait() : PressKey());
        }
    } while (Chance(_dice, 0.3f));
    _driver.TouchUp();
    return story;
}

std::string Monkey::Hold() {
    const Spot spot = LikelySpot();
    const float seconds = AnyMagnitude(_dice, 0.1f, 20);
    _driver.TouchDown(spot.position);
    _driver.Play(seconds);
    _driver.TouchUp();
    return fmt::format("holds {} for {:.2f} s", spot.name, seconds);
}

std::string Monkey::Wait() {
    const float seconds = AnyMagnitude(_dice, 0.02f, 6);
    _driver.Play(seconds);
    return fmt::format("waits {:.2f} s", seconds);
}

std::string Monkey::PressKey() {
    constexpr std::array DebugKeys{Key::E, Key::K, Key::W, Key::H};
    // The + 1 brings Space itself into the draw.
    const Key key = _usesDebugKeys && Chance(_dice, 0.5f)
                        ? DebugKeys[_dice.Range(0, static_cast<int>(DebugKeys.size()))]
                        : static_cast<Key>(_dice.Range(0, static_cast<int>(Key::Space) + 1));
    // The plain draw can hit a debug key too. Without leave to use them it becomes a wait, and
    // with leave it is noted like a deliberate one.
    if (std::ranges::find(DebugKeys, key) != DebugKeys.end()) {
        if (!_usesDebugKeys) {
            return Wait();
        }
        hasPressedDebugKey = true;
    }
    _driver.Press(key);
    return fmt::format("presses {}", NameOf(key));
}

std::string Monkey::Pause() {
    const Ref<Object> button = Sight::Find("PauseButton");
    if (!button) {
        return Wait();
    }
    _driver.Tap(button);
    return "pauses and " + Wait();
}

} // namespace Tarnwick::Brennova::Stress
