/*
 * Shows the sticker service's list and feeds filter results back into it. A filter change goes to
 * UpdateFilteredModels, and the rows are redrawn only when the service publishes a list through
 * FilteredModels. The list and single-card subscriptions last as long as the presenter, while the
 * filter subscription is kept apart in _disposable and follows OnEnable and OnDisable.
 */
#include "Presenters/DressUp/Stickers/StickersPresenter.h"

#include <utility>
#include <vector>

namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
{

StickersPresenter::StickersPresenter(IStickersView* view, std::shared_ptr<ApplicationLayer::DressUpServices::IStickersService> stickers,
                                     std::shared_ptr<ApplicationLayer::UserServices::IUserStickersService> userStickers,
                                     std::shared_ptr<::Drapo::DressUpServices::IItemUpdateNotifier> notifier,
                                     std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                                     std::shared_ptr<ApplicationLayer::DressUpServices::Filters::IFiltersService> filters)
    : BaseCardPresenter(view), _stickers(std::move(stickers)), _userStickers(std::move(userStickers)), _notifier(std::move(notifier)),
      _dressUpService(std::move(dressUpService)), _filters(std::move(filters))
{
}

void StickersPresenter::OnStart()
{
    _notifier->StickerUpdated().Subscribe([this](int id) { View->UpdateItem(id); }).AddTo(*this);
    _stickers->FilteredModels()
        .Subscribe(
            [this](const ApplicationLayer::DressUpServices::ItemList<Sticker>& list)
            {
                // None: the list is being rebuilt; the rows stay until it arrives.
                if (!list)
                    return;
                // A new vector is built for each list, so the service's own list is never altered.
                // Of a visible sticker, a hidden one not owned and a hidden one owned, the first
                // and the third are shown.
                auto shown = std::make_shared<std::vector<std::shared_ptr<const Sticker>>>();
                shown->reserve(list->size());
                for (const auto& sticker : *list)
                    if (sticker && (!sticker->IsHidden || _userStickers->ItemOwned(*sticker)))
                        shown->push_back(sticker);
                View->ShowItems(std::move(shown));
                // The filter above drops no owned sticker, so it does not shift the end of the
                // owned block in a list that has them first.
                View->SetOwnedIndex(_stickers->OwnedCount());
            })
        .AddTo(*this);
    // The list is enabled before its presenter exists: this stands for that first enabling.
    OnEnable();
}

// The filter subscription is not tied to the presenter by AddTo, so it has to be ended here.
void StickersPresenter::OnDestroy()
{
    OnDisable();
}

void StickersPresenter::OnEnable()
{
    // An enabling that comes after the presenter has ended must not subscribe again, as nothing
    // would end that subscription.
    if (HasEnded())
        return;
    // Ends the previous subscription first, so enabling twice in a row still leaves one handler.
    _disposable.Dispose();
    _disposable = _filters->Changed().Subscribe([this](Platform::Unit) { _stickers->UpdateFilteredModels(_filters->FoundedItems()); });
}

void StickersPresenter::OnDisable()
{
    // The member is emptied before the old handle is disposed, so it already holds the empty
    // handle if disposing leads back here. A second call disposes only that empty handle.
    auto handler = std::exchange(_disposable, Platform::Disposable::Empty());
    handler.Dispose();
}

void StickersPresenter::OnItemClick(std::shared_ptr<const Sticker> sticker)
{
    _dressUpService->Wear(std::move(sticker));
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Stickers
