#pragma once

#include "Api/DressUp/Hints/IHintService.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Hint
{

// A hint card: shows the hints it is given.
class IHintView
{
public:
    virtual ~IHintView() = default;

    virtual void ShowHint(const ApplicationLayer::DressUpServices::Hints::HintMessage& message) = 0;
};

// Hands every hint raised on the bus to its view, which keeps those of its own type.
class HintPresenter final : public ::Framework::Core::Presenters::BasePresenter<IHintView>
{
public:
    using Inject = Platform::DI::Constructor<IHintView*, std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService>>;
    HintPresenter(IHintView* view, std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> hintService)
        : BasePresenter(view), _hintService(std::move(hintService))
    {
    }

    void OnStart() override
    {
        _hintService->HintShowed()
            .Subscribe([this](const ApplicationLayer::DressUpServices::Hints::HintMessage& message) { OnShowHint(message); })
            .AddTo(*this);
    }
    void OnDestroy() override {}

private:
    void OnShowHint(const ApplicationLayer::DressUpServices::Hints::HintMessage& message) { View->ShowHint(message); }

    std::shared_ptr<ApplicationLayer::DressUpServices::Hints::IHintService> _hintService;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Hint
