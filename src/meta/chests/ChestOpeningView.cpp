/*
 * Plays a paid chest from closed lid to vault: the chest animation, a reveal of big cards one tap
 * at a time, a grid of small cards, and their exit. Init starts the chest, whose completed
 * animation calls StartReveal; the end of the reveal, or either skip, leads to LayItems. A tap
 * then runs Continue, SendToVault and Close. The stages share two buttons, whose listeners are
 * swapped as the stage changes, so each step must drop the old listener before the next one
 * counts.
 */
#include "meta/chests/ChestOpeningView.h"

#include "core/runtime/CoroutineHelper.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/Layout.h"
#include "meta/chests/GraphicFades.h"

namespace Tarnwick::Brennova::Main::UI {

namespace {

// Init starts the delayed sound under this name and SkipOpening stops it by the same one.
constexpr char OpenSoundRoutine[] = "ChestOpenSoundDelayedTrigger";
constexpr float SecondsBeforeClosing = 0.2f;

} // namespace

// The chest is kept by pointer and read again when cards are made, so it must outlive the opening.
void ChestOpeningView::Init(const Meta::Data::ChestDefinitionSO& paidChest, std::function<void()> onClosed) {
    ribbon->SetActive(false);
    itemCounter->SetActive(false);
    tapToContinue->GetObject()->SetActive(false);
    chest = &paidChest;

    // Made anew for each chest, because OnDisable destroys the last one.
    skeletonGraphic = Instantiate(skeletonGraphicTemplate, chestContainer);
    skeletonGraphic->Play(idleBlendAnimation);
    if (SoundManager::Instance()) {
        CoroutineHelper::Instance()->PlayRoutine(this, OpenSoundRoutine, Seconds(chestOpenSoundDelay),
                                                 [] { SoundManager::TryPlay("ChestOpen"); });
    }
    skeletonGraphic->Completed.Subscribe(this, &ChestOpeningView::StartReveal);
    skeletonGraphic->Queue(idleAnimation, Repeat::Loop);

    // Clears what the previous chest left, which may be SkipOpening or SkipReveal.
    skipButton->Clicked.Clear();
    skipButton->GetObject()->SetActive(true);
    skipButton->Clicked.Subscribe(this, &ChestOpeningView::SkipOpening);

    callback = std::move(onClosed);
    // LayItems switches to the second look, so each opening has to put the first one back.
    SetBackgroundParams(ppuMultiplier1, tilingAlpha1, backgroundSprite1, shineSprite1);
}

void ChestOpeningView::SetBackgroundParams(float pixelsPerUnitMultiplier, float tilingAlpha, Sprite backgroundSprite,
                                           Sprite shineSprite) {
    tilingImage->pixelsPerUnitMultiplier = pixelsPerUnitMultiplier;
    tilingImage->color.a = tilingAlpha;
    backgroundImage->sprite = backgroundSprite;
    shineImage->sprite = shineSprite;
}

// Jumps from the chest straight to the grid, without making any big cards.
void ChestOpeningView::SkipOpening() {
    CoroutineHelper::Instance()->StopRoutine(OpenSoundRoutine);
    SoundManager::TryPlay("NextReward");
    // Otherwise the animation's end could still start a reveal behind the grid.
    skeletonGraphic->Completed.Unsubscribe(this);
    backgroundButton->Clicked.Clear();
    skeletonGraphic->Play(idleAnimation, Repeat::Loop);
    LayItems();
}

void ChestOpeningView::StartReveal() {
    bigItemViews = CreateCards(CardSize::Big);
    for (const Ref<Object>& card : bigItemViews) {
        card->SetPosition(origin->Position());
        // A card is larger than the chest in which it waits.
        card->SetActive(false);
    }
    _reveal = StartRoutine(Reveal());

    // From here a skip must also stop the routine and its tweens, which SkipOpening does not do.
    skipButton->Clicked.Clear();
    skipButton->Clicked.Subscribe(this, &ChestOpeningView::SkipReveal);
    // The idle animation loops from now on; a later completion must not start a second reveal.
    skeletonGraphic->Completed.Unsubscribe(this);
}

Routine ChestOpeningView::Reveal() {
    // With no cards the routine ends without laying the grid; the skip button still leads there
    // through SkipReveal.
    if (bigItemViews.empty()) {
        co_return;
    }
    _isTapped = false;
    const Subscription tapListener = backgroundButton->Clicked.Subscribe(this, [this] {
        _isTapped = true;
        SoundManager::TryPlay("NextReward");
    });
    itemCounter->SetActive(true);

    Tween exit;
    for (std::size_t i = 0; i < bigItemViews.size(); ++i) {
        // Counts the cards still to come after this one: three cards show 2, 1, 0.
        itemCounterText->SetText(std::to_string(bigItemViews.size() - 1 - i));
        BringIn(bigItemViews[i]);
        // Reading the tap also resets it, so one tap moves on by one card.
        while (!std::exchange(_isTapped, false)) {
            co_await NextFrame();
        }
        exit = SendOut(bigItemViews[i]);
    }
    // Holds the last card's exit only. Earlier cards leave while the next comes in.
    co_await exit;

    // LayItems gives this button a new task, so the reveal's listener goes first.
    backgroundButton->Clicked.Unsubscribe(tapListener);
    LayItems();
}

void ChestOpeningView::BringIn(Ref<Object> card) {
    card->SetActive(true);
    // Taps count only once the card has arrived, so a hasty one cannot send it away halfway.
    backgroundButton->SetInteractable(false);
    Tweens::Move(card, firstDestination->Position(), duration).SetEase(Ease::OutCubic).OnComplete(this, [this] {
        backgroundButton->SetInteractable(true);
    });
    GraphicFades::In(card, duration);
}

Tween ChestOpeningView::SendOut(Ref<Object> card) {
    GraphicFades::Out(card, duration);
    return Tweens::Move(card, secondDestination->Position(), duration).SetEase(Ease::OutCubic);
}

// Stops the routine before laying the grid, or a waiting Reveal could go on to lay it a second
// time.
void ChestOpeningView::SkipReveal() {
    SoundManager::TryPlay("NextReward");
    _reveal.Stop();
    // An entry that ended in this very frame would unlock the background before the grid has landed.
    for (const Ref<Object>& card : bigItemViews) {
        Tweens::KillAll(card);
    }
    LayItems();
}

void ChestOpeningView::LayItems() {
    SetBackgroundParams(ppuMultiplier2, tilingAlpha2, backgroundSprite2, shineSprite2);
    // Empty when the opening itself was skipped; otherwise the big cards have served their turn.
    Stage::SceneObjectExtension::Destroy(bigItemViews);
    smallItemViews = CreateCards(CardSize::Small);
    skipButton->GetObject()->SetActive(false);
    itemCounter->SetActive(false);
    backgroundButton->SetInteractable(false);
    tapToContinue->GetObject()->SetActive(true);
    // Has to come before the cells are made, since there is one cell for each item left in the
    // list.
    FitItemsToGrid();

    std::vector<Ref<Object>> cells;
    for (std::size_t i = 0; i < smallItemViews.size(); ++i) {
        cells.emplace_back(Object::Create("Cell", grid))->SetLayout({});
    }
    // The cells only get their places from this layout pass, and those places are read below.
    RebuildLayout(grid);

    const Sequence landing = Sequence::Create(this);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Ref<Object> card = smallItemViews[i];
        const Vec2 place = cells[i]->Position();
        // Each card starts at its own cell's height and slides in sideways: for a cell at (300,
        // 120) and a second destination at x 900, it starts at (900, 120).
        card->SetPosition({secondDestination->Position().x, place.y});
        landing.Join(Tweens::Move(card, place, duration)).Join(GraphicFades::In(card, duration));
    }
    ribbon->SetActive(true);
    // The ribbon fades in from time 0 beside the cards. The button opens only at the end, so no
    // tap can send cards off before they land.
    landing.Insert(0, GraphicFades::In(ribbon, duration)).AppendCallback([this] {
        backgroundButton->SetInteractable(true);
        backgroundButton->Clicked.Subscribe(this, &ChestOpeningView::Continue);
    });
    // The targets were copied into the tweens, so the helper cells can go at once.
    Stage::SceneObjectExtension::Destroy(cells);
}

// Cuts an overfull list to the limit, with the indicator as its last item. With a limit of 6, 8
// cards lose three and the indicator makes 6 again, while exactly 6 stay as they are.
void ChestOpeningView::FitItemsToGrid() {
    if (std::ssize(smallItemViews) <= maxItemCountInGrid) {
        return;
    }
    while (std::ssize(smallItemViews) >= maxItemCountInGrid) {
        smallItemViews.back()->SetActive(false);
        smallItemViews.pop_back();
    }
    smallItemViews.push_back(incompleteGridndicatorItem);
    incompleteGridndicatorItem->SetActive(true);
    Log::Error("count: {}", smallItemViews.size());
}

void ChestOpeningView::Continue() {
    SendToVault();
    // A second tap must not start the exit again.
    backgroundButton->Clicked.Clear();
    SoundManager::TryPlay("ButtonClick");
}

void ChestOpeningView::SendToVault() {
    Log::Info("vault anim item count: {}", smallItemViews.size());
    const Sequence leaving = Sequence::Create(this);
    for (const Ref<Object>& card : smallItemViews) {
        // Each card keeps its own x and takes only the vault's height, so the row moves straight
        // up or down.
        leaving.Join(Tweens::Move(card, {card->Position().x, vault->Position().y}, duration));
        leaving.Join(GraphicFades::Out(card, duration).AppendCallback([card] { card->SetActive(false); }));
    }
    leaving.Insert(0, GraphicFades::Out(ribbon, duration))
        .AppendCallback([this] { ribbon->SetActive(false); })
        .AppendInterval(SecondsBeforeClosing)
        .AppendCallback([this] { Close(); });
}

void ChestOpeningView::Close() {
    // Hidden before the callback runs: done afterwards, it would close the screen on a chest
    // claimed there.
    GetObject()->SetActive(false);
    // Taken out first, since it may well claim the next chest.
    if (const std::function<void()> onClosed = std::exchange(callback, nullptr)) {
        onClosed();
    }
}

void ChestOpeningView::OnDisable() {
    // The objects are going with the world anyway.
    if (World::Current().IsUnloading()) {
        return;
    }
    for (const Ref<Object>& card : ItemContainer()->Children()) {
        card->Destroy();
    }
    // This item belongs to the screen and is used again for later chests, so it is switched off
    // and not destroyed.
    incompleteGridndicatorItem->SetActive(false);
    if (skeletonGraphic) {
        skeletonGraphic->GetObject()->Destroy();
    }
}

// Both sizes follow the same order, so the grid repeats the order of the reveal: currencies, then
// characters, then commanders.
std::vector<Ref<Object>> ChestOpeningView::CreateCards(CardSize size) {
    using Meta::Data::RewardType;
    std::vector<Ref<Object>> cards;
    const auto add = [&](const auto& amounts, RewardType type) {
        for (const auto& [id, amount] : amounts) {
            const Ref<Object> card = size == CardSize::Big ? itemFactory.GetBigItem(id, amount, type)
                                                           : itemFactory.GetSmallItem(id, amount, type);
            // An entry without a card is left out of the show only; it has already been paid.
            if (card) {
                cards.push_back(card);
            }
        }
    };
    add(chest->SoftCurrencyAmountMap(), RewardType::Currency);
    add(chest->CharacterShardAmountMap(), RewardType::CharacterShard);
    add(chest->CommanderShardAmountMap(), RewardType::CommanderShard);
    return cards;
}

void ChestOpeningView::Describe(Fields& fields) {
    fields("itemFactory", itemFactory)("maxItemCountInGrid", maxItemCountInGrid);
    fields("incompleteGridndicatorItem", incompleteGridndicatorItem);
    fields("backgroundButton", backgroundButton)("skipButton", skipButton)("ribbon", ribbon);
    fields("itemCounter", itemCounter)("itemCounterText", itemCounterText)("tapToContinue", tapToContinue);
    fields("chestOpenSoundDelay", chestOpenSoundDelay)("skeletonGraphicTemplate", skeletonGraphicTemplate);
    fields("chestContainer", chestContainer)("idleBlendAnimation", idleBlendAnimation)("idleAnimation", idleAnimation);
    fields("duration", duration)("origin", origin)("grid", grid)("vault", vault);
    fields("firstDestination", firstDestination)("secondDestination", secondDestination);
    fields("tilingImage", tilingImage)("shineImage", shineImage)("backgroundImage", backgroundImage);
    fields("shineSprite1", shineSprite1)("backgroundSprite1", backgroundSprite1);
    fields("shineSprite2", shineSprite2)("backgroundSprite2", backgroundSprite2);
    fields("ppuMultiplier1", ppuMultiplier1)("tilingAlpha1", tilingAlpha1);
    fields("ppuMultiplier2", ppuMultiplier2)("tilingAlpha2", tilingAlpha2);
}

void ChestOpeningView::Check() const {
    // With a limit of 0 the loop in FitItemsToGrid would run on past an empty list, since 0 >= 0
    // still holds.
    if (maxItemCountInGrid < 1) {
        throw std::invalid_argument("maxItemCountInGrid must be at least 1");
    }
}

} // namespace Tarnwick::Brennova::Main::UI
