#pragma once

namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
{

// The currency bar: the player's keys, coins and diamonds.
class ICurrenciesView
{
public:
    virtual ~ICurrenciesView() = default;

    // Shows the three amounts at once, without a count.
    virtual void UpdateAll(int keys, int cash, int diamonds) = 0;
    // Count the shown amount towards `value`.
    virtual void UpdateTickets(int value) = 0;
    virtual void UpdateCash(int value) = 0;
    virtual void UpdateDiamonds(int value) = 0;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::TopBar
