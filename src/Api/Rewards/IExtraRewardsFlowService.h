#pragma once

namespace Drapo::Api::Rewards
{

// The extra rewards' flow: on a focus loss it saves its data. Main thread only.
class IExtraRewardsFlowService
{
public:
    virtual ~IExtraRewardsFlowService() = default;

    virtual void OnFocusChanged(bool hasFocus) = 0;
};

} // namespace Drapo::Api::Rewards
