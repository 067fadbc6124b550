/*
 * Wires up a battle and records its outcome. OnCreate builds the controllers, the level and the
 * register of fighters and binds the views to them; OnStart fills the level with one combat per
 * wave and enters the first state. From then on events drive it: a won combat may raise the saved
 * progress, and the level's end pays the rewards and saves the wallet.
 */
#include "battle/stage/GameManager.h"

#include "battle/banners/LevelEntryView.h"
#include "battle/banners/ResultView.h"
#include "battle/hand/GridManager.h"
#include "battle/hand/PuzzleBlockManager.h"
#include "battle/hud/HeaderView.h"
#include "battle/hud/HealthView.h"
#include "battle/hud/ManaView.h"
#include "battle/hud/RefreshCardView.h"
#include "battle/pause/PauseView.h"
#include "battle/phases/Phases.h"
#include "core/analytics/AnalyticsEventManager.h"
#include "engine/graphics/Camera.h"
#include "engine/platform/Input.h"

namespace Tarnwick::Brennova::Stage {

using namespace Stage::UI;

namespace {

constexpr int FramesPerSecond = 60;
/// The width over the height of the screen for which the camera's size is written.
constexpr float ReferenceAspect = 9.0f / 16;

} // namespace

void GameManager::Describe(Fields& fields) {
    fields("_health", _health)("_mana", _mana)("_levelRepo", _levelRepo)("_levelInfo", _levelInfo);
    fields("_indicatorConfig", _indicatorConfig)("_uIManager", _uIManager);
    fields("_puzzleBlockManager", _puzzleBlockManager)("_gridManager", _gridManager)("_walletRepo", _walletRepo);
    fields("_enemyRepo", _enemyRepo)("_characterRepo", _characterRepo);
    fields("_roguelikeConsistentData", _roguelikeConsistentData)("_playerWall", _playerWall);
}

void GameManager::Check() const {
    // The other methods follow Config through _config() without a test of their own.
    if (!_levelInfo || !_levelInfo->Config) {
        throw std::invalid_argument("_levelInfo must name a level that has a Config");
    }
}

void GameManager::OnCreate() {
    Time::SetTargetFrameRate(FramesPerSecond);
    // A taller screen sees further up and down, and just as much across.
    Camera::Main()->orthographicSize *= Screen::Size().y / Screen::Size().x * ReferenceAspect;

    const LevelConfig& config = _config().LevelConfig;
    _manaController = std::make_unique<ManaController>(_mana);
    _manaController->SoftCap(config.DefaultSoftCap).ManaIncrease(config.ManaGain);

    const auto refreshView = _uIManager->GetView<RefreshCardView>();
    _uIManager->GetView<HealthView>()->Bind(_health);
    _uIManager->GetView<ManaView>()->Bind(*_manaController);
    refreshView->Bind(_puzzleBlockManager);

    // The level is handed both controllers, so they have to exist before it; BindLevelViews in
    // turn needs the level and the register of fighters.
    _indicatorController = std::make_unique<IndicatorController>(*_indicatorConfig, *_enemyRepo);
    _currentLevel = std::make_unique<Level>(config, *_manaController, *_indicatorController, _uIManager);
    _currentLevel->Finished.Subscribe(this, &GameManager::OnLevelFinished);
    _charManager = std::make_unique<CharacterManager>(*_characterRepo);
    BindLevelViews();

    _playerWall->Init(_health);
    _gridManager->Bind(*_charManager);
    _roguelikeConsistentData->Init("CharacterManager", *_charManager);
    _roguelikeConsistentData->Init("WallHealth", _health);
    _roguelikeConsistentData->Init("RefreshCardView", refreshView);
}

void GameManager::BindLevelViews() {
    const auto& info = _levelInfo->Entity();
    const int waveCount = _config().WaveCount();
    _uIManager->GetView<HeaderView>()->Bind(waveCount, *_currentLevel);
    _uIManager->GetView<Core::UI::PauseView>()->Bind(_config().Combats, *_currentLevel, info.Title, *_charManager);
    _uIManager->GetView<ResultView>()->Init(info, waveCount, *_currentLevel, *_charManager);
    _uIManager->GetView<LevelEntryView>()->Bind(info.Title);
}

void GameManager::OnStart() {
    // Combats are added from the last wave to the first: three waves go in with indexes 2, 1 and
    // 0, and their wins count as waves 3, 2 and 1.
    for (int index = _config().WaveCount() - 1; index >= 0; --index) {
        auto combat = CreateCombat(index);
        combat->Finished.Subscribe(this,
                                   [this, index](Combat&, bool isWin) { ProcessLevelProgress(isWin, index + 1); });
        _currentLevel->AddCombat(std::move(combat));
    }
    _currentLevel->TransitionTo(std::make_shared<State::EntryState>());
    // Log_level_start reads the level under this key and sends no event without it.
    AnalyticsEventManager::AddData("LevelInfo", _levelInfo);
    AnalyticsEventManager::Log_level_start();
}

std::unique_ptr<Combat> GameManager::CreateCombat(int index) {
    const CombatConfigSO& config = *_config().Combats.at(index);
    return std::make_unique<Combat>(std::make_unique<Wave>(config.SpawnConfig, config.WaveConfig), *_charManager,
                                    _health);
}

void GameManager::ProcessLevelProgress(bool isWin, int waveId) {
    const std::string& levelId = _levelInfo->Entity().ID;
    // Progress only rises. With 3 saved, winning wave 2 again changes nothing, while winning wave
    // 4 stores 4; a loss stores nothing.
    if (isWin && _levelRepo->GetLevelProgress(levelId).WaveId < waveId) {
        _levelRepo->SetLevelProgress(levelId, waveId);
    }
}

void GameManager::OnLevelFinished(Level& level) {
    // Pays only what was added since the last call. If 3 rewards were paid and there are now 5,
    // the span covers the last 2, summed by currency. The list must not shrink between calls, as
    // subspan needs an offset within it.
    for (const auto& sum : SumByCurrency(std::span(level.Rewards).subspan(_paidRewardCount))) {
        _walletRepo->Entity().Amass(sum.Id, sum.Value());
    }
    _paidRewardCount = level.Rewards.size();
    // Looks at all the rewards, whether paid now or before, and is set ahead of Save along with
    // the amounts.
    _walletRepo->CombatRewardFlag = !level.Rewards.empty();
    _walletRepo->Save();
    _manaController->RemoveEvents();
}

void GameManager::InputHandle() {
    // The keys form a chain, so one call acts on one of them at most, and E comes first. E does
    // nothing while the level has no Current, but still keeps the others from being read.
    if (Input::KeyDown(Key::E)) {
        if (_currentLevel->Current()) {
            _currentLevel->End();
        }
    } else if (Input::KeyDown(Key::K)) {
        _health.UpdateHealth(-50);
    } else if (Input::KeyDown(Key::W)) {
        _mana.UpdateMana(-5);
    } else if (Input::KeyUp(Key::H)) {
        _health.UpdateHealth(10);
    }
}

} // namespace Tarnwick::Brennova::Stage
