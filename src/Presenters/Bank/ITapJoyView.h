#pragma once

namespace Drapo::PresentationLayer::Presenters::Bank
{

// The offer-wall button of the free-gems menu. Main thread only.
class ITapJoyView
{
public:
    virtual ~ITapJoyView() = default;

    virtual void SetActive(bool active) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank
