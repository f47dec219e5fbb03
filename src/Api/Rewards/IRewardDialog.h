#pragma once

#include "Drapo/Shared/Models/Events/BalanceUpdateList.h"
#include "Platform/Tasks/Task.h"

#include <string>

namespace Drapo::Api::Rewards
{

// The balance-gain dialog: the gift dialog with one currency gift per balance that rose (a
// single gain above 100 split into two piles), under the texts of two localization keys. The
// caller applies the balance changes itself afterwards. Main thread only.
class IRewardDialog
{
public:
    virtual ~IRewardDialog() = default;

    // Completes when the dialog it opened has closed; fails when the dialog cannot be shown.
    virtual Platform::Task<> Show(Shared::Models::Events::BalanceUpdateList balanceUpdates, std::string headerKey,
                                  std::string bodyKey) = 0;
};

} // namespace Drapo::Api::Rewards
