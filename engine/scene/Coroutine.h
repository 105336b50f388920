// Waiting routines as C++20 coroutines.
//
//   Coroutine Spawn() {
//       co_await Wait::Until([this] { return boss == nullptr; });
//       co_await Wait::Seconds(0.5f);          // scaled time
//       co_await Wait::NextFrame();
//   }
//   StartCoroutine(Spawn());
//
// A started routine runs at once up to its first wait, then resumes in the
// coroutine phase of later frames (after Update). It belongs to the component
// that started it: deactivating that component's object or destroying it stops
// the routine (its frame is destroyed, locals run their destructors).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/RecycledMemory.h"

namespace zc {

/// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { NextFrame, Seconds, SecondsRealtime, Until, While };
    Kind kind = Kind::NextFrame;
    float remaining = 0;
    std::function<bool()> predicate;
};

class Coroutine {
public:
    struct promise_type {
        WaitCondition wait;
        int suspendedFrame = -1;

        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        // Frames come from the kept blocks, as components do: a routine restarted each wave takes
        // the last one's frame.
        static void* operator new(size_t size) { return RecycledMemory::Take(size); }
        static void operator delete(void* frame, size_t size) { RecycledMemory::Give(frame, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle handle) : handle_(handle) {}
    Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    /// The scheduler takes the frame over.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// The awaitable every Wait:: function returns.
struct WaitAwaiter {
    WaitCondition condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};

namespace Wait {

inline WaitAwaiter NextFrame() {
    return {{WaitCondition::Kind::NextFrame, 0, {}}};
}
/// Scaled time: halts while the time scale is 0.
inline WaitAwaiter Seconds(float seconds) {
    return {{WaitCondition::Kind::Seconds, seconds, {}}};
}
/// Real time, not scaled.
inline WaitAwaiter SecondsRealtime(float seconds) {
    return {{WaitCondition::Kind::SecondsRealtime, seconds, {}}};
}
/// Evaluated once per frame from the next frame on; resumes in the frame it holds.
inline WaitAwaiter Until(std::function<bool()> predicate) {
    return {{WaitCondition::Kind::Until, 0, std::move(predicate)}};
}
inline WaitAwaiter While(std::function<bool()> predicate) {
    return {{WaitCondition::Kind::While, 0, std::move(predicate)}};
}

} // namespace Wait

/// Identifies a started routine so that it can be stopped; 0 is none.
struct CoroutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const CoroutineId&) const = default;
};

} // namespace zc
