/*
 * Registers the life cycle's objects with the container. The context is a scene component, so a
 * factory creates its object, injects it and hands back a pointer without ownership. The observer
 * binding resolves that same context, so a reboot notice reaches the lists the context was
 * injected with.
 */
#include "Services/LifeCycle/LifeCycleBindingsInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Instantiator.h"
#include "Services/LifeCycle/GameReloadService.h"
#include "Services/LifeCycle/LifeCycleContext.h"

namespace Drapo::ApplicationLayer::LifeCycle
{

void LifeCycleBindingsInstaller::InstallBindings()
{
    Container()
        .Bind<LifeCycleContext>()
        .FromMethod(
            [](Platform::DI::DiContainer& container)
            {
                auto& object = Platform::Engine::GameObject::Create(LifeCycleContext::ObjectName);
                auto& context = object.AddComponent<LifeCycleContext>();
                // Its Construct takes every listener bound by now, in binding order.
                Platform::Engine::Instantiator(container).InjectGameObject(object);
                // The deleter does nothing: a default one would call delete on a component that
                // belongs to the scene tree.
                return std::shared_ptr<LifeCycleContext>(&context, [](LifeCycleContext*) {});
            })
        .AsSingle()
        .NonLazy();
    // The cast shares the resolved pointer's control block, so the empty deleter applies here too.
    Container()
        .Bind<Api::LifeCycle::IRebootObserver>()
        .FromMethod([](Platform::DI::DiContainer& container)
                    { return std::static_pointer_cast<Api::LifeCycle::IRebootObserver>(container.Resolve<LifeCycleContext>()); })
        .AsSingle();
}

void GameReloadInstaller::InstallBindings()
{
    Container().Bind<Api::LifeCycle::IGameReloadService>().To<GameReloadService>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::LifeCycle
