// The application-architecture container: models, systems and utilities
// registered by type, commands created fresh and executed at once.
//
// Models are initialised before systems, each kind in registration order; a
// member registered after initialisation is initialised at once. A concrete
// container derives from Architecture<Self> and registers its members in Init().
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Assert.h"

namespace zc {

namespace detail {

/// A dense number per member type, handed out on its first use: the containers index their
/// members by it, so a lookup is an array read rather than a hash of the type's name.
inline size_t NextMemberSlot() {
    static size_t next = 0;
    return next++;
}
template <class T> size_t MemberSlot() {
    static const size_t slot = NextMemberSlot();
    return slot;
}

} // namespace detail

class IArchitecture;

/// Shared base of models, systems, utilities and commands: the way back to the container.
class ICanGetArchitecture {
public:
    virtual ~ICanGetArchitecture() = default;
    IArchitecture* GetArchitecture() const { return architecture_; }
    void SetArchitecture(IArchitecture* architecture) { architecture_ = architecture; }

    template <class T> T& GetModel() const;
    template <class T> T& GetSystem() const;
    template <class T> T& GetUtility() const;
    template <class T> void SendCommand() const;

private:
    IArchitecture* architecture_ = nullptr;
};

/// Models and systems: an initialisation hook run once by the container.
class IInitializable : public ICanGetArchitecture {
public:
    bool IsInitialized() const { return initialized_; }
    void Initialize() {
        OnInit();
        initialized_ = true;
    }

protected:
    virtual void OnInit() = 0;

private:
    bool initialized_ = false;
};

class IModel : public IInitializable {};
class ISystem : public IInitializable {};
class IUtility : public ICanGetArchitecture {};

class ICommand : public ICanGetArchitecture {
public:
    virtual void OnExecute() = 0;
};

class IArchitecture {
public:
    virtual ~IArchitecture() = default;

    template <class T> void RegisterModel(std::unique_ptr<T> model) {
        RegisterMember(std::move(model), models_);
    }
    template <class T> void RegisterSystem(std::unique_ptr<T> system) {
        RegisterMember(std::move(system), systems_);
    }
    template <class T> void RegisterUtility(std::unique_ptr<T> utility) {
        utility->SetArchitecture(this);
        SlotFor<T>() = std::move(utility);
    }

    template <class T> T& GetModel() { return Get<T>(); }
    template <class T> T& GetSystem() { return Get<T>(); }
    template <class T> T& GetUtility() { return Get<T>(); }
    template <class T> bool Has() const {
        size_t slot = detail::MemberSlot<T>();
        return slot < members_.size() && members_[slot] != nullptr;
    }

    /// Creates a fresh command, runs it and returns when it has finished.
    template <class T> void SendCommand() {
        T command;
        command.SetArchitecture(this);
        command.OnExecute();
    }

    bool IsInitialized() const { return initialized_; }

protected:
    /// Initialises models, then systems, each in registration order.
    void InitializeMembers() {
        // Index loops: an OnInit may register further members.
        for (size_t i = 0; i < models_.size(); ++i) {
            if (!models_[i]->IsInitialized()) models_[i]->Initialize();
        }
        for (size_t i = 0; i < systems_.size(); ++i) {
            if (!systems_[i]->IsInitialized()) systems_[i]->Initialize();
        }
        initialized_ = true;
    }

private:
    template <class T> T& Get() {
        ZC_ASSERT(Has<T>(), "type not registered in the architecture: register it in Init()");
        return static_cast<T&>(*members_[detail::MemberSlot<T>()]);
    }

    /// The member's place, made on first use.
    template <class T> std::unique_ptr<ICanGetArchitecture>& SlotFor() {
        size_t slot = detail::MemberSlot<T>();
        if (slot >= members_.size()) members_.resize(slot + 1);
        return members_[slot];
    }

    template <class T> void RegisterMember(std::unique_ptr<T> member, std::vector<IInitializable*>& order) {
        member->SetArchitecture(this);
        T* raw = member.get();
        std::unique_ptr<ICanGetArchitecture>& place = SlotFor<T>();
        if (place) std::erase(order, dynamic_cast<IInitializable*>(place.get()));
        place = std::move(member);
        order.push_back(raw);
        if (initialized_) raw->Initialize();
    }

    // By detail::MemberSlot; null where this container holds no member of that type.
    std::vector<std::unique_ptr<ICanGetArchitecture>> members_;
    std::vector<IInitializable*> models_;
    std::vector<IInitializable*> systems_;
    bool initialized_ = false;
};

/// A concrete container, created lazily on the first Interface() call.
template <class Self> class Architecture : public IArchitecture {
public:
    static Self& Interface() {
        std::unique_ptr<Self>& instance = Instance();
        if (!instance) {
            instance = std::make_unique<Self>();
            Architecture& self = *instance; // Init is protected in the concrete container
            self.Init();
            self.InitializeMembers();
        }
        return *instance;
    }
    static bool Exists() { return Instance() != nullptr; }
    /// Tests and tools only: the game's container lives until the process ends.
    static void ResetForTests() { Instance().reset(); }

protected:
    virtual void Init() = 0;

private:
    static std::unique_ptr<Self>& Instance() {
        static std::unique_ptr<Self> instance;
        return instance;
    }
};

template <class T> T& ICanGetArchitecture::GetModel() const {
    return architecture_->GetModel<T>();
}
template <class T> T& ICanGetArchitecture::GetSystem() const {
    return architecture_->GetSystem<T>();
}
template <class T> T& ICanGetArchitecture::GetUtility() const {
    return architecture_->GetUtility<T>();
}
template <class T> void ICanGetArchitecture::SendCommand() const {
    architecture_->SendCommand<T>();
}

} // namespace zc
