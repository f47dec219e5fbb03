#pragma once

#include "Api/Bank/IBankImageService.h"
#include "Api/Cache/ICacheService.h"
#include "Api/Localization/ILocalization.h"
#include "Drapo/Shared/Models/Rewards/Responses/RewardModel.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Views/Bank/RewardCard/RewardDescriptionView.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Loading/Loader.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

// The picture of one reward: a currency amount (the currency's icon and the amount), or a
// catalogue item (clothes, a hair group, a make-up, a sticker with its count, a tattoo) with its
// picture loaded from its address and, in the description block, its names, price and count. The
// first kind the reward holds is shown, in that order (a currency needs its amount, a sticker its
// count). The card is tinted with the currency's colour (the colour of no currency for items and
// partner credits), and the spinner turns until the picture is in place: an item the catalogue
// does not know keeps it turning, with the description hidden. Catalogue names are escaped.
//
// Pooled and reused: each `Show` replaces the reward, cancelling the previous picture's load. A
// card that holds a reward and is enabled again shows it again from the start, then raises
// `OnRewardEnabled`; a disabled card cancels its load. Every template part may be left unset but
// `image`. Main thread only.
class BaseRewardCard : public Platform::Engine::Behaviour,
                       public ApplicationLayer::ViewPool::IView<Shared::Models::Rewards::Responses::RewardModel>,
                       public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<RewardDescriptionView> description;
    Platform::Engine::Ref<Platform::Engine::Image> image;
    Platform::Engine::Ref<Loading::Loader> loader;
    std::vector<Platform::Engine::Ref<Platform::Engine::Graphic>> coloredGraphics;
    // The amount of a currency ("{0:N0}"), until the price view with the currency's picture
    // takes its place.
    Platform::Engine::Ref<Platform::Engine::Label> currencyAmount;
    Platform::Engine::Ref<Platform::Engine::RectTransform> rewardTransform;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> imageTween;

    Platform::Engine::UIEvent<BaseRewardCard&> OnRewardEnabled;

    void Construct(std::shared_ptr<IBankImageService> bankImageService,
                   std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&BaseRewardCard::Construct>;

    void Show(const Shared::Models::Rewards::Responses::RewardModel& model) override;
    // Sets the card's size; the description block shows exactly when it has content.
    virtual void SetSize(Platform::Engine::Vector2 cardSize);
    // For a currency reward, the pack picture of `amountId` (an exchange pack's amount) in place
    // of the plain icon; nothing for any other reward.
    void SetCurrencyAmountId(int amountId);
    void DisableDescription();
    // Cancels the picture's load.
    void ClearResources();

    const std::optional<Shared::Models::Rewards::Responses::RewardModel>& Reward() const { return _rewardModel; }
    const ApplicationLayer::ImageLoader& PictureLoader() const { return *_imageLoader; }

protected:
    // The description of a currency reward: the base card's stays empty, so it is hidden.
    virtual void DisplayCurrencyDescription(Shared::Models::Balance::Currency currency, int amount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::shared_ptr<Api::Localization::ILocalization> Localization;

private:
    void ShowModel(const Shared::Models::Rewards::Responses::RewardModel& model);
    // Each answers whether it built the description (false: the catalogue does not know the id).
    bool ShowCurrency(Shared::Models::Balance::Currency currency, int amount);
    bool ShowClothes(int id);
    bool ShowHairGroup(int id);
    bool ShowMakeUp(int id);
    bool ShowSticker(int id, int count);
    bool ShowTattoo(int id);
    void LoadPicture(std::string url, int version);
    void PictureInPlace();
    RewardDescriptionView* Description() const { return _useDescription ? description.Get() : nullptr; }

    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    std::shared_ptr<IBankImageService> _bankImageService;
    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cacheService;
    std::optional<Shared::Models::Rewards::Responses::RewardModel> _rewardModel;
    bool _useDescription = false;
};

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
