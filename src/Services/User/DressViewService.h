#pragma once

#include "Api/DressUp/IDressCodeService.h"
#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IDressUpViewService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// The dress-up screen's one view state. Every change raises its events synchronously to the
// listeners present at that moment; a listener may change the state again from inside a raise, and
// each call still completes its own raise and its own dress-code check afterwards.
class DressViewService final : public IDressUpViewService
{
public:
    // The pseudo categories of the dress code's clothes, the stickers and the tattoo collections.
    static constexpr int DressCodeCategory = -1;
    static constexpr int StickersCategory = -2;
    static constexpr int TattooCollectionsCategory = -3;

    using Interfaces = Platform::DI::Interfaces<IDressUpViewService>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Drapo::DressUpServices::IDressCodeService>,
                                             std::shared_ptr<::Drapo::DressUpServices::IDressUpService>>;

    DressViewService(std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> dressCodeService,
                     std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService);

    int CategoryType() const override { return _categoryType; }
    ViewType GetViewType() const override { return _viewType; }
    Platform::Rx::Observable<int> ActiveCategory() const override { return _activeCategory.AsObservable(); }
    Platform::Rx::Observable<ViewType> ViewTypeChanged() const override { return _viewTypeChanged.AsObservable(); }

    void ChangeCategory(int clothesType) override;
    void ChangeViewType(ViewType viewType) override;
    void ChangeToClothesDressCode() override;
    void ChangeToStickersDressCode() override;
    void ChangeToStickers() override;
    void ChangeToTattooCollections() override;

private:
    void SetCategory(int category);
    void RaiseViewType(ViewType viewType);
    bool DressCodeIncomplete() const;

    int _categoryType = 0;
    ViewType _viewType = ViewType::DressUp;
    Platform::Rx::Subject<ViewType> _viewTypeChanged;
    Platform::Rx::Subject<int> _activeCategory;
    std::shared_ptr<::Drapo::DressUpServices::IDressCodeService> _dressCodeService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;
};

} // namespace Drapo::ApplicationLayer::UserServices
