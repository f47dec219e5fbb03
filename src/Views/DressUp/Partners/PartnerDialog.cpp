/*
 * Runs the partner dialog: PartnerDialog holds the widgets and PartnersDialogPresenter fills them
 * for one showing. Show ends the presenter of the showing before, builds a new one, calls OnStart,
 * which makes the image loader, and then SetModel, which loads the picture and writes the texts;
 * the order matters because SetModel uses that loader. When the load ends, the presenter calls
 * back into the view to start the reveal. A shop tap goes from the dialog to OpenStore, and Hide
 * or OnDestroy ends the presenter.
 */
#include "Views/DressUp/Partners/PartnerDialog.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/RichText.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Views/DressUp/Partners/PartnerLinks.h"

namespace Drapo::PresentationLayer::Presenters::DressUp::Dialogs
{

using ApplicationLayer::Partners::PartnerDialogModel;

PartnersDialogPresenter::PartnersDialogPresenter(
    ITrafficToShopView* view, std::shared_ptr<ApplicationLayer::Cache::ICacheService> cacheService,
    std::shared_ptr<Api::Analytics::IGameEventsService> gameEvents,
    std::shared_ptr<ApplicationLayer::UserServices::ISelectedChallengeService> selectedChallenge,
    std::shared_ptr<Api::Localization::ILocalization> localization,
    std::shared_ptr<ApplicationLayer::API::ApiProvider::IApiProviderService> apiProvider, std::shared_ptr<Platform::ILogger> logger)
    : BasePresenter(view), _cacheService(std::move(cacheService)), _gameEvents(std::move(gameEvents)),
      _selectedChallenge(std::move(selectedChallenge)), _localization(std::move(localization)),
      _apiProvider(std::move(apiProvider)), _logger(std::move(logger))
{
}

void PartnersDialogPresenter::OnStart()
{
    _localization->LanguageHasChanged()
        .Subscribe(
            [this]
            {
                UpdateTexts();
                return Platform::Task<>::CompletedTask();
            })
        .AddTo(*this);
    _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* image = View->ClothImage())
    {
        // The picture stays hidden until SetModel has an item for it.
        image->SetEnabled(false);
        _imageLoader->Into(*image);
    }
}

void PartnersDialogPresenter::OnDestroy()
{
    if (_imageLoader)
        _imageLoader->Dispose();
}

void PartnersDialogPresenter::SetModel(PartnerDialogModel model)
{
    auto* image = View->ClothImage();
    // A refused model is not stored, so the texts and OpenStore keep to the one before, or do
    // nothing if there was none.
    if (image == nullptr || !model.ClothesModel)
        return;
    _model = std::move(model);
    // The reset comes before StartLoading: done later, it could rewind a reveal that a quick load
    // had already begun and leave the spinner turning.
    View->ResetImageAnimation();
    image->SetEnabled(true);
    _imageLoader->Dispose();
    // A copy of the pointer, so the end action captures the view and not the presenter.
    ITrafficToShopView* view = View;
    _imageLoader
        ->WithUrl(ApplicationLayer::API::UrlPathUtils::ClothesImageUrl(
            _model.ClothesModel->Id, Shared::Models::Dressup::Bidirectional::DressupImageType::Info))
        .WithVersion(_model.ClothesModel->Version)
        // The loader ends with this presenter, which its view outlives.
        .WithEndAction([view] { view->RunImageAnimation(); })
        .StartLoading();
    UpdateTexts();
}

void PartnersDialogPresenter::OpenStore()
{
    if (!_model.ClothesModel)
        return;
    // With no challenge selected the id is left empty, where PartnerProvider::OpenLink sends 0.
    const auto challenge = _selectedChallenge->SelectedChallenge();
    Views::DressUp::Views::Clothes::Partners::PartnerLinks::OpenShopLink(
        *_gameEvents, *_apiProvider, *_logger, challenge ? std::optional<int>(challenge->Id) : std::nullopt,
        _model.ClothesModel->Id);
}

std::string PartnersDialogPresenter::Localized(const Platform::Nullable<std::string>& key) const
{
    return key.IsNull() ? std::string() : _localization->GetLocalization(key.Get());
}

void PartnersDialogPresenter::UpdateTexts()
{
    // A language change can come before a model is set, and a model can come without brand
    // settings; the texts are then left as they are.
    if (!_model.ClothesModel || !_model.PartnerModel)
        return;
    const auto& settings = *_model.PartnerModel;
    View->SetButtonText(Localized(settings.PartnerButtonKey));
    View->SetDescription(Localized(settings.PartnerDescriptionKey));
    const auto item = _cacheService->GetClothesById(_model.ClothesModel->Id);
    const auto brand = _cacheService->GetBrandById(_model.ClothesModel->BrandId);
    // A missing name becomes an empty string but still fills its place, so the brand stays the
    // second parameter of the header format.
    const std::string itemName = item && !item->Name.IsNull() ? item->Name.Get() : std::string();
    const std::string brandName = brand && !brand->Name.IsNull() ? brand->Name.Get() : std::string();
    View->SetHeaderText(settings.PartnerHeaderFormatKey.IsNull()
                            ? std::string()
                            : _localization->GetLocalizationWithDefaultParams(settings.PartnerHeaderFormatKey.Get(),
                                                                             {itemName, brandName}));
}

} // namespace Drapo::PresentationLayer::Presenters::DressUp::Dialogs

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
{

using Presenters::DressUp::Dialogs::ITrafficToShopView;
using Presenters::DressUp::Dialogs::PartnersDialogPresenter;

namespace
{

void SetLabel(const Platform::Engine::Ref<Platform::Engine::Label>& label, const std::string& text)
{
    // Escaped, so that markup characters in a localized text or an item's name show as written.
    if (auto* live = label.Get())
        live->SetText(Platform::Engine::RichText::Escape(text));
}

} // namespace

void PartnerDialog::Start()
{
    BaseTargetDialog::Start();
    if (auto* button = toShopButton.Get())
        _shopClick = button->OnClick().AddListener([this] { ToShopButtonClick(); });
}

void PartnerDialog::OnDestroy()
{
    if (toShopButton)
        _shopClick.Dispose();
    EndPresenter();
}

Platform::Task<> PartnerDialog::Show(ApplicationLayer::Partners::PartnerDialogModel target)
{
    // The target is passed on as a copy here, since the presenter takes it by move further down.
    Platform::Task<> shown = BaseTargetDialog::Show(target);
    // Show can be called again without Hide, and this keeps the old presenter from writing to the
    // same widgets.
    EndPresenter();
    if (Builder)
    {
        _presenter = Builder->Build<PartnersDialogPresenter, ITrafficToShopView>(this);
        _presenter->OnStart();
        _presenter->SetModel(std::move(target));
    }
    GetGameObject().SetActive(true);
    return shown;
}

void PartnerDialog::Hide()
{
    GetGameObject().SetActive(false);
    EndPresenter();
    BaseTargetDialog::Hide();
}

void PartnerDialog::EndPresenter()
{
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void PartnerDialog::ToShopButtonClick()
{
    // Between showings there is no presenter, and a tap does nothing.
    if (_presenter)
        _presenter->OpenStore();
}

void PartnerDialog::SetHeaderText(const std::string& text) { SetLabel(header, text); }
void PartnerDialog::SetButtonText(const std::string& text) { SetLabel(buttonLabel, text); }
void PartnerDialog::SetDescription(const std::string& text) { SetLabel(description, text); }

void PartnerDialog::RunImageAnimation()
{
    if (auto* spinner = loader.Get())
        spinner->HideProgress();
    if (auto* tween = imageLoadTween.Get())
    {
        tween->ResetAll();
        tween->RunAllForce();
    }
}

void PartnerDialog::ResetImageAnimation()
{
    if (auto* spinner = loader.Get())
    {
        spinner->GetGameObject().SetActive(true);
        spinner->ShowProgress(1.0f);
    }
    if (auto* tween = imageLoadTween.Get())
    {
        // Stopped before the reset, so that a running reveal does not move on from the rewound
        // state.
        tween->StopAll();
        tween->ResetAll();
    }
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs
