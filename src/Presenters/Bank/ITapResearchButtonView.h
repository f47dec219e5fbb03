#pragma once

#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

#include <string>

namespace Drapo::PresentationLayer::Presenters::Bank
{

// The survey button of the free-gems menu. Main thread only.
class ITapResearchButtonView
{
public:
    virtual ~ITapResearchButtonView() = default;

    virtual Platform::Rx::Observable<Platform::Unit> OnButtonClick() const = 0;
    virtual void SetActive(bool active) = 0;
    virtual std::string GetAnalyticsPlacementName() const = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank
