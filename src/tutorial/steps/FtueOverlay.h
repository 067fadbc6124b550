#pragma once

#include "engine/ui/Label.h"
#include "tutorial/steps/NFTUEStepInfo.h"

namespace Tarnwick::Brennova {

/// The arrow's pose on one side of its target.
struct ArrowData {
    Brennova::Direction Direction = Brennova::Direction::Top;
    Vec2 Scale{1};
    float Rotate = 0;

    void Describe(Fields& fields) { fields("Direction", Direction)("Scale", Scale)("Rotate", Rotate); }
};

/// A menu tutorial step's text and arrow, laid out round the spotlight's frame.
class FtueOverlay final : public Component {
public:
    void SetPadding(float value) { _padding = {value, value, value, value}; }
    /// Spreads the child "Container" over the band between that side of the target and the screen's edge.
    void ExecuteText(Ref<Object> target, Direction direction);
    /// The arrow takes its place one frame later.
    void ExecuteArrow(Ref<Object> target, Direction direction);
    void ShowInfo(bool value) { _infoText->SetActive(value); }

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    struct Padding {
        float top = 75;
        float right = 75;
        float left = 75;
        float bottom = 75;
    };

    static void SetupPanel(Object& panel, Direction direction);

    void DoShowForScreenRect(Ref<Object> target, Direction direction, Object& container);
    void PlaceArrow(const Object& target, Direction direction);
    const ArrowData* PoseFor(Direction direction) const;

    std::vector<ArrowData> _arrows;
    Ref<Object> _arrowHolder;
    Ref<Object> _infoText;
    Ref<Label> _text;
    Padding _padding;
};

} // namespace Tarnwick::Brennova
