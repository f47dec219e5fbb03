#pragma once

#include "Api/DressUp/Filters/IFiltersService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/IStickersService.h"
#include "Api/User/IUserStickersService.h"
#include "Platform/Core/Disposable.h"
#include "Platform/DI/Injection.h"
#include "Presenters/DressUp/Clothes/BaseCardPresenter.h"
#include "Presenters/DressUp/Stickers/IStickersView.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
{

// The stickers of the sticker service's last list, in its order (owned first): a hidden sticker
// only while the player has uses of it. One sticker's change redraws its card; while the list is
// enabled a new filter result rebuilds it from the stickers found (all of them when none was).
// A tap puts the sticker on (in place of the one at its location) or takes it off.
class StickersPresenter final
    : public Clothes::BaseCardPresenter<IStickersView, Shared::Models::Dressup::Bidirectional::StickerModel>
{
public:
    using Sticker = Shared::Models::Dressup::Bidirectional::StickerModel;
    using Inject = Platform::DI::Constructor<IStickersView*, std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>,
                                             std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService>>;

    StickersPresenter(IStickersView* view, std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> stickers,
                      std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> userStickers,
                      std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                      std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                      std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filters);

    void OnStart() override;
    void OnDestroy() override;
    void OnItemClick(std::shared_ptr<const Sticker> sticker) override;

    // The list follows the filter only while it is enabled.
    void OnEnable();
    void OnDisable();

private:
    std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> _stickers;
    std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> _userStickers;
    std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> _notifier;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
    std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> _filters;
    Platform::Disposable _disposable;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
