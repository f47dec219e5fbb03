#pragma once

#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/Engine/Ref.h"
#include "Views/Bank/CurrencyItem.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"

namespace Drapo::PresentationLayer::Views::Bank
{

// A currency amount on a small reward card, for the reward screens' currency rewards; kept in
// the "default" view pool ("smallCurrencyItem"). The amount is shown truncated toward zero to a
// whole number (12.9 shows 12); an amount beyond the whole numbers' range shows the nearest end
// of it, and one that is not a number shows 0.
class SmallCurrencyItemView : public Framework::Core::Views::BaseView,
                              public ApplicationLayer::ViewPool::IView<CurrencyItem>,
                              public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<RewardCard::BaseRewardCard> rewardCard;

    void Show(const CurrencyItem& model) override;

    // `amount` truncated toward zero into the range of a 32-bit whole number (0 when not a number).
    static int WholeAmount(double amount);
};

} // namespace Drapo::PresentationLayer::Views::Bank
