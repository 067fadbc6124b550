#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/chest/ChestDefinitionSO.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "meta/chests/ChestOpeningItemFactory.h"

namespace Tarnwick::Brennova::Main::UI {

/// The screen on which a paid chest opens: its cards come out one by one, gather in a grid, and leave for the vault.
class ChestOpeningView final : public Component {
public:
    /// `onClosed` runs when the screen has hidden itself.
    void Init(const Meta::Data::ChestDefinitionSO& paidChest, std::function<void()> onClosed);
    void SetBackgroundParams(float pixelsPerUnitMultiplier, float tilingAlpha, Sprite backgroundSprite,
                             Sprite shineSprite);
    Ref<Object> ItemContainer() const { return itemFactory.Container; }

    void Describe(Fields& fields) override;
    void Check() const override;

private:
    enum class CardSize { Small, Big };

    void OnDisable() override;

    void SkipOpening();
    void StartReveal();
    Routine Reveal();
    void BringIn(Ref<Object> card);
    Tween SendOut(Ref<Object> card);
    void SkipReveal();
    void LayItems();
    void FitItemsToGrid();
    void Continue();
    void SendToVault();
    void Close();
    std::vector<Ref<Object>> CreateCards(CardSize size);

    ChestOpeningItemFactory itemFactory;
    int maxItemCountInGrid = 1;
    Ref<Object> incompleteGridndicatorItem;
    Ref<Button> backgroundButton;
    Ref<Button> skipButton;
    Ref<Object> ribbon;
    Ref<Object> itemCounter;
    Ref<Label> itemCounterText;
    Ref<Label> tapToContinue;
    float chestOpenSoundDelay = 0;
    Template<SkeletonGraphic> skeletonGraphicTemplate;
    Ref<Object> chestContainer;
    std::string idleBlendAnimation;
    std::string idleAnimation;
    float duration = 0.6f;
    Ref<Object> origin;
    Ref<Object> firstDestination;
    Ref<Object> secondDestination;
    Ref<Object> grid;
    Ref<Object> vault;
    Ref<Image> tilingImage;
    Ref<Image> shineImage;
    Ref<Image> backgroundImage;
    // The first look is that of the opening and the reveal, the second that of the grid.
    Sprite shineSprite1;
    Sprite shineSprite2;
    Sprite backgroundSprite1;
    Sprite backgroundSprite2;
    float ppuMultiplier1 = 1;
    float ppuMultiplier2 = 1;
    float tilingAlpha1 = 1;
    float tilingAlpha2 = 1;

    const Meta::Data::ChestDefinitionSO* chest = nullptr;
    std::vector<Ref<Object>> bigItemViews;
    std::vector<Ref<Object>> smallItemViews;
    std::function<void()> callback;
    Ref<SkeletonGraphic> skeletonGraphic;
    RoutineHandle _reveal;
    bool _isTapped = false;
};

} // namespace Tarnwick::Brennova::Main::UI
