/*
 * Creates the category buttons of the bottom bar and carries a tap from a button to the presenter.
 * BottomSelectorView::Start builds and starts the presenter; CreateSubItem takes a button from the
 * pool and subscribes to its Click, whose id then goes through OnItemClick to ChangeCategory. A
 * button keeps its unlock level and localization key, so a level change, a language change or
 * being enabled again can redraw it without another Show. Its icon needs the loader made in Start,
 * so Show works on either side of Start.
 */
#include "Views/DressUp/Bottom/BottomSelectorView.h"

#include "Framework/ApplicationLayer/LocalizationConstants.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichText.h"
#include "Services/Cache/UrlPathUtils.h"

namespace Drapo::DressUp::Views::Bottom
{

using PresentationLayer::Presenters::DressUp::Bottom::BottomSelectorPresenter;
using PresentationLayer::Presenters::DressUp::Bottom::IBottomSelectorView;

void BaseBottomItem::Start()
{
    // From here on Show reloads the icon itself; a category shown earlier gets its icon from the
    // LoadIcon call below.
    _started = true;
    // Disposed in OnDestroy: the raw `this` never outlives the handler.
    if (auto* tap = button.Get())
        _click = tap->OnClick().AddListener([this] { OnItemClick(); });
    _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* image = icon.Get())
        _imageLoader->Into(*image).DisposeOnDestroy(*image);
    LoadIcon();
}

void BaseBottomItem::LoadIcon()
{
    if (!_imageLoader)
        return;
    _imageLoader->Dispose();
    // A failed icon leaves the button as it is (still usable).
    _imageLoader->WithUrl(ActiveImagePath())
        .WithEndAction(
            [image = icon]
            {
                // The handler captures the image's handle rather than `this`, and looks it up
                // because the image may be gone when the load ends.
                if (auto* live = image.Get())
                    live->SetNativeSize();
            })
        .StartLoading();
}

void BaseBottomItem::OnDestroy()
{
    if (button)
        _click.Dispose();
    if (_imageLoader)
        _imageLoader->Dispose();
}

void BottomSelectorItemView::Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                                       std::shared_ptr<Api::Localization::ILocalization> localization)
{
    _userProfile = std::move(userProfile);
    _localization = std::move(localization);
}

void BottomSelectorItemView::Awake()
{
    if (_userProfile)
        _userProfile->LevelChanged()
            .Subscribe([this](const ApplicationLayer::UserServices::LevelChange&) { SetLock(_cachedLevel); })
            .AddTo(*this);
}

void BottomSelectorItemView::OnEnable()
{
    SetLock(_cachedLevel);
    if (_localization)
    {
        _languageHandler.Dispose();
        _languageHandler = _localization->LanguageHasChanged().Subscribe(
            [this]
            {
                UpdateLocalization();
                return Platform::Task<>::CompletedTask();
            });
    }
    // Catches up with a language change made while the item was disabled and so not subscribed.
    UpdateLocalization();
}

void BottomSelectorItemView::OnDisable()
{
    // Leaves an empty handle behind, so the second pass through here from OnDestroy has nothing
    // left to dispose.
    auto handler = std::exchange(_languageHandler, Platform::Disposable::Empty());
    handler.Dispose();
}

void BottomSelectorItemView::OnDestroy()
{
    OnDisable();
    BaseBottomItem::OnDestroy();
}

void BottomSelectorItemView::Show(const CategoryPtr& category)
{
    if (!category)
        return;
    _target = category;
    _cachedLocalizationKey = ApplicationLayer::LocalizationConstants::GetClothesLocalizedName(category->DefaultName.Get());
    UpdateLocalization();
    SetLock(category->UnlocksAtLevel);
    GetGameObject().SetName(category->DefaultName.Get());
    if (Started())
        LoadIcon();
}

std::string BottomSelectorItemView::ActiveImagePath() const
{
    return _target ? ApplicationLayer::API::UrlPathUtils::ActiveCategoryIconUrl(*_target) : std::string();
}

void BottomSelectorItemView::OnItemClick()
{
    if (_target)
        _click.OnNext(_target->Id);
}

bool BottomSelectorItemView::Unlocked() const
{
    const auto* tap = button.Get();
    // The lock is read back from the button, so an item without a live button counts as locked.
    return tap != nullptr && tap->IsInteractable();
}

void BottomSelectorItemView::SetLock(int unlockLevel)
{
    // Stored before the active check: an inactive item draws nothing now, and OnEnable applies
    // this level later.
    _cachedLevel = unlockLevel;
    if (!IsActiveAndEnabled())
        return;
    auto* badge = lockView.Get();
    if (badge)
        badge->SetLevel(_cachedLevel);
    // A category for level 5 is locked at player level 4 (4 < 5) and open at level 5 (5 < 5 is
    // false). Without a profile it is open.
    const bool locked = _userProfile && _userProfile->Level() < unlockLevel;
    if (auto* tap = button.Get())
        tap->SetInteractable(!locked);
    if (badge)
    {
        if (locked)
            badge->Lock();
        else
            badge->Unlock();
    }
    if (auto* text = label.Get())
        text->SetColor(locked ? lockedTextColor : unlockedTextColor);
}

void BottomSelectorItemView::UpdateLocalization()
{
    auto* text = label.Get();
    if (text == nullptr || !_localization || _cachedLocalizationKey.empty())
        return;
    // Escaped so that characters in a translation are shown as text and not read as rich-text
    // tags.
    text->SetText(Platform::Engine::RichText::Escape(_localization->GetLocalization(_cachedLocalizationKey)));
}

void BottomSelectorView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools)
{
    _pools = std::move(pools);
}

void BottomSelectorView::Start()
{
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(GetGameObject().Name() + ": the view was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<BottomSelectorPresenter, IBottomSelectorView>(this);
    _presenter->OnStart();
}

void BottomSelectorView::CreateSubItem(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel> category)
{
    if (!_pools || !category)
        return;
    auto* parent = bottomDressUpParent.Get();
    auto& item = PresentationLayer::Views::ViewPool::PoolExtensions::Show<BottomSelectorItemView>(
        _pools->GetPool(ApplicationLayer::ViewPool::IPoolService::DefaultPoolId), category, parent);
    // The pool may hand out a button that is already in the map. Its old subscription is disposed
    // first, otherwise one tap would call ChangeCategory twice.
    auto& click = _clicks[&item];
    click.Dispose();
    click = item.Click().Subscribe([this](int id) { OnItemClick(id); });
    // A recycled button may still have its old place among the siblings; moving it last makes the
    // order follow the calls.
    item.GetGameObject().GetTransform().SetAsLastSibling();
}

void BottomSelectorView::OnItemClick(int id)
{
    if (id != _currentActiveCategory && _presenter)
        _presenter->ChangeCategory(id);
}

void BottomSelectorView::OnDestroy()
{
    // The handlers capture `this` while the buttons come from the pool, so they are cut before the
    // view goes.
    for (auto& [item, click] : _clicks)
        click.Dispose();
    _clicks.clear();
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

} // namespace Drapo::DressUp::Views::Bottom
