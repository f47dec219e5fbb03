/*
 * Drives the parts of the result screen: star totals, place badge, card picture and the strip of
 * looks. Models flow through the Show methods into labels and images, and unset widget references
 * are passed over. The strip takes its rows from a pool, listens to their taps and opens the
 * tapped look in a dialog through a detached coroutine. Since rows are reused, their subscriptions
 * and picture loaders have to be dropped in time, which Hide, OnDisable and OnDestroy see to.
 */
#include "Views/ChallengeResult/ChallengeResultViews.h"

#include "Framework/ViewPool/PoolExtensions.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/ChallengeResult/IncreasedVotingLookWithProfileIconDialog.h"

#include <algorithm>
#include <utility>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

using ApplicationLayer::API::UrlPathUtils;
using Platform::Engine::Ref;

namespace
{

void SetText(const Ref<Platform::Engine::Label>& label, std::string text)
{
    if (auto* target = label.Get())
        target->SetText(std::move(text));
}

} // namespace

void SmallStarComponent::Show(const BonusModel& bonus)
{
    GetGameObject().SetActive(true);
    SetText(title, bonus.Name);
    SetText(value, StarsLabel(bonus.Value));
}

void SmallStarComponent::Hide()
{
    GetGameObject().SetActive(false);
}

void BigStarComponent::Show(const BigStarModel& model)
{
    double total = 0;
    for (const auto& bonus : model.Bonuses)
        total += bonus.Value;
    SetText(totalValueLabel, StarsLabel(total));
    const size_t shown = std::min(model.Bonuses.size(), bonusStars.size());
    for (size_t i = 0; i < shown; ++i)
        if (auto* star = bonusStars[i].Get())
            star->Show(model.Bonuses[i]);
}

void PlaceLabel::SetPlace(int place)
{
    // The style is held by value because the fallback data, used when no styles are set, is a
    // temporary that is gone after this statement.
    const ResultPlaceStyle style = stylesData ? stylesData->GetStyle(place) : ResultPlaceVisualData().GetStyle(place);
    if (auto* number = userPlace.Get())
    {
        number->SetText(std::to_string(place));
        number->SetColor(style.color);
    }
    for (const auto& laurel : laurels)
        if (auto* image = laurel.Get())
        {
            image->SetSprite(style.laurel);
            image->SetColor(style.color);
        }
    if (auto* image = crown.Get())
    {
        image->SetSprite(style.crown);
        image->SetColor(style.color);
        // An image without a sprite is a plain block of its colour: a place whose style has no
        // crown shows none.
        image->SetEnabled(style.crown.has_value());
    }
}

void ChallengeImageCard::Show(const std::string& imageUrl)
{
    // The target image is bound once, together with the loader; later calls reuse both and change
    // the address only.
    if (!_loader)
    {
        _loader = std::make_unique<ApplicationLayer::ImageLoader>();
        if (auto* image = cardImage.Get())
            _loader->Into(*image);
    }
    _loader->WithUrl(imageUrl).StartLoading();
}

void ChallengeImageCard::OnDestroy()
{
    // Moving the pointer out empties the member before Dispose runs, so anything Dispose sets off
    // finds no loader here.
    if (auto loader = std::move(_loader))
        loader->Dispose();
    Behaviour::OnDestroy();
}

void LookView::Awake()
{
    BaseView::Awake();
    // The listener captures `this`, so `_tap` has to be disposed in OnDestroy. A tap before the
    // first Show has no model and raises nothing.
    if (auto* tap = button.Get())
        _tap = tap->OnClick().AddListener(
            [this]
            {
                if (_model)
                    _click.Invoke(*_model);
            });
}

void LookView::Show(const LookViewModel& model)
{
    // Stored before StartLoad, which takes the look's id from it; OnEnable also needs it when the
    // row is still inactive now.
    _model = model;
    SetText(score, StarsLabel(model.Value));
    SetText(nameLabel, model.Name);
    if (auto* frame = border.Get())
        frame->SetActive(model.IsPlayer);
    StartLoad();
}

void LookView::OnEnable()
{
    // The loader drops its hooks whenever the row is disabled: a row filled while it was
    // inactive loads now.
    if (_model && !_loader)
        StartLoad();
}

void LookView::StartLoad()
{
    // The old loader goes and the picture is hidden first, so a reused row does not show the
    // previous look. For an inactive row the method stops with `_loader` null, the very state in
    // which OnEnable starts the load.
    DropLoader();
    auto* image = girl.Get();
    if (image)
        image->SetEnabled(false);
    if (!_model || !GetGameObject().ActiveInHierarchy())
        return;
    _loader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (image)
        _loader->Into(*image);
    // The row owns the loader, which never calls back after the row dropped it.
    _loader->WithUrl(UrlPathUtils::SmallIconLookUrl(_model->LookId))
        .WithEndAction(
            [picture = girl]
            {
                if (auto* shown = picture.Get())
                    shown->SetEnabled(true);
            })
        .StartLoading();
}

void LookView::DropLoader()
{
    if (auto loader = std::move(_loader))
        loader->Dispose();
}

void LookView::OnDisable()
{
    // This leaves `_loader` null while the model stays, so enabling the row again reloads its
    // picture.
    DropLoader();
}

void LookView::OnDestroy()
{
    DropLoader();
    _tap.Dispose();
    BaseView::OnDestroy();
}

void LooksView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                          std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                          std::shared_ptr<::Framework::Device::IVibrationService> vibration)
{
    _pools = std::move(pools);
    _dialoguesSystem = std::move(dialoguesSystem);
    _vibration = std::move(vibration);
}

void LooksView::Show(const std::vector<LookViewModel>& items)
{
    // The earlier rows go back before new ones are taken, so a second Show does not add to the
    // first.
    Hide();
    _itemWidth = 0.0f;
    int playerIndex = 0;
    if (!_pools)
        return;
    auto& pool = _pools->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId);
    Platform::Engine::Transform* content = parent ? static_cast<Platform::Engine::Transform*>(parent.Get()) : nullptr;
    for (size_t index = 0; index < items.size(); ++index)
    {
        auto& row = ViewPool::PoolExtensions::Show<LookView>(pool, items[index], content);
        // The width is measured on the player's row; without such a row the strip snaps to index
        // 0.
        if (items[index].IsPlayer)
        {
            if (auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&row.GetTransform()))
                _itemWidth = rect->Rect().width;
            playerIndex = static_cast<int>(index);
        }
        // A reused row is heard once: its earlier subscription went with the last hide.
        _clicks.push_back(row.ClickEvent().AddListener([this](const LookViewModel& model) { OpenLook(model); }));
        _rows.emplace_back(row);
    }
    float screenWidth = 0.0f;
    if (auto* area = scroll.Get())
        if (auto* rect = dynamic_cast<Platform::Engine::RectTransform*>(&area->GetTransform()))
            screenWidth = rect->Rect().width;
    _padding = StripPadding(screenWidth, _itemWidth);
    if (auto* layout = layoutGroup.Get())
    {
        // The padding is read, changed and written back so that its top and bottom values survive.
        // This comes before SnapTo, which uses `_padding` and `_itemWidth`.
        Platform::Engine::RectOffset padding = layout->Padding();
        padding.left = _padding;
        padding.right = _padding;
        layout->SetPadding(padding);
    }
    SnapTo(playerIndex);
}

void LooksView::SnapTo(int index)
{
    auto* area = scroll.Get();
    auto* content = area ? area->Content() : nullptr;
    if (!content)
        return;
    const float spacing = layoutGroup ? layoutGroup->Spacing() : 0.0f;
    const Platform::Engine::Vector2 at = content->AnchoredPosition();
    content->SetAnchoredPosition({SnapPosition(_itemWidth, index, spacing, _padding), at.y});
}

void LooksView::Hide()
{
    // Subscriptions end before the rows return to the pool; otherwise a reused row would still
    // call this strip. The release goes by type in the default pool, not by the list in `_rows`.
    for (auto& click : _clicks)
        click.Dispose();
    _clicks.clear();
    _rows.clear();
    if (_pools)
        _pools->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId).ReleaseAll<LookView>();
}

void LooksView::OnDestroy()
{
    // The click listeners capture `this` and must not outlive it; unlike Hide, this leaves the
    // pool alone.
    for (auto& click : _clicks)
        click.Dispose();
    _clicks.clear();
    _rows.clear();
    Behaviour::OnDestroy();
}

namespace
{

// The registry and the vibration are held by the coroutine until the look has shown.
template <typename TDialog>
Platform::Task<> OpenEnlarged(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                              std::shared_ptr<::Framework::Device::IVibrationService> vibration, LookViewModel model)
{
    auto got = dialoguesSystem->Get<TDialog>();
    Ref<TDialog> dialog = co_await got;
    // The dialog may be gone or already showing after the wait, so both are checked here, before
    // the vibration: a tap that opens nothing gives no touch.
    auto* live = dialog.Get();
    if (!live || live->IsShowing())
        co_return;
    if (vibration)
        vibration->LightTouch();
    Platform::Task<> shown = live->Show(std::move(model));
    co_await shown;
}

} // namespace

// The model refers to the row's own copy, which the next Show replaces, so the coroutine takes it
// by value. It gets the services as arguments too and does not need this strip to stay alive.
void LooksView::OpenLook(const LookViewModel& model)
{
    if (!_dialoguesSystem)
        return;
    if (model.ProfileId)
        OpenEnlarged<IncreasedVotingLookWithProfileIconDialog>(_dialoguesSystem, _vibration, model).Forget();
    else
        OpenEnlarged<Common::Views::IncreasedVotingLookDialog>(_dialoguesSystem, _vibration, model).Forget();
}

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
