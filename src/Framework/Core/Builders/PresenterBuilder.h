#pragma once

#include "Platform/DI/DiContainer.h"

#include <memory>

namespace Framework::Core::Builders
{

// Makes presenters for views through the container. One is bound for the whole run by the core
// installer, so presenters are made from the root container.
class PresenterBuilder
{
public:
    using Inject = Platform::DI::Constructor<Platform::DI::DiContainer&>;
    explicit PresenterBuilder(Platform::DI::DiContainer& container) : _container(&container) {}

    // A new presenter on every call: the view is given to the presenter's constructor parameter of
    // type `TView*` ahead of the container's bindings, every other parameter comes from the
    // bindings, then the presenter's injection steps run. It is returned unstarted: the caller
    // calls `OnStart`. The container's errors (a missing binding) reach the caller.
    template <typename TPresenter, typename TView> std::shared_ptr<TPresenter> Build(TView* view)
    {
        return _container->Instantiate<TPresenter>(view);
    }

private:
    Platform::DI::DiContainer* _container;
};

} // namespace Framework::Core::Builders
