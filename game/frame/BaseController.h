// The base of every scene component of the game that uses game state: the way
// from a component to the application context's models, systems, utilities and
// commands, and to listeners tied to the component's scene object.
#pragma once

#include "engine/core/Observable.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Context.h"

namespace zc {

class BaseController : public Component {
public:
    template <class T> T& GetModel() const { return Context::Interface().GetModel<T>(); }
    template <class T> T& GetSystem() const { return Context::Interface().GetSystem<T>(); }
    template <class T> T& GetUtility() const { return Context::Interface().GetUtility<T>(); }
    template <class T> void SendCommand() const { Context::Interface().SendCommand<T>(); }

    /// Registers a listener that ends when this component's object is destroyed.
    template <class T, class Fn> Unregister Listen(Observable<T>& value, Fn&& fn) {
        return UnRegisterWhenGameObjectDestroyed(value.Register(std::forward<Fn>(fn)), GetGameObject());
    }
    /// The same, calling the listener at once with the current value first.
    template <class T, class Fn> Unregister ListenWithInitValue(Observable<T>& value, Fn&& fn) {
        return UnRegisterWhenGameObjectDestroyed(value.RegisterWithInitValue(std::forward<Fn>(fn)),
                                                 GetGameObject());
    }
};

} // namespace zc
