#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace Kel {

class SequenceRun;

/// A timed sequence: a coroutine that waits across frames. It does nothing until it is handed to StartSequence, or
/// awaited by another sequence, as part of which it then runs.
///
/// Parameters go by value, and a lambda is never itself a sequence. g++ 12 can free a temporary twice inside a co_await
/// expression, so build lambdas with captured strings, and braced aggregates, on the line before.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        /// A sequence that is a method never resumes once its object is gone, whoever runs it.
        template <std::derived_from<Object> Self, class... Rest>
        promise_type(Self& _self, Rest&...) : subject(_self.GetIdentity())
        {
        }

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Object::Identity subject;
        SequenceRun* run = nullptr;
        std::exception_ptr error;
    };

    Sequence(Sequence&& _other) noexcept : m_frame(std::exchange(_other.m_frame, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    bool await_ready() const { return false; }
    void await_suspend(Frame _caller);
    void await_resume() const;

private:
    friend class SequenceRun;
    explicit Sequence(Frame _frame) : m_frame(_frame) {}

    Frame m_frame;
};

/// What a sequence can co_await. Each costs at least until the next frame, but for EndOfFrame.
class [[nodiscard]] Wait {
public:
    static Wait Frame() { return {eKind::frame, 0}; }
    static Wait EndOfFrame() { return {eKind::end_of_frame, 0}; }
    static Wait Seconds(float _seconds) { return {eKind::game_time, _seconds}; }
    static Wait RealSeconds(float _seconds) { return {eKind::real_time, _seconds}; }

    template <class Predicate>
    struct [[nodiscard]] Condition {
        static_assert(std::is_trivially_destructible_v<Predicate>, "Capture by reference what a wait looks at");
        Predicate predicate;
        bool awaited;

        bool await_ready() const { return false; }
        void await_suspend(Sequence::Frame _frame)
        {
            Wait wait(eKind::condition, 0);
            wait.m_condition = this;
            wait.m_test = [](void* _condition) {
                auto& self = *static_cast<Condition*>(_condition);
                return static_cast<bool>(self.predicate()) == self.awaited;
            };
            wait.await_suspend(_frame);
        }
        void await_resume() const {}
    };

    template <class Predicate>
    static Condition<Predicate> Until(Predicate _predicate)
    {
        return {_predicate, true};
    }
    template <class Predicate>
    static Condition<Predicate> While(Predicate _predicate)
    {
        return {_predicate, false};
    }

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Frame _frame) const;
    void await_resume() const {}

private:
    friend class SequenceRun;
    enum class eKind { frame, end_of_frame, game_time, real_time, condition };
    Wait(eKind _kind, float _seconds) : m_kind(_kind), m_seconds(_seconds) {}

    eKind m_kind;
    float m_seconds;
    void* m_condition = nullptr;
    bool (*m_test)(void*) = nullptr;
};

/// A started sequence. Empty, finished and stopped ones all test false, and stopping those is harmless.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(Ref<SequenceRun> _run) : m_run(_run) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop();

    /// Waits, without stopping it when the waiter is stopped, until the sequence has ended either way.
    Sequence Join() const { return ProcessJoin(*this); }

private:
    static Sequence ProcessJoin(SequenceHandle _handle);

    Ref<SequenceRun> m_run;
};

} // namespace Kel
