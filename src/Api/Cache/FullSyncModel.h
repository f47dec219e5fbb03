#pragma once

#include "Drapo/Shared/Models/Users/Bidirectional/HashDateModel.h"
#include "Drapo/Shared/Models/Users/Bidirectional/SynchronizationDataModel.h"

namespace Drapo::ApplicationLayer::Cache
{

// What the device holds of the dated catalogue sets, for the start-up request: the save time of
// each (none for a set not loaded from the device), without hashes.
struct FullSyncModel final
{
    using HashDate = Shared::Models::Users::Bidirectional::HashDateModel;
    using SynchronizationData = Shared::Models::Users::Bidirectional::SynchronizationDataModel;

    HashDate ClothesSyncModel{std::nullopt, std::nullopt};
    SynchronizationData SynchronizationDataModel;
};

} // namespace Drapo::ApplicationLayer::Cache
