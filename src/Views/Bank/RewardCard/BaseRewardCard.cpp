#include "Views/Bank/RewardCard/BaseRewardCard.h"

#include "Platform/Text/Formatter.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

using namespace Platform::Engine;
using Shared::Models::Balance::Currency;
using Shared::Models::Rewards::Responses::RewardModel;

Color BaseRewardCard::KindColor(const RewardModel& model)
{
    if (model.Currency)
    {
        switch (*model.Currency)
        {
        case Currency::Coin:
            return {1.0f, 0.78f, 0.2f, 1.0f};
        case Currency::Diamond:
            return {0.35f, 0.78f, 1.0f, 1.0f};
        case Currency::Key:
            return {0.66f, 0.48f, 0.95f, 1.0f};
        default:
            return {0.6f, 0.6f, 0.6f, 1.0f};
        }
    }
    if (model.MakeupId)
        return {0.9f, 0.3f, 0.42f, 1.0f};
    if (model.HairId)
        return {0.55f, 0.35f, 0.2f, 1.0f};
    if (model.TattooId)
        return {0.3f, 0.35f, 0.62f, 1.0f};
    if (model.StickerId)
        return {0.4f, 0.8f, 0.5f, 1.0f};
    return {0.96f, 0.55f, 0.72f, 1.0f}; // clothes
}

void BaseRewardCard::Show(const RewardModel& model)
{
    _rewardModel = model;
    if (auto* picture = image.Get())
        picture->SetColor(KindColor(model));
    if (auto* amount = currencyAmount.Get())
    {
        if (model.Currency && model.CurrencyAmount)
            amount->SetText(Platform::Text::Format("{0:N0}", *model.CurrencyAmount));
        else if (model.StickerId && model.StickerAmount)
            amount->SetText(Platform::Text::Format("x{0}", *model.StickerAmount));
        else
            amount->SetText({});
    }
}

BaseRewardCard& BaseRewardCard::Build(Transform& parent, Vector2 size)
{
    using namespace Common::TemplateParts;
    RectTransform& root = Place(Child("RewardCard", parent), {0.5f, 0.5f}, size, {0.0f, 0.0f});
    Fill(root, {1.0f, 1.0f, 1.0f, 0.95f});
    RectTransform& picture = Stretch(Child("Image", root));
    picture.SetOffsetMin({size.x * 0.1f, size.y * 0.25f});
    picture.SetOffsetMax({-size.x * 0.1f, -size.y * 0.08f});
    Image& pictureImage = Fill(picture, Color::White());
    RectTransform& amount = Stretch(Child("Amount", root));
    amount.SetAnchorMax({1.0f, 0.25f});
    Label& amountLabel = Text(amount, size.y * 0.16f, {0.3f, 0.12f, 0.25f, 1.0f});

    auto& card = root.GetGameObject().AddComponent<BaseRewardCard>();
    card.image = Ref<Image>(pictureImage);
    card.currencyAmount = Ref<Label>(amountLabel);
    return card;
}

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
