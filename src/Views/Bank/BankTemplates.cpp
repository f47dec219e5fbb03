#include "Views/Bank/BankTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Bank/RewardCard/RewardCardTemplates.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::Bank
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

TypedTemplate<SmallCurrencyItemView> BankTemplates::SmallCurrencyItem()
{
    return TypedTemplate<SmallCurrencyItemView>(Template::WithTransform<RectTransform>(
        "SmallCurrencyItemView",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetAnchorMin({0.5f, 0.5f});
            rect.SetAnchorMax({0.5f, 0.5f});
            rect.SetPivot({0.5f, 0.5f});
            rect.SetSizeDelta(SmallCurrencyItemSize);
            auto& card = RewardCard::RewardCardTemplates::Build(rect, SmallCurrencyItemSize, false);
            auto& item = root.AddComponent<SmallCurrencyItemView>();
            item.rewardCard = Ref<RewardCard::BaseRewardCard>(card);
        }));
}

} // namespace Drapo::PresentationLayer::Views::Bank
