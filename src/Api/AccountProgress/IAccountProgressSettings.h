#pragma once

#include "Api/AccountProgress/AccountProgressRemoteConfig.h"

namespace Drapo::ApplicationLayer::AccountProgress
{

// The progress-saving settings of the run, filled from the remote key "AccountProgress" (its
// consumer contract is IRemoteConfig<AccountProgressRemoteConfig>). Main thread only.
class IAccountProgressSettings
{
public:
    virtual ~IAccountProgressSettings() = default;

    // The current, repaired configuration; a default one before any remote value.
    virtual const AccountProgressRemoteConfig& Configuration() const = 0;
    virtual void DumpToLogIfTesting() = 0;
};

} // namespace Drapo::ApplicationLayer::AccountProgress
