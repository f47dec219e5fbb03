#pragma once

#include "Api/Analytics/IGameEventsService.h"
#include "Api/ApiProvider/IApiProviderService.h"
#include "Api/Cache/ICacheService.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Partners/PartnerModels.h"
#include "Api/User/ISelectedChallengeService.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Presenters/BasePresenter.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Loading/Loader.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Presenters::DressUp::Dialogs
{

// The partner dialog as its presenter drives it.
class ITrafficToShopView
{
public:
    virtual ~ITrafficToShopView() = default;
    virtual void SetHeaderText(const std::string& text) = 0;
    virtual void SetButtonText(const std::string& text) = 0;
    virtual void SetDescription(const std::string& text) = 0;
    // The picture has arrived: the spinner stops and the reveal runs from its start.
    virtual void RunImageAnimation() = 0;
    // A picture is on its way: the spinner turns and the reveal is reset.
    virtual void ResetImageAnimation() = 0;
    virtual Platform::Engine::Image* ClothImage() = 0;
};

// One showing of the partner dialog: the item's large picture, the three texts of the brand's
// settings (the header with the item's and the brand's names, localized again on a language
// change), and the shop button, which reports the visit with the selected challenge's id (none
// without one) and opens the shop link.
class PartnersDialogPresenter final : public ::Framework::Core::Presenters::BasePresenter<ITrafficToShopView>
{
public:
    using Inject = Platform::DI::Constructor<ITrafficToShopView*, std::shared_ptr<ApplicationLayer::Cache::ICacheService>,
                                             std::shared_ptr<Api::Analytics::IGameEventsService>,
                                             std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService>,
                                             std::shared_ptr<Api::Localization::ILocalization>,
                                             std::shared_ptr<ApplicationLayer::API::ApiProvider::IApiProviderService>,
                                             std::shared_ptr<Platform::ILogger>>;

    PartnersDialogPresenter(ITrafficToShopView* view, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
                            std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
                            std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
                            std::shared_ptr<Api::Localization::ILocalization> localization,
                            std::shared_ptr<ApplicationLayer::API::ApiProvider::IApiProviderService> apiProvider,
                            std::shared_ptr<Platform::ILogger> logger);

    void OnStart() override;
    void OnDestroy() override;

    void SetModel(ApplicationLayer::Partners::PartnerDialogModel model);
    void OpenStore();

private:
    void UpdateTexts();
    std::string Localized(const Platform::Nullable<std::string>& key) const;

    std::shared_ptr<ApplicationLayer::Cache::ICacheService> _cacheService;
    std::shared_ptr<Api::Analytics::IGameEventsService> _gameEvents;
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> _selectedChallenge;
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<ApplicationLayer::API::ApiProvider::IApiProviderService> _apiProvider;
    std::shared_ptr<Platform::ILogger> _logger;
    ApplicationLayer::Partners::PartnerDialogModel _model;
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
};

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Dialogs

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
{

// The partner dialog, shown with the tapped partner item and its brand's settings; each showing
// has a presenter of its own.
class PartnerDialog : public Framework::Dialogs::BaseTargetDialog<ApplicationLayer::Partners::PartnerDialogModel>,
                      public Presenters::DressUp::Dialogs::ITrafficToShopView
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> clothImage;
    Platform::Engine::Ref<Platform::Engine::Button> toShopButton;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> imageLoadTween;
    Platform::Engine::Ref<Loading::Loader> loader;
    Platform::Engine::Ref<Platform::Engine::Label> header;
    Platform::Engine::Ref<Platform::Engine::Label> buttonLabel;
    Platform::Engine::Ref<Platform::Engine::Label> description;

    const ApplicationLayer::Partners::PartnerDialogModel& Model() const { return Target(); }

    Platform::Task<> Show(ApplicationLayer::Partners::PartnerDialogModel target) override;
    void Hide() override;

    void SetHeaderText(const std::string& text) override;
    void SetButtonText(const std::string& text) override;
    void SetDescription(const std::string& text) override;
    void RunImageAnimation() override;
    void ResetImageAnimation() override;
    Platform::Engine::Image* ClothImage() override { return clothImage.Get(); }

    void ToShopButtonClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void EndPresenter();

    std::shared_ptr<Presenters::DressUp::Dialogs::PartnersDialogPresenter> _presenter;
    Platform::Disposable _shopClick;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
