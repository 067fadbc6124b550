/*
 * Runs an enemy that walks by a moving strategy, fights, and reacts to stun, fear, slow and curse.
 * CanWalk decides from the combat, stun, fear and death states whether it may walk; Walk and
 * RenewWalk both ask it, so their callers need not. Init must come first, since it builds the
 * moving strategy that the other steps use without a test. Stun and fear can overlap, and
 * whichever ends last brings the enemy back to its walk.
 */
#include "units/unit/EnemyBehaviour.h"

#include "core/sound/SoundManager.h"
#include "units/movement/Moving.h"
#include "units/wall/PlayerWall.h"

namespace Tarnwick::Brennova::Enemy {

void EnemyBehaviour::Init(std::shared_ptr<EnemyModel> model, const DefenseConfig* defenseConfig) {
    _defenseConfig = defenseConfig;
    Init(std::move(model));
}

void EnemyBehaviour::Init(std::shared_ptr<EnemyModel> model) {
    SetModel(model);
    BuildCombat(nullptr);

    _standsToAttack = model->WalksBetweenAttacks();
    // The speed is given as a function, so the strategy can ask for the current value as slows
    // change it.
    _movingStrategy = model->MovingStrategy->GetStrategy(GetObject(), [this] { return GetStat().MovementSpeed; });
    SetSkillParameter("Position", GetObject()->Position());
    _movingStrategy->OnStart([this] {
        LogMove("Started");
        SetSkillParameter("Position", GetObject()->Position());
    });
    _movingStrategy->OnStop([this] {
        LogMove("Stopped");
        // Position is not renewed here; the value this class set last is from the start of the
        // walk.
        ExecuteSkill(TriggerType::Move);
    });
    _combatStateMachine.StateChanged.Subscribe(
        this, [](IState& state) { Log::Info("[INFO] State Changed {}", ClassName(typeid(state))); });
    ExecuteSkill(TriggerType::None);
}

void EnemyBehaviour::StartCombat() {
    // Cleared first, with Walk last, because CanWalk refuses while the enemy is stunned or out of
    // combat.
    _isStunned = false;
    UnitBehaviour::StartCombat();
    Walk();
}

void EnemyBehaviour::StopCombat() {
    UnitBehaviour::StopCombat();
    Halt();
    if (_animController) {
        _animController->PlayIdle();
    }
}

void EnemyBehaviour::TargetsAcquired(const Targets& targets) {
    std::vector<std::string_view> names;
    for (const Ref<ICombatAgent>& target : targets) {
        names.push_back(target->SceneObject()->Name());
    }
    Log::Info("[INFO] Enemy | Targets acquired: {}{}", names.size(), fmt::join(names, ","));
    UnitBehaviour::TargetsAcquired(targets);
}

void EnemyBehaviour::OnAttackStarted() {
    if (_standsToAttack) {
        _movingStrategy->StopMoving();
    }
    UnitBehaviour::OnAttackStarted();
    Log::Info("enemy | Attack started. Time: {} | Delay: {}", static_cast<float>(Time::Now()),
              1 / GetStat().AttackSpeed);
}

void EnemyBehaviour::OnAttackEnded() {
    if (_standsToAttack) {
        Walk();
    } else if (_animController && CanWalk()) {
        // An enemy that walks through its attacks was not stopped for this one, so it needs just
        // its animation back.
        _animController->PlayMoving();
    }
}

void EnemyBehaviour::OnDeath() {
    DeregisterFromSoundManagerOnce();
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
        sounds->PlayIndependentSoundItem(GetEnemyModel().IsBoss ? "EnemyDeathBig" : "EnemyDeathSmall");
    }
    Halt();
    LeaveField(true);
}

void EnemyBehaviour::Clear() {
    UnitBehaviour::Clear();
    _standsToAttack = false;
}

void EnemyBehaviour::OnCollisionEnter(Ref<Collider> other) {
    // A dead enemy no longer hurts the wall, and a living one dies by the hit it deals.
    if (IsDead() || other->GetLayer().Name() != "PlayerWall") {
        return;
    }
    if (const auto wall = other->GetObject()->Get<Player::PlayerWall>()) {
        wall->TakeDamage(GetStat().AttackDamage);
        Die();
    }
}

void EnemyBehaviour::ApplyStun(float duration) {
    _isStunned = true;
    UnitBehaviour::ApplyStun(duration);
    Halt();
}

void EnemyBehaviour::StunEnd() {
    _isStunned = false;
    // During a flight the end of a stun just clears the flag; Flee restores the idle state and the
    // walk later.
    if (!_isFleeing) {
        ChangeToIdle();
        Walk();
    }
}

void EnemyBehaviour::ApplyFear(float duration) {
    if (!IsFeared) {
        Log::Info("[INFO] Feared: {}", GetObject()->Name());
        StartRoutine(Flee(duration));
    }
}

// Take a fear of 2 s with a stun inside it. If the stun ends at 1 s, Flee goes idle at 2 s and
// walks a frame later. If it ends at 3 s, Flee skips the idle state and its Walk is refused, so
// StunEnd does both at 3 s.
Routine EnemyBehaviour::Flee(float duration) {
    IsFeared = true;
    _isFleeing = true;
    ChangeToStun();
    // The walk is ended first, or two movers would drive the same object.
    _movingStrategy->Kill();
    // A local of the routine lives on across its waits, so the retreat lasts until Kill ends it
    // below.
    MovingInConstantVelocity retreat({0, GetStat().MovementSpeed}, 1, Ease::Linear, GetObject(),
                                     [this] { return _model->ModifiedStat().MovementSpeed; });
    retreat.StartMoving();
    co_await Seconds(duration);

    _isFleeing = false;
    if (!_isStunned) {
        ChangeToIdle();
    }
    retreat.Kill();
    co_await NextFrame();

    IsFeared = false;
    // CanWalk is asked afresh, as the enemy may have died, been stunned or left combat during the
    // waits.
    Walk();
}

void EnemyBehaviour::ApplySlow(float slowPercentage, float duration) {
    // The factor is captured so that Remove gets the same one as Add, and overlapping slows expire
    // one by one. The walk is renewed after each change to take up the new speed.
    _slows.Add(GetStat().MovementSpeed, slowPercentage);
    RenewWalk();
    StartDelayed(Seconds(duration), [this, slowPercentage] {
        _slows.Remove(GetStat().MovementSpeed, slowPercentage);
        RenewWalk();
    });
}

void EnemyBehaviour::ApplyCurse(float damageReducePercentage, float duration) {
    // Paired like the slows, but damage has no part in walking, so no walk is renewed.
    _curses.Add(GetStat().AttackDamage, damageReducePercentage);
    StartDelayed(Seconds(duration), [this, damageReducePercentage] {
        _curses.Remove(GetStat().AttackDamage, damageReducePercentage);
        Log::Error("3. Att: {}", GetStat().AttackDamage);
    });
}

void EnemyBehaviour::Walk() {
    if (CanWalk()) {
        _movingStrategy->StartMoving();
        if (_animController) {
            _animController->PlayMoving();
        }
    }
}

// A walk that was only stopped would go on as soon as a blocker left.
void EnemyBehaviour::Halt() {
    _movingStrategy->StopMoving();
    _movingStrategy->Kill();
}

// Starts the walk over without touching the animation; if CanWalk refuses, the old walk stays
// ended.
void EnemyBehaviour::RenewWalk() {
    _movingStrategy->Kill();
    if (CanWalk()) {
        _movingStrategy->StartMoving();
    }
}

// A range type other than Melee takes the ranged sound.
const char* EnemyBehaviour::AttackSoundKey() const {
    return _model->AttackRangeType() == AttackRangeType::Melee ? "EnemyMelee" : "EnemyRanged";
}

void EnemyBehaviour::LogMove(std::string_view what) const {
    const Vec2 position = GetObject()->Position();
    Log::Info("[INFO] {} Move {}! Position:({:.2f}, {:.2f})", GetObject()->Name(), what, position.x, position.y);
}

} // namespace Tarnwick::Brennova::Enemy
