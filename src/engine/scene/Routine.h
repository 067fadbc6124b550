#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"

namespace Engine {

/// Something a routine can `co_await`. Every wait lasts until a later frame or, for EndOfFrame, a later step.
struct Wait {
    enum class Kind { Time, EndOfFrame };

    Kind kind = Kind::Time;
    float seconds = 0;
    TimeBase base = TimeBase::Game;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const noexcept {}
};

inline Wait Seconds(float seconds) {
    return {Wait::Kind::Time, seconds, TimeBase::Game};
}

inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::Time, seconds, TimeBase::Real};
}

/// Passes at game speed 0 too.
inline Wait NextFrame() {
    return {};
}

/// Until the frame has been drawn. Passes at game speed 0 too.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A function that waits. It does nothing until it is handed to StartRoutine, or awaited by another routine, of
/// which it is then a part: it stops with it, and its exceptions reach it.
///
/// Take arguments by value, and never make a capturing lambda a routine. g++ 12 frees twice a temporary that owns
/// memory inside a `co_await` expression: name strings, vectors and callbacks first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept { return finished.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ResumeCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) {
            _frame.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().failure) {
            std::rethrow_exception(_frame.promise().failure);
        }
    }

private:
    friend class RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class RunningRoutine;

/// Names a started routine. `co_await` it to wait until that routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const noexcept {}

private:
    Ref<RunningRoutine> _routine;
};

/// Runs the routine up to its first wait, and goes on with it for as long as the owner lives.
/// The owner of a member function's routine is its object.
RoutineHandle StartRoutine(Owner owner, Routine routine);

/// Calls back after the wait.
RoutineHandle StartDelayed(Owner owner, Wait wait, std::function<void()> callback);

void StopRoutines(Owner owner);

} // namespace Engine
