/*
 * Places a step's text and arrow beside a target. Both work from the middle of the chosen side and
 * the direction pointing away from it, and Direction::None hides either of them. The text's
 * container fills the space between the target and the screen's edge, less the padding, which must
 * therefore be set before ExecuteText. Check makes sure of a pose for each side, and PlaceArrow
 * relies on that.
 */
#include "tutorial/steps/FtueOverlay.h"

#include "tutorial/spotlight/SpotlightOverlay.h"

namespace Tarnwick::Brennova {

namespace {

/// The middle of that side, in fractions of a rectangle.
Vec2 MiddleOf(Direction side) {
    switch (side) {
    case Direction::Top:
        return {0.5f, 1};
    case Direction::Bottom:
        return {0.5f, 0};
    case Direction::Right:
        return {1, 0.5f};
    // This is the left side. None would land here too, so callers turn it away first.
    default:
        return {0, 0.5f};
    }
}

// Maps the middle to a unit vector: Top's (0.5, 1) becomes (0, 1), and the left side's (0, 0.5)
// becomes (-1, 0).
Vec2 Outwards(Direction side) {
    return MiddleOf(side) * 2.0f - 1.0f;
}

} // namespace

void FtueOverlay::Describe(Fields& fields) {
    fields("_arrows", _arrows)("_arrowHolder", _arrowHolder)("_infoText", _infoText)("_text", _text);
}

void FtueOverlay::Check() const {
    const auto sides = {Direction::Top, Direction::Bottom, Direction::Right, Direction::Left};
    if (!GetObject()->Find("Container") || !std::ranges::all_of(sides, [&](auto side) { return PoseFor(side); })) {
        throw std::invalid_argument("expected a child named Container, and an arrow for each of the four sides");
    }
}

// The first entry wins if a direction is listed twice.
const ArrowData* FtueOverlay::PoseFor(Direction direction) const {
    const auto pose = std::ranges::find(_arrows, direction, &ArrowData::Direction);
    return pose == _arrows.end() ? nullptr : &*pose;
}

void FtueOverlay::ExecuteText(Ref<Object> target, Direction direction) {
    _text->GetObject()->SetActive(direction != Direction::None);
    if (direction != Direction::None) {
        DoShowForScreenRect(target, direction, *GetObject()->Find("Container"));
    }
}

void FtueOverlay::SetupPanel(Object& panel, Direction direction) {
    const Vec2 middle = MiddleOf(direction);
    // Half of the edge that the side runs along. For Top it is (0.5, 0), so the anchors go from
    // (0, 1) to (1, 1), the whole upper edge.
    const Vec2 halfEdge = (1.0f - glm::abs(Outwards(direction))) * 0.5f;
    panel.SetLayout({middle - halfEdge, middle + halfEdge, middle});
    panel.SetAnchoredPosition(Vec2(0));
}

void FtueOverlay::DoShowForScreenRect(Ref<Object> target, Direction direction, Object& container) {
    const Rect bounds = SpotlightOverlay::ScreenBounds(target);
    const Vec2 screen = Screen::Size();
    const float top = screen.y - bounds.max.y - _padding.top;
    const float bottom = bounds.min.y - _padding.bottom;
    SetupPanel(container, direction);

    TextStyle& style = _text->style;
    if (direction == Direction::Top || direction == Direction::Bottom) {
        const bool isAbove = direction == Direction::Top;
        container.SetSizeDelta({0, isAbove ? top : bottom});
        style.align = TextAlign::Center;
        // Text is drawn towards the target, so above it the text sits at the bottom of its band.
        style.verticalAlign = isAbove ? VerticalAlign::Bottom : VerticalAlign::Top;
    } else {
        const bool isRight = direction == Direction::Right;
        const float width = isRight ? screen.x - bounds.max.x - _padding.right : bounds.min.x - _padding.left;
        // The anchors span the screen's height, so the height is given as a difference. On a
        // screen 1920 high, with a target from 800 to 1000 and padding 75, top is 845 and bottom
        // 725. The difference is -1570, which leaves 350, the target and its padding.
        container.SetSizeDelta({width, -(top + bottom)});
        // Moves the band from the screen's middle to the target's: in that example by -60, from
        // 960 to 900.
        container.SetAnchoredPosition({0, (bottom - top) / 2});
        style.align = isRight ? TextAlign::Left : TextAlign::Right;
        style.verticalAlign = VerticalAlign::Middle;
    }
}

void FtueOverlay::ExecuteArrow(Ref<Object> target, Direction direction) {
    _arrowHolder->SetActive(direction != Direction::None);
    if (direction != Direction::None) {
        StartDelayed(NextFrame(), [this, target, direction] {
            // The target may have been destroyed in the frame between.
            if (target) {
                PlaceArrow(*target, direction);
            }
        });
    }
}

void FtueOverlay::PlaceArrow(const Object& target, Direction direction) {
    const Vec2 outwards = Outwards(direction);
    // Keeps just the part that points outwards. A local rectangle reaching 50 up gives (0, 50) for
    // Top, and an arrow 40 high is then centred at 70, touching the edge.
    const Vec2 toEdge = target.LocalRect().At(MiddleOf(direction)) * glm::abs(outwards);
    _arrowHolder->SetPosition(target.Position() + toEdge + outwards * _arrowHolder->Size() / 2.0f);
    _arrowHolder->SetRotation(PoseFor(direction)->Rotate);
    _arrowHolder->SetLocalScale(PoseFor(direction)->Scale);
}

} // namespace Tarnwick::Brennova
