#pragma once

namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
{

// The buy button of an item card as its presenter drives it. Each call starts its work and
// returns at once (the blocker may stand a frame later).
class IBuyItemButtonView
{
public:
    virtual ~IBuyItemButtonView() = default;

    // The screen-wide blocker, then the button's spinner (the button takes no taps meanwhile).
    virtual void ShowLoader() = 0;
    // The blocker hidden, then the button back to its state and the spinner stopped.
    virtual void HideLoader() = 0;
    // The purchase dialog for the button's item: the wallet could not pay for it.
    virtual void ShowOutOfMoneyError() = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Clothes
