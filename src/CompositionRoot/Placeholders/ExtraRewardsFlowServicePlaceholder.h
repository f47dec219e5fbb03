/*
 * Receives focus changes for the extra-rewards flow and only reports them. It is also registered
 * as disposable, so its owner can dispose of it like any other service.
 */
#pragma once

#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Api/Rewards/IExtraRewardsFlowService.h"
#include "Platform/Core/IDisposable.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the extra-rewards flow until it is built: focus changes start nothing.
class ExtraRewardsFlowServicePlaceholder final : public Placeholder,
    public Api::Rewards::IExtraRewardsFlowService,
    public Platform::IDisposable
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IExtraRewardsFlowService, Platform::IDisposable>;

    explicit ExtraRewardsFlowServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IExtraRewardsFlowService", std::move(loggerProvider))
    {
    }

    void OnFocusChanged(bool) override { Called("OnFocusChanged"); }
    // Empty because the class holds no subscription or other resource of its own; repeated calls
    // change nothing.
    void Dispose() override {}
};

} // namespace Drapo::CompositionRoot::Placeholders
