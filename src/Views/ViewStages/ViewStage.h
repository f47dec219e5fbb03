#pragma once

#include <cstdint>

namespace Drapo::PresentationLayer::Views::ViewStages
{

enum class ViewStage : std::int32_t
{
    Show = 0,
    Hide = 1,
    Collect = 2,
    Load = 3,
};

// Told before and after each stage a ViewStageAnimations plays.
class IViewStageListener
{
public:
    virtual ~IViewStageListener() = default;
    virtual void Before(ViewStage viewStage) = 0;
    virtual void After(ViewStage viewStage) = 0;
};

} // namespace Drapo::PresentationLayer::Views::ViewStages
