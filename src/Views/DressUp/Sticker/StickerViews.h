#pragma once

#include "Api/DressUp/IDressUpViewService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/User/IUserStickersService.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/DressUp/Stickers/IStickersView.h"
#include "Presenters/DressUp/Stickers/StickersPresenter.h"
#include "Views/DressUp/Lists/BaseItemsView.h"
#include "Views/DressUp/Lists/BaseRecyclingListView.h"
#include "Views/DressUp/Lists/IShowOnWearingView.h"
#include "Views/DressUp/Lists/PresentedListView.h"
#include "Views/DressUp/Lists/SelectorCardView.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
{

namespace Lists = ::Drapo::PresentationLayer::Views::DressUp::Views::Clothes;

// A sticker's card: its icon and name, the new mark, the worn line, the price while the player has
// no use of it, and the sticker buy button (the uses left, or one more for sale). A tap puts the
// sticker on or takes it off; stickers have no level lock. It also stands in the wearing list,
// taken from the pool: given back, it drops its tap handler. Main thread only.
class StickerItem final : public ::Drapo::DressUp::Views::Clothes::SelectorCardView<Shared::Models::Dressup::Bidirectional::StickerModel>,
                          public ::Drapo::DressUp::Views::Clothes::Wearing::IShowOnWearingView,
                          public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::GameObject> newLabel;

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> userStickers);
    using InjectMethod =
        Platform::DI::Method<&StickerItem::Construct, ::Drapo::DressUp::Views::Clothes::BaseCardView<Shared::Models::Dressup::Bidirectional::StickerModel>>;

    int Id() const override { return model ? model->Id : 0; }
    void Show(ItemPtr item) override;
    void UpdateView() override;
    void OnRelease() override { SetClickHandler(nullptr); }

protected:
    bool CheckItemWorn(const Network::Data::Look& look, const Shared::Models::Dressup::Bidirectional::StickerModel& sticker) const override;

private:
    std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> _userStickers;
};

class StickerRecyclingListView final : public Lists::BaseRecyclingListView<StickerItem>
{
};

// The sticker list without the owned / shop header: its caption follows the category it was
// opened for (the stickers, or the dress code's stickers) and the language; the first sticker
// for sale draws its border. A new list does not scroll. Main thread only.
class StickersListBase : public Lists::BaseItemsView<StickerRecyclingListView, StickerItem, Shared::Models::Dressup::Bidirectional::StickerModel>
{
public:
    // The dress code's list of stickers (the dress-up screen's category marker).
    static constexpr int DressCodeCategory = -1;
    static constexpr const char* StickersTerm = "Clothes/Sticker";
    static constexpr const char* DressCodeTerm = "UI/Dresscode";

    Platform::Engine::Ref<Platform::Engine::Label> panelHeader;

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&StickersListBase::Construct, ::Framework::Core::Views::BaseView>;

    // The row of the first sticker for sale; -1 until the presenter sets it.
    int CachedOwnedIndex() const { return _cachedOwnedIndex; }
    // The translation key the caption shows.
    const std::string& HeaderTerm() const { return _cachedTerm; }

    void SetOwnedIndex(int itemsOwnedCount)
    {
        _cachedOwnedIndex = itemsOwnedCount;
        PadAfterOwnedRows(itemsOwnedCount);
    }

protected:
    void Start() override;
    void ShowItemsInternal(const Models&) override {}

private:
    void ApplyCategory(int category);
    void Localize();

    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    int _cachedOwnedIndex = -1;
    std::string _cachedTerm = StickersTerm;
};

class StickersView final
    : public Lists::PresentedListView<StickersListBase, Presenters::DressUp::Stickers::IStickersView, Presenters::DressUp::Stickers::StickersPresenter>
{
public:
    void SetOwnedIndex(int itemsOwnedCount) override { StickersListBase::SetOwnedIndex(itemsOwnedCount); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Sticker
