#pragma once

namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
{

// The submit checker's ring: the look's progress, whether it can be submitted, and the tutorial's
// waves around it.
class ICheckerView
{
public:
    virtual ~ICheckerView() = default;

    virtual void Progress(float percents) = 0;
    virtual void CanSubmit(bool can) = 0;
    virtual void EnableTutorialWaves() = 0;
    virtual void DisableTutorialWaves() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
