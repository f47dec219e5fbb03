#pragma once

#include <string>

namespace Drapo::PresentationLayer::Presenters::Bank
{

// The web-offer marketplace's button of the free-gems menu. Main thread only.
class IGCOWMarketplaceButtonView
{
public:
    virtual ~IGCOWMarketplaceButtonView() = default;

    // The analytics place of this button.
    virtual std::string Place() const = 0;
    virtual void SetActive(bool active) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::Bank
