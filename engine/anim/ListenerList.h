// Callbacks registered under ids. Safe to add, remove or clear from inside a
// callback: a call in progress keeps its function alive, removed ones are skipped,
// and ones added during a notification wait for the next.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/InlineFunction.h"

namespace zc {

using ListenerId = uint64_t;

template <class... Args> class ListenerList {
public:
    using Fn = InlineFunction<void(Args...)>;

    ListenerId Add(Fn fn) {
        listeners_.push_back({nextId_, TakeSpare()});
        *listeners_.back().fn = std::move(fn);
        return nextId_++;
    }
    void Remove(ListenerId id) {
        auto it =
            std::find_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; });
        if (it == listeners_.end()) return;
        Retire(std::move(it->fn));
        listeners_.erase(it);
    }
    void Clear() {
        for (Entry& e : listeners_)
            Retire(std::move(e.fn));
        listeners_.clear();
    }
    size_t Count() const { return listeners_.size(); }
    /// Makes room for count listeners and their boxes, so that adding (and clearing) that many allocates
    /// nothing.
    void Reserve(size_t count) {
        listeners_.reserve(count);
        spares_.reserve(count);
        while (spares_.size() < count)
            spares_.push_back(std::make_shared<Fn>());
    }

    void Notify(Args... args) const {
        if (listeners_.empty()) return;
        const ListenerId last = nextId_; // later additions wait for the next notification
        for (ListenerId id = 0;;) {
            std::shared_ptr<Fn> fn = NextAfter(id, last);
            if (!fn) return;
            (*fn)(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Fn> fn;
    };

    /// The first listener with an id above id and below last; advances id to it.
    std::shared_ptr<Fn> NextAfter(ListenerId& id, ListenerId last) const {
        for (const Entry& e : listeners_) {
            if (e.id > id && e.id < last) {
                id = e.id;
                return e.fn;
            }
        }
        return nullptr;
    }

    /// A removed listener's box: emptied now unless a notification is calling it, reused by a later Add.
    void Retire(std::shared_ptr<Fn> fn) {
        if (fn.use_count() == 1) *fn = nullptr;
        spares_.push_back(std::move(fn));
    }
    /// A spare box nobody calls any more (emptied first), or a new one.
    std::shared_ptr<Fn> TakeSpare() {
        for (auto& spare : spares_) {
            if (spare.use_count() != 1) continue;
            std::shared_ptr<Fn> free = std::move(spare);
            spare = std::move(spares_.back());
            spares_.pop_back();
            *free = nullptr;
            return free;
        }
        return std::make_shared<Fn>();
    }

    std::vector<Entry> listeners_;
    std::vector<std::shared_ptr<Fn>> spares_; // removed listeners' boxes, so adding anew allocates nothing
    ListenerId nextId_ = 1;
};

} // namespace zc
