#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/IUserClothesService.h"
#include "Api/Localization/ILocalization.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Device/IVibrationService.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Wearing/IWearingViews.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Presenters::DressUp::Wearing
{

// The wearing button: "UI/Wearing" with the count of what the look wears that can be taken off
// one by one (clothes, stickers, tattoos) in parentheses while there is any; usable exactly then.
// Redrawn on every look change, view change and language change. A tap opens the wearing list.
class WearingButtonPresenter final : public ::Framework::Core::Presenters::BasePresenter<IWearingButtonView>
{
public:
    using Inject = Platform::DI::Constructor<IWearingButtonView*, std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<::Framework::Device::IVibrationService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<Api::Localization::ILocalization>>;

    WearingButtonPresenter(IWearingButtonView* view, std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                           std::shared_ptr<::Framework::Device::IVibrationService> vibration,
                           std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                           std::shared_ptr<Api::Localization::ILocalization> localization);

    // What the list would show of the look.
    static int Count(const Network::Data::Look* look);

    void OnStart() override;
    void OnDestroy() override {}

private:
    void UpdateCaption();

    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibration;
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
};

// The wearing list: rebuilt from the current look each time the view becomes `Wearing` (clothes,
// stickers and tattoos, each kind dirty first, then in the look's order); while shown, an item's
// change redraws its card only (a card taken off stays, drawn as not worn). A tap on a card wears
// or takes off its item.
class WearingPresenter final : public ::Framework::Core::Presenters::BasePresenter<IWearingItemsView>
{
public:
    using Inject = Platform::DI::Constructor<IWearingItemsView*, std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IUserClothesService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>>;

    WearingPresenter(IWearingItemsView* view, std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                     std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> clothesService,
                     std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                     std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier);

    void OnStart() override;
    void OnDestroy() override {}

    void OnWearingViewClick(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::ShortClothesModel> clothes);
    void OnWearingViewClick(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StickerModel> sticker);
    void OnWearingViewClick(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::TattooModel> tattoo);

private:
    void ShowCurrentLook();

    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<::Drapo::DressUpServices::IUserClothesService> _clothesService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _notifier;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Wearing
