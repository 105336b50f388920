// Observable values: a held value that notifies its listeners when it changes.
//
// A set with a value equal to the held one does nothing; otherwise the value is
// stored first and then every listener runs synchronously, in registration order,
// with the new value. Texts use the empty text as "none". Scene objects compare by
// identity (their handles' operator==).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zc {

/// The handle a registration returns. Calling UnRegister() ends the registration;
/// it is idempotent and safe after the observable is gone. Dropping the handle
/// does not unregister (listeners live as long as the observable unless ended).
class Unregister {
public:
    Unregister() = default;
    explicit Unregister(std::function<void()> release) : release_(std::move(release)) {}

    void UnRegister() {
        if (release_) {
            auto release = std::move(release_);
            release_ = nullptr;
            release();
        }
    }
    bool IsValid() const { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

template <class T> class Observable {
public:
    using Listener = std::function<void(const T&)>;

    Observable() : state_(std::make_shared<State>()) {}
    explicit Observable(T initial) : state_(std::make_shared<State>()), value_(std::move(initial)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& Value() const { return value_; }
    operator const T&() const { return value_; }

    /// Stores and notifies when the value differs from the held one.
    void Set(const T& value) {
        if (value_ == value) return;
        value_ = value;
        Notify();
    }
    Observable& operator=(const T& value) {
        Set(value);
        return *this;
    }

    /// Stores without comparing and without notifying anyone.
    void SetValueWithoutEvent(const T& value) { value_ = value; }

    Unregister Register(Listener listener) {
        uint64_t id = state_->nextId++;
        state_->listeners.push_back({id, std::make_shared<Listener>(std::move(listener)), true});
        std::weak_ptr<State> weak = state_;
        return Unregister([weak, id] {
            if (auto state = weak.lock()) state->Remove(id);
        });
    }

    /// Calls the listener at once with the current value, then registers it.
    Unregister RegisterWithInitValue(Listener listener) {
        listener(value_);
        return Register(std::move(listener));
    }

    size_t ListenerCount() const {
        size_t count = 0;
        for (const auto& entry : state_->listeners)
            count += entry.alive ? 1 : 0;
        return count;
    }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<Listener> fn;
        bool alive;
    };

    struct State {
        std::vector<Entry> listeners;
        uint64_t nextId = 1;
        int notifyDepth = 0;

        void Remove(uint64_t id) {
            for (auto& entry : listeners) {
                if (entry.id == id) entry.alive = false;
            }
            if (notifyDepth == 0) Compact();
        }
        void Compact() {
            std::erase_if(listeners, [](const Entry& entry) { return !entry.alive; });
        }
    };

    void Notify() {
        // Listeners registered during this notification wait for the next one;
        // listeners removed during it are skipped. The state is kept alive in case a
        // listener destroys the owner of this observable.
        std::shared_ptr<State> state = state_;
        T current = value_;
        size_t count = state->listeners.size();
        ++state->notifyDepth;
        for (size_t i = 0; i < count; ++i) {
            if (!state->listeners[i].alive) continue;
            std::shared_ptr<Listener> fn = state->listeners[i].fn; // survives reallocation
            (*fn)(current);
        }
        if (--state->notifyDepth == 0) state->Compact();
    }

    std::shared_ptr<State> state_;
    T value_{};
};

} // namespace zc
