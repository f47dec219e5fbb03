#pragma once

#include "Services/Boot/BootStep.h"

namespace Drapo::ApplicationLayer::Boot
{

// Builds the four boot lists with their steps bound to the services they call. `Bootstrap` asks
// for each list once, on its first run, and keeps it for every later boot of the process.
class IBootSequences
{
public:
    virtual ~IBootSequences() = default;

    virtual BootSequence BuildProgressLoaderBootSequence() = 0;
    virtual BootSequence BuildTutorialInitializationSequence() = 0;
    virtual BootSequence BuildDefaultInitializationSequence() = 0;
    virtual BootSequence BuildBackgroundBootSequence() = 0;
};

} // namespace Drapo::ApplicationLayer::Boot
