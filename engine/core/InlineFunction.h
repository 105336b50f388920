// A move-only callable kept inside the object itself, never on the heap: animation and tween callbacks are
// set while a battle runs, and std::function boxes every capture larger than two pointers.
//
//   InlineFunction<void(TrackEntry&)> done = [self, next](TrackEntry&) { ... };
//
// A capture too large for the buffer does not compile (capture a handle instead of a copy).
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace zc {

template <class Signature, size_t Capacity = 48> class InlineFunction;

template <class R, class... Args, size_t Capacity> class InlineFunction<R(Args...), Capacity> {
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    template <class F, class D = std::decay_t<F>,
              std::enable_if_t<!std::is_same_v<D, InlineFunction> && std::is_invocable_r_v<R, D&, Args...>,
                               int> = 0>
    InlineFunction(F&& f) {
        static_assert(sizeof(D) <= Capacity, "the callable's captures do not fit: capture less");
        static_assert(alignof(D) <= alignof(std::max_align_t));
        static_assert(std::is_nothrow_move_constructible_v<D>);
        ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
        ops_ = &OpsOf<D>;
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    InlineFunction(const InlineFunction&) = delete;
    InlineFunction& operator=(const InlineFunction&) = delete;
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    /// Calls the callable; it must be set.
    R operator()(Args... args) const { return ops_->call(storage_, std::forward<Args>(args)...); }

private:
    struct Ops {
        R (*call)(void* callable, Args&&... args);
        void (*moveTo)(void* to, void* from); // move-constructs at `to` and destroys `from`
        void (*destroy)(void* callable);
    };

    template <class D>
    static constexpr Ops OpsOf = {
        [](void* callable, Args&&... args) -> R {
            return (*static_cast<D*>(callable))(std::forward<Args>(args)...);
        },
        [](void* to, void* from) {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* callable) { static_cast<D*>(callable)->~D(); },
    };

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }
    void TakeFrom(InlineFunction& other) {
        if (!other.ops_) return;
        other.ops_->moveTo(storage_, other.storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }

    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

} // namespace zc
