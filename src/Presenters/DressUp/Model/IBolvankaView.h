#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::PresentationLayer::Presenters::DressUp
{

// The dressed model as its presenter drives it.
class IBolvankaView
{
public:
    virtual ~IBolvankaView() = default;

    // Starts drawing the look and returns at once.
    virtual void UpdateLook(DressUpServices::IDressUpService::LookPtr currentLook) = 0;
    // Once per `UpdateLook` that ends with a result: true when the look was drawn, false when it
    // was given up (superseded or a picture failed); nothing for a look the model cannot draw.
    virtual Platform::Rx::Observable<bool> OnLookLoadFinish() const = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp
