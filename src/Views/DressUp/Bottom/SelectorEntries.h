#pragma once

#include "Api/DressUp/IDressUpViewService.h"
#include "Api/DressUp/IHairService.h"
#include "Api/DressUp/IMakeUpService.h"
#include "Framework/Core/Views/BaseView.h"
#include "Platform/Core/Disposable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/DressUp/Bottom/IFlashSaleSelectorView.h"
#include "Presenters/DressUp/Stickers/ISelectorItemView.h"
#include "Presenters/DressUp/Stickers/StickerSelectorItemPresenter.h"
#include "Presenters/DressUp/Tattoos/TattooPresenters.h"
#include "Platform/Core/Exceptions.h"
#include "Views/Common/Lock/LockView.h"
#include "Views/DressUp/Cards/GenericButtonBehaviour.h"

#include <functional>
#include <memory>
#include <string>

namespace Drapo::DressUp::Views::Bottom
{

// The bar's hair entry: rebuilds the hair style list, then opens it.
class HairSelectorItemView final : public ::Framework::Core::Views::BaseView
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                   std::shared_ptr<ApplicationLayer::DressUpServices::IHairService> hairService);
    using InjectMethod = Platform::DI::Method<&HairSelectorItemView::Construct, ::Framework::Core::Views::BaseView>;

    void OnItemClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<ApplicationLayer::DressUpServices::IHairService> _hairService;
    Platform::Disposable _click;
};

// The bar's make-up entry: rebuilds the make-up list, then opens it.
class MakeUpSelectorItemView final : public ::Framework::Core::Views::BaseView
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService,
                   std::shared_ptr<ApplicationLayer::DressUpServices::IMakeUpService> makeUpService);
    using InjectMethod = Platform::DI::Method<&MakeUpSelectorItemView::Construct, ::Framework::Core::Views::BaseView>;

    void OnItemClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    std::shared_ptr<ApplicationLayer::DressUpServices::IMakeUpService> _makeUpService;
    Platform::Disposable _click;
};

// The bar's skin-tone entry: opens the skin-tone list.
class SkinToneSelector final : public Clothes::GenericButtonBehaviour
{
public:
    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService)
    {
        _dressUpViewService = std::move(dressUpViewService);
    }
    using InjectMethod = Platform::DI::Method<&SkinToneSelector::Construct, ::Framework::Core::Views::BaseView>;

    void Execute() override;

private:
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
};

// A back button of the lists: switches the screen to `goTo`.
class ChangeCategoryButtonView final : public ::Framework::Core::Views::BaseView
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> backButton;
    ApplicationLayer::UserServices::ViewType goTo = ApplicationLayer::UserServices::ViewType::CategorySelect;

    void Construct(std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> dressUpViewService)
    {
        _dressUpViewService = std::move(dressUpViewService);
    }
    using InjectMethod = Platform::DI::Method<&ChangeCategoryButtonView::Construct, ::Framework::Core::Views::BaseView>;

    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ApplicationLayer::UserServices::IDressUpViewService> _dressUpViewService;
    Platform::Disposable _click;
};

// A lockable entry of the bar drawn for its presenter (ISelectorItemView): locked, it shows the
// badge with the level in the locked colour and takes no taps; unlocked, a tap runs the
// presenter's selection handler (attached once however often the state is applied).
class SelectorItemView : public ::Framework::Core::Views::BaseView,
                         public PresentationLayer::Presenters::DressUp::Stickers::ISelectorItemView
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> button;
    Platform::Engine::Ref<PresentationLayer::Views::Common::Lock::LockView> lockView;
    Platform::Engine::Ref<Platform::Engine::Label> textGraphic;
    Platform::Engine::Color unlockedTextColor = Platform::Engine::Color::Black();
    Platform::Engine::Color lockedTextColor{0.5f, 0.5f, 0.5f, 1.0f};

    // The presenter's selection, run by a tap while unlocked.
    void SetSelectionHandler(std::function<void()> handler) { _selection = std::move(handler); }

    void SetLockState(int unlockLevel) override;
    void SetUnlockState() override;
    void DisableState() override;

protected:
    SelectorItemView() = default;
    void OnDestroy() override;

private:
    void Detach();

    std::function<void()> _selection;
    Platform::Disposable _click;
};

// A lockable entry whose presenter TPresenter, built when it starts, decides whether it is
// offered, its lock, and what a tap does; the presenter ends with the entry.
template <typename TPresenter> class PresentedSelectorItemView : public SelectorItemView
{
protected:
    void Start() override
    {
        using PresentationLayer::Presenters::DressUp::Stickers::ISelectorItemView;
        if (!PresenterBuilder)
            throw Platform::InvalidOperationException(GetGameObject().Name() +
                                                      ": the view was not injected, so it has no presenter builder");
        _presenter = PresenterBuilder->template Build<TPresenter, ISelectorItemView>(this);
        SetSelectionHandler(
            [this]
            {
                if (_presenter)
                    _presenter->OnSelected();
            });
        _presenter->OnStart();
    }
    void OnDestroy() override
    {
        SelectorItemView::OnDestroy();
        if (auto presenter = std::move(_presenter))
            presenter->End();
    }

private:
    std::shared_ptr<TPresenter> _presenter;
};

// The bar's sticker entry (offered from the remote configuration's level).
class StickerSelectorItemView final
    : public PresentedSelectorItemView<PresentationLayer::Presenters::DressUp::Stickers::StickerSelectorItemPresenter>
{
};

// The bar's tattoo entry (offered from the lowest collection's level).
class TattooSelectorView final : public PresentedSelectorItemView<PresentationLayer::Presenters::DressUp::Tattoos::TattooSelectorPresenter>
{
};

// The bar's flash-sale entry: visible exactly while its presenter says a sale runs; a tap runs
// the sale handler. Until the flash-sale presenter is built no sale is offered: the entry hides
// itself when it starts.
class FlashSaleSelectorView final : public ::Framework::Core::Views::BaseView,
                                    public PresentationLayer::Presenters::DressUp::Bottom::IFlashSaleSelectorView
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> text;
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void SetSaleHandler(std::function<void()> handler) { _sale = std::move(handler); }
    void OnItemClick();

    void SetActive(bool isActive) override;
    void SetLocalization(const std::string& localizedText) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::function<void()> _sale;
    Platform::Disposable _click;
};

} // namespace Drapo::DressUp::Views::Bottom
