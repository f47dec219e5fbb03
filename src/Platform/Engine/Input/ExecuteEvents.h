#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"

#include <vector>

namespace Platform::Engine
{

// Delivery of one event to the handlers of an object. A handler counts when it is a component of
// an object active in the hierarchy and, being a behaviour, is enabled. Every handler of the
// object is called, in component order, over handles taken before the first call: a handler may
// destroy or disable another, which is then skipped. A handler that throws is logged with its
// component as context and delivery goes on. Main thread only.
class ExecuteEvents
{
public:
    template <typename THandler> static bool CanHandle(const GameObject& object)
    {
        if (!object.ActiveInHierarchy())
            return false;
        for (const THandler* handler : object.GetComponents<THandler>())
        {
            if (IsLive(*handler))
                return true;
        }
        return false;
    }

    // Calls `method` of every handler of `target`; false when it has none (or is null).
    template <typename THandler, typename TArg, typename TData>
    static bool Execute(GameObject* target, TData& data, void (THandler::*method)(TArg&))
    {
        if (target == nullptr || !target->ActiveInHierarchy())
            return false;
        std::vector<Ref<THandler>> handlers;
        for (THandler* handler : target->GetComponents<THandler>())
        {
            if (IsLive(*handler))
                handlers.emplace_back(handler);
        }
        Detail::LifeCycle::Scope scope;
        for (auto& entry : handlers)
        {
            THandler* handler = entry.Get();
            if (handler == nullptr || !IsLive(*handler))
                continue;
            const auto& context = dynamic_cast<const Object&>(*handler);
            Detail::LifeCycle::CallHook(context, [handler, &data, method] { (handler->*method)(data); });
        }
        return !handlers.empty();
    }

    // The first object from `root` up its parents with a handler of THandler, or null.
    template <typename THandler> static GameObject* GetEventHandler(GameObject* root)
    {
        for (Transform* at = root != nullptr ? &root->GetTransform() : nullptr; at != nullptr;
             at = at->Parent())
        {
            if (CanHandle<THandler>(at->GetGameObject()))
                return &at->GetGameObject();
        }
        return nullptr;
    }

    // Delivers to the first object from `root` up with a handler, and returns it (empty when
    // none; gone when a handler destroyed it).
    template <typename THandler, typename TArg, typename TData>
    static Ref<GameObject> ExecuteHierarchy(GameObject* root, TData& data, void (THandler::*method)(TArg&))
    {
        Ref<GameObject> handler(GetEventHandler<THandler>(root));
        if (GameObject* target = handler.Get())
            Execute(target, data, method);
        return handler;
    }

private:
    template <typename THandler> static bool IsLive(const THandler& handler)
    {
        const auto* behaviour = dynamic_cast<const Behaviour*>(&handler);
        return behaviour == nullptr || behaviour->IsActiveAndEnabled();
    }
};

} // namespace Platform::Engine
