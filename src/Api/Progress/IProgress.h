#pragma once

namespace Drapo::ApplicationLayer
{

// A progress indicator a flow shows while it waits.
class IProgress
{
public:
    virtual ~IProgress() = default;
    virtual void ShowProgress(float rotatingSpeed) = 0;
    virtual void HideProgress() = 0;
};

} // namespace Drapo::ApplicationLayer
