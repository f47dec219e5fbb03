#pragma once

namespace Drapo::DressUp::Views::Clothes::Wearing
{

// A card that can stand in the wearing list: its item's identifier, and a redraw from the
// current look and the player's items.
class IShowOnWearingView
{
public:
    virtual ~IShowOnWearingView() = default;

    virtual int Id() const = 0;
    virtual void UpdateView() = 0;
};

} // namespace Drapo::DressUp::Views::Clothes::Wearing
