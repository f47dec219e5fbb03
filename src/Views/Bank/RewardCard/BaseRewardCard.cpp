/*
 * Puts one reward on a reusable card: its picture, tint, amount and description. Show and OnEnable
 * both go through ShowModel, which stores the reward, clears what the previous one left and takes
 * a single branch by kind. Item branches look the id up in the cache service, fill the description
 * through its chained setters and pass an address to LoadPicture; the currency branch sets its
 * icon directly. A finished load and the currency branch both end in PictureInPlace, which hides
 * the spinner and runs the tween. Until Construct has supplied the services, tint and icon are
 * skipped and every item counts as unknown.
 */
#include "Views/Bank/RewardCard/BaseRewardCard.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Text/Formatter.h"
#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

using namespace Platform::Engine;
using ApplicationLayer::API::UrlPathUtils;
using Shared::Models::Balance::Currency;
using Shared::Models::Dressup::Bidirectional::DressupImageType;
using Shared::Models::Rewards::Responses::RewardModel;

namespace
{

std::string Escaped(const std::string& text)
{
    return RichText::Escape(text);
}

} // namespace

void BaseRewardCard::Construct(std::shared_ptr<IBankImageService> bankImageService,
                               std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                               std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _bankImageService = std::move(bankImageService);
    _cacheService = std::move(cacheService);
    Localization = std::move(localization);
}

void BaseRewardCard::Awake()
{
    // Decided once: Description() answers null until this has run, and a block assigned later is
    // not picked up.
    _useDescription = static_cast<bool>(description);
    // The loader gets its target once here; later loads change only address, version and callback.
    if (auto* picture = image.Get())
        _imageLoader->Into(*picture);
}

void BaseRewardCard::OnEnable()
{
    // Enabled before any Show: there is nothing to draw, and OnRewardEnabled is not raised.
    if (!_rewardModel)
        return;
    // A copy, because ShowModel assigns its argument to _rewardModel and would otherwise receive a
    // reference into the field it is writing.
    const RewardModel model = *_rewardModel;
    ShowModel(model);
    OnRewardEnabled.Invoke(*this);
}

void BaseRewardCard::OnDisable()
{
    // Only the load is dropped. _rewardModel stays, which is what lets OnEnable draw the reward
    // again.
    ClearResources();
}

void BaseRewardCard::OnDestroy()
{
    ClearResources();
}

void BaseRewardCard::ClearResources()
{
    _imageLoader->Dispose();
}

void BaseRewardCard::Show(const RewardModel& model)
{
    ShowModel(model);
}

void BaseRewardCard::ShowModel(const RewardModel& model)
{
    _rewardModel = model;
    // Has to come before the branches: ShowCurrency hides the spinner again within this same call,
    // and starting it afterwards would leave it turning over a finished picture.
    if (auto* spinner = loader.Get())
        spinner->ShowProgress(1.0f);
    if (_bankImageService)
    {
        const Color tint = _bankImageService->GetCurrencyReferenceColor(model.Currency);
        for (auto& graphic : coloredGraphics)
            if (auto* tinted = graphic.Get())
                tinted->SetColor(tint);
    }
    if (auto* amount = currencyAmount.Get())
        amount->GetGameObject().SetActive(false);
    // Branches set only the parts they use. Without this, a sticker shown after clothes would keep
    // the brand as its title, since ShowSticker sets none.
    if (auto* block = Description())
        block->Reset();
    // A reused card shows nothing of its previous reward.
    if (auto* picture = image.Get())
        picture->SetSprite(std::nullopt);

    bool built = false;
    // Tests whether the values are present, not how large they are: an amount of 0 still shows as
    // currency. Once a branch is taken the later ones are not tried, so an unknown clothes id does
    // not fall through to a hair id.
    if (model.Currency && model.CurrencyAmount)
        built = ShowCurrency(*model.Currency, *model.CurrencyAmount);
    else if (model.ClothesId)
        built = ShowClothes(*model.ClothesId);
    else if (model.HairId)
        built = ShowHairGroup(*model.HairId);
    else if (model.MakeupId)
        built = ShowMakeUp(*model.MakeupId);
    else if (model.StickerId && model.StickerAmount)
        built = ShowSticker(*model.StickerId, *model.StickerAmount);
    else if (model.TattooId)
        built = ShowTattoo(*model.TattooId);
    // A reward of no kind, or an item the catalogue does not know: an empty block, so hidden.
    if (auto* block = Description(); block != nullptr && !built)
        block->Build();

    // Passing the present size back leaves it unchanged; the call is for the description's
    // visibility, and goes through the virtual SetSize so that an override takes part. It must
    // follow Build, which settles IsEmpty.
    if (auto* rect = rewardTransform.Get())
        SetSize(rect->SizeDelta());
    else if (auto* block = Description())
        block->GetGameObject().SetActive(!block->IsEmpty());
}

bool BaseRewardCard::ShowCurrency(Currency currency, int amount)
{
    if (auto* label = currencyAmount.Get())
    {
        label->GetGameObject().SetActive(true);
        label->SetText(Platform::Text::Format("{0:N0}", amount));
    }
    DisplayCurrencyDescription(currency, amount);
    // A load still running for a previous item would otherwise finish later and replace the
    // currency icon.
    _imageLoader->Dispose();
    if (auto* picture = image.Get())
        picture->SetSprite(_bankImageService ? _bankImageService->GetCurrencyReferenceIcon(currency) : std::nullopt);
    PictureInPlace();
    return true;
}

void BaseRewardCard::DisplayCurrencyDescription(Currency, int)
{
    // Nothing was set since the Reset in ShowModel, so this Build makes the block empty. An
    // override that fills the block has to call Build itself, because ShowModel does so only when
    // no branch succeeded.
    if (auto* block = Description())
        block->Build();
}

bool BaseRewardCard::ShowClothes(int id)
{
    auto item = _cacheService ? _cacheService->GetClothesById(id) : nullptr;
    if (!item)
        return false;
    if (auto* block = Description())
    {
        // The cache service is known to exist here, as the item came from it. An unknown brand
        // gives an empty title, which still counts as set and keeps its line.
        auto brand = _cacheService->GetBrandById(item->BrandId);
        block->SetTitle(brand ? Escaped(brand->Name) : std::string())
            .SetSubtitle(Escaped(item->Name))
            .SetPrice(item->Currency, item->Price)
            .Build();
    }
    LoadPicture(UrlPathUtils::ClothesImageUrl(id, DressupImageType::Icon), item->Version);
    return true;
}

bool BaseRewardCard::ShowHairGroup(int id)
{
    auto group = _cacheService ? _cacheService->GetHairGroupModelById(id) : nullptr;
    if (!group)
        return false;
    const Shared::Models::Dressup::Bidirectional::HairModel* shown = nullptr;
    // A group has no picture of its own: the first hair in the group's default colour stands for
    // it.
    for (const auto& hair : group->HairModels)
        if (hair.ColorId == group->DefaultColorId)
        {
            shown = &hair;
            break;
        }
    if (auto* block = Description())
        block->SetTitle(Escaped(group->Name)).Build();
    if (shown != nullptr)
        LoadPicture(UrlPathUtils::HairImageUrl(shown->Id, DressupImageType::Icon), shown->Version);
    return true;
}

bool BaseRewardCard::ShowMakeUp(int id)
{
    auto makeUp = _cacheService ? _cacheService->GetMakeUpById(id) : nullptr;
    if (!makeUp)
        return false;
    if (auto* block = Description())
        block->SetTitle(Escaped(makeUp->Name)).SetPrice(makeUp->Currency, makeUp->Price).Build();
    LoadPicture(UrlPathUtils::MakeUpImageUrl(id, DressupImageType::Icon), makeUp->Version);
    return true;
}

bool BaseRewardCard::ShowSticker(int id, int count)
{
    auto sticker = _cacheService ? _cacheService->GetStickerById(id) : nullptr;
    if (!sticker)
        return false;
    // The name goes to the subtitle and the title stays unset, so its line is hidden. A count of 0
    // shows no badge.
    if (auto* block = Description())
        block->SetSubtitle(Escaped(sticker->Name))
            .SetPrice(sticker->Currency, sticker->Price)
            .SetItemCount(count)
            .Build();
    LoadPicture(UrlPathUtils::FormatStickerIconUrl(id), sticker->Version);
    return true;
}

bool BaseRewardCard::ShowTattoo(int id)
{
    auto tattoo = _cacheService ? _cacheService->GetTattooModelById(id) : nullptr;
    if (!tattoo)
        return false;
    if (auto* block = Description())
        block->SetSubtitle(Escaped(tattoo->Name)).SetPrice(tattoo->Currency, tattoo->Price).Build();
    LoadPicture(UrlPathUtils::FormatTattooIconUrl(id), tattoo->Version);
    return true;
}

void BaseRewardCard::LoadPicture(std::string url, int version)
{
    if (auto* tween = imageTween.Get())
        tween->ResetAll();
    // No address before the start-up reply's formats (the address builder has warned): nothing to
    // load, the spinner turns.
    if (url.empty())
    {
        // Drops the previous reward's load, which could otherwise still deliver its picture to
        // this card.
        _imageLoader->Dispose();
        return;
    }
    // The callback is dropped by the loader's next start or disposal, both of which the card
    // owns, so the card is alive whenever it runs.
    _imageLoader->WithUrl(std::move(url))
        .WithVersion(version)
        .WithDownloadedAction([this](const Sprite&) { PictureInPlace(); })
        .StartLoading();
}

void BaseRewardCard::PictureInPlace()
{
    // Reached from the loader's callback or, for currencies, directly within ShowModel.
    if (auto* spinner = loader.Get())
        spinner->HideProgress();
    if (auto* tween = imageTween.Get())
    {
        tween->ResetAll();
        tween->RunAllForce();
    }
}

void BaseRewardCard::SetCurrencyAmountId(int amountId)
{
    // Works from the stored reward, so Show must come first. A later Show or a re-enable puts the
    // plain icon back and this has to be called again; OnRewardEnabled is raised after that
    // redraw.
    if (!_rewardModel || !_rewardModel->Currency || !_rewardModel->CurrencyAmount || !_bankImageService)
        return;
    if (auto* picture = image.Get())
        picture->SetSprite(_bankImageService->GetIcon(*_rewardModel->Currency, amountId));
}

void BaseRewardCard::SetSize(Vector2 cardSize)
{
    if (auto* rect = rewardTransform.Get())
        rect->SetSizeDelta(cardSize);
    // Also brings back a block hidden by DisableDescription if it has content.
    if (auto* block = Description())
        block->GetGameObject().SetActive(!block->IsEmpty());
}

void BaseRewardCard::DisableDescription()
{
    // Reads the reference directly, so it works before Awake too. The effect lasts until the next
    // ShowModel or SetSize decides visibility again.
    if (auto* block = description.Get())
        block->GetGameObject().SetActive(false);
}

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
