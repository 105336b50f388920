// Callbacks registered under ids. Safe to add, remove or clear from inside a
// callback: a call in progress keeps its function alive, removed ones are skipped,
// and ones added during a notification wait for the next.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zc {

using ListenerId = uint64_t;

template <class... Args> class ListenerList {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId Add(Fn fn) {
        listeners_.push_back({nextId_, std::make_shared<Fn>(std::move(fn))});
        return nextId_++;
    }
    void Remove(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void Clear() { listeners_.clear(); }
    size_t Count() const { return listeners_.size(); }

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

    std::vector<Entry> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace zc
