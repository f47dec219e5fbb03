#pragma once

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"

#include <memory>

namespace Framework::Core::Views
{

// The base of every view: an engine behaviour that receives the presenter builder when the
// container injects its object (a scene's load, or a template instantiated through the
// container). A view subclass with its own injection method declares it after this one:
// `using InjectMethod = DI::Method<&FooView::Construct, BaseView>;`.
class BaseView : public Platform::Engine::Behaviour
{
public:
    void Construct(std::shared_ptr<Builders::PresenterBuilder> presenterBuilder);
    using InjectMethod = Platform::DI::Method<&BaseView::Construct>;

protected:
    BaseView() = default;

    // Null until the view is injected.
    std::shared_ptr<Builders::PresenterBuilder> PresenterBuilder;
};

} // namespace Framework::Core::Views
