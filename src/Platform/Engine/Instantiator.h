#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Template.h"

#include <utility>

namespace Platform::Engine
{

// Makes instances of templates through a container: the tree is built aside, every component of
// it is injected from the container by its concrete type (its injection steps, base class first)
// and only then is the instance placed, so each component's hooks (Awake first) run after its
// injection. A cheap value over a container that must outlive it.
class Instantiator
{
public:
    explicit Instantiator(DI::DiContainer& container) : _container(&container) {}

    DI::DiContainer& Container() const { return *_container; }

    // The instance under `parent` (local placement kept) or at the root of the scene that takes
    // new objects. An injection failure leaves nothing behind and reaches the caller.
    GameObject& InstantiateTemplate(const Template& original, Transform* parent = nullptr) const;

    // The same, returning the root's T. The extra arguments go to T's injection (matched by type,
    // ahead of the bindings, as `DiContainer::Inject` matches them) as seen from T, which is then
    // the class whose steps run; the other components are injected without them.
    template <typename T, typename... TExtras>
    T& InstantiateTemplateForComponent(const TypedTemplate<T>& original, Transform* parent,
                                       TExtras&&... extras) const;

    // Injects every component of the tree that was not injected yet, in hierarchy order (the
    // object's components, then its children's). Throws the container's errors.
    void InjectGameObject(GameObject& root) const;

private:
    DI::DiContainer* _container;
};

template <typename T, typename... TExtras>
T& Instantiator::InstantiateTemplateForComponent(const TypedTemplate<T>& original, Transform* parent,
                                                 TExtras&&... extras) const
{
    GameObject& root = Detail::TemplateAccess::BuildAside(original.GetTemplate());
    T* component = nullptr;
    try
    {
        component = &TypedTemplate<T>::ComponentOf(root);
        if constexpr (sizeof...(TExtras) > 0)
        {
            _container->Inject(*component, std::forward<TExtras>(extras)...);
            Detail::ComponentAccess::MarkInjected(*component);
        }
        InjectGameObject(root);
    }
    catch (...)
    {
        Detail::TemplateAccess::Discard(root);
        throw;
    }
    Detail::TemplateAccess::Place(root, parent);
    return *component;
}

} // namespace Platform::Engine
