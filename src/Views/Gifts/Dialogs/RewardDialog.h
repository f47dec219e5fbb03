#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/Rewards/GiftDialogModel.h"
#include "Api/Rewards/IRewardDialog.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/Injection.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The balance-gain dialog over the gift dialog: one currency gift per balance update that rose,
// in the updates' order (losses and unchanged balances show nothing); a single gain above 100
// becomes two piles, half and the rest. Header and body are the texts of their keys. A failure to
// get or show the dialog ends `Show` with it. Holds nothing between calls. Main thread only.
class RewardDialog final : public Api::Rewards::IRewardDialog
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IRewardDialog>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Dialogs::DialoguesSystem>,
                                             std::shared_ptr<Api::Localization::ILocalization>>;

    RewardDialog(std::shared_ptr<Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                 std::shared_ptr<Api::Localization::ILocalization> localization);

    Platform::Task<> Show(Shared::Models::Events::BalanceUpdateList balanceUpdates, std::string headerKey,
                          std::string bodyKey) override;

    // The gifts of the updates: the gains, in order, a lone gain above 100 in two piles.
    static std::vector<Api::Rewards::GiftViewModel>
    GiftsOf(const Shared::Models::Events::BalanceUpdateList& balanceUpdates);
    // Splits a lone currency gift of more than 100 into two piles (the first half of it, then the
    // rest); anything else stays as it is.
    static void PrepareReward(std::vector<Api::Rewards::GiftViewModel>& gifts);

private:
    std::shared_ptr<Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
