#pragma once

#include "Api/Localization/ILocalization.h"
#include "Api/User/IUserProfile.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/Core/Disposable.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/DressUp/Bottom/BottomSelectorPresenter.h"
#include "Presenters/DressUp/Bottom/IBottomSelectorView.h"
#include "Views/Common/Lock/LockView.h"

#include <map>
#include <memory>
#include <string>

namespace Drapo::DressUp::Views::Bottom
{

// A button of the bottom bar: its icon (loaded from `ActiveImagePath` when the button starts,
// then at the picture's own size) and its tap. Pooled. Main thread only.
class BaseBottomItem : public ::Framework::Core::Views::BaseView, public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> icon;
    Platform::Engine::Ref<Platform::Engine::Button> button;

    virtual std::string ActiveImagePath() const = 0;
    virtual void OnItemClick() = 0;

protected:
    BaseBottomItem() = default;

    // Loads the icon again (a shown button that changed its address).
    void LoadIcon();
    bool Started() const { return _started; }

    void Start() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
    Platform::Disposable _click;
    bool _started = false;
};

// A clothes category's button: the category's icon and translated name, and until the player
// reaches the category's level its badge with that level, the locked text colour and no taps.
// The lock follows the player's level at once; a change while the button is inactive is applied
// when it is shown again. A tap raises `Click` with the category's id.
class BottomSelectorItemView final
    : public BaseBottomItem,
      public ApplicationLayer::ViewPool::IView<std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel>>
{
public:
    using CategoryPtr = std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel>;

    Platform::Engine::Ref<Platform::Engine::Label> label;
    Platform::Engine::Ref<PresentationLayer::Views::Common::Lock::LockView> lockView;
    Platform::Engine::Color unlockedTextColor = Platform::Engine::Color::Black();
    Platform::Engine::Color lockedTextColor{0.5f, 0.5f, 0.5f, 1.0f};

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> userProfile,
                   std::shared_ptr<Api::Localization::ILocalization> localization);
    using InjectMethod = Platform::DI::Method<&BottomSelectorItemView::Construct, ::Framework::Core::Views::BaseView>;

    Platform::Rx::Observable<int> Click() const { return _click.AsObservable(); }
    const CategoryPtr& Target() const { return _target; }
    // The unlock level last applied (0 until a category is shown).
    int CachedLevel() const { return _cachedLevel; }
    // The button takes taps (the category is unlocked).
    bool Unlocked() const;

    void Show(const CategoryPtr& category) override;
    std::string ActiveImagePath() const override;
    void OnItemClick() override;
    void SetLock(int unlockLevel);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateLocalization();

    std::shared_ptr<ApplicationLayer::UserServices::IUserProfile> _userProfile;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    Platform::Rx::Subject<int> _click;
    CategoryPtr _target;
    int _cachedLevel = 0;
    std::string _cachedLocalizationKey;
    Platform::Disposable _languageHandler;
};

// The dress-up screen's bottom bar: after the fixed entries under `bottomDressUpParent`, one
// button per clothes category, in the order of their unlock levels, taken from the "default"
// view pool. A category tap opens its clothes. Main thread only.
class BottomSelectorView final : public ::Framework::Core::Views::BaseView,
                                 public PresentationLayer::Presenters::DressUp::Bottom::IBottomSelectorView
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> bottomDressUpParent;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools);
    using InjectMethod = Platform::DI::Method<&BottomSelectorView::Construct, ::Framework::Core::Views::BaseView>;

    void CreateSubItem(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel> category) override;
    void OnItemClick(int id);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pools;
    std::shared_ptr<PresentationLayer::Presenters::DressUp::Bottom::BottomSelectorPresenter> _presenter;
    // Each button's one tap subscription.
    std::map<BottomSelectorItemView*, Platform::Disposable> _clicks;
    // Nothing sets it: every category tap goes through (a tap on the open category reloads it).
    int _currentActiveCategory = -1;
};

} // namespace Drapo::DressUp::Views::Bottom
