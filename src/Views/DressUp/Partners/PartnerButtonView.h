/*
 * Links a clothes card to its partner button through two streams. The card hands an item to
 * SetModel, the presenter hears it through ModelUpdated, asks the partners provider for the
 * brand's settings and returns an image key to SetImage, where the view turns it into a sprite. A
 * tap goes from the view's OnClick to DoPartnerAction with the item last received. The view owns
 * the presenter, while the presenter holds a plain pointer back to the view, so it must be ended
 * before the view goes.
 */
#pragma once

#include "Api/Partners/IPartnersProvider.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Core/Views/BaseView.h"
#include "Platform/Core/Disposable.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Rx/Subject.h"

#include <memory>

namespace Drapo::PresentationLayer::Presenters::DressUp::Dialogs
{

// The partner button of a clothes card: the badge of the item's brand, and its tap.
class IPartnerButton
{
public:
    using Clothes = Shared::Models::Dressup::Bidirectional::ShortClothesModel;

    virtual ~IPartnerButton() = default;
    virtual void SetImage(const std::optional<std::string>& key) = 0;
    virtual Platform::Rx::Observable<std::shared_ptr<const Clothes>> ModelUpdated() const = 0;
    virtual Platform::Rx::Observable<Platform::Unit> OnClick() const = 0;
};

// Shows the badge of the last item handed to the button ("Default" without settings) and runs
// the brand's action on a tap.
class PartnerButtonPresenter final : public ::Framework::Core::Presenters::BasePresenter<IPartnerButton>
{
public:
    using Inject = Platform::DI::Constructor<IPartnerButton*, std::shared_ptr<ApplicationLayer::Partners::IPartnersProvider>>;
    PartnerButtonPresenter(IPartnerButton* view, std::shared_ptr<ApplicationLayer::Partners::IPartnersProvider> partners)
        : BasePresenter(view), _partners(std::move(partners))
    {
    }

    void OnStart() override
    {
        View->ModelUpdated()
            .Subscribe(
                [this](const std::shared_ptr<const IPartnerButton::Clothes>& clothes)
                {
                    // Kept even when null, so a tap after an empty item passes null on instead of
                    // acting on the item before it.
                    _cachedModel = clothes;
                    const auto settings = clothes ? _partners->GetPartnerModel(*clothes) : nullptr;
                    // The key stays empty for a null item, a brand with no settings or settings
                    // with a null PartnerImageKey; the view still gets the call, so the badge does
                    // not stay that of an earlier item.
                    std::optional<std::string> key;
                    if (settings && !settings->PartnerImageKey.IsNull())
                        key = settings->PartnerImageKey.Get();
                    View->SetImage(key);
                })
            .AddTo(*this);
        // The settings are looked up again at the tap, not taken from the badge's lookup, so the
        // action follows a configuration that changed in between.
        View->OnClick().Subscribe([this](Platform::Unit) { _partners->DoPartnerAction(_cachedModel); }).AddTo(*this);
    }
    // Nothing is left to release by hand, as both subscriptions were tied to the presenter with
    // AddTo.
    void OnDestroy() override {}

private:
    std::shared_ptr<ApplicationLayer::Partners::IPartnersProvider> _partners;
    std::shared_ptr<const IPartnerButton::Clothes> _cachedModel;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Dialogs

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
{

// The partner button on a clothes card; its presenter is made with the button.
class PartnerButtonView final : public ::Framework::Core::Views::BaseView, public Presenters::DressUp::Dialogs::IPartnerButton
{
public:
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Construct(std::shared_ptr<ApplicationLayer::Partners::IPartnerButtonProvider> buttonProvider)
    {
        _buttonProvider = std::move(buttonProvider);
    }
    using InjectMethod = Platform::DI::Method<&PartnerButtonView::Construct, ::Framework::Core::Views::BaseView>;

    // The clothes card hands over the item it shows.
    void SetModel(std::shared_ptr<const Clothes> model) { _modelUpdated.OnNext(std::move(model)); }
    void SetImage(const std::optional<std::string>& key) override;
    Platform::Rx::Observable<std::shared_ptr<const Clothes>> ModelUpdated() const override
    {
        return _modelUpdated.AsObservable();
    }
    Platform::Rx::Observable<Platform::Unit> OnClick() const override { return _onClick.AsObservable(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // May be null; SetImage then has no sprite to give.
    std::shared_ptr<ApplicationLayer::Partners::IPartnerButtonProvider> _buttonProvider;
    std::shared_ptr<Presenters::DressUp::Dialogs::PartnerButtonPresenter> _presenter;
    Platform::Rx::Subject<std::shared_ptr<const Clothes>> _modelUpdated;
    Platform::Rx::Subject<Platform::Unit> _onClick;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes::Partners
