#pragma once

#include "Platform/DI/Installer.h"

namespace Drapo::DressUpServices
{

// The services of the dress-up screen, each a single instance for the whole run, in this order
// (which is the order of the focus and initialization listeners among them): the dress code, the
// hints, the look being edited (also a focus listener, one object), the item lists, glam points,
// bonuses, the model's picture, filters, checkout and the exchange rates, which are made while
// the container is built so that the start-up reply reaches them. Ownership, the item-update bus
// and the saved looks come with the player's services.
class DressUpServicesInstaller final : public Platform::DI::Installer
{
protected:
    void InstallBindings() override;
};

} // namespace Drapo::DressUpServices
