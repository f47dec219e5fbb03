#pragma once

#include "Api/Localization/ILocalization.h"
#include "Framework/Core/Views/BaseView.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/DressUp/ClothesPanel/ClothesPanelPresenter.h"
#include "Presenters/DressUp/ClothesPanel/IBaseClothesPanelView.h"
#include "Presenters/DressUp/ClothesPanel/RemoveAllPresenter.h"
#include "Presenters/DressUp/ClothesPanel/SubmitPresenter.h"
#include "Views/DressUp/Animations/AnimationComponents.h"
#include "Views/DressUp/Cards/GenericButtonBehaviour.h"
#include "Views/Loading/Loader.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel
{

// The frame of the dress-up lists: per view type (`modes2`) the panels to hide, then those to
// show; its label names the open category ("Clothes/" and the category's fixed name, or
// "UI/Dresscode" for a category the catalogue lacks), localized again on a language change while
// enabled. Main thread only.
class BaseClothesPanelView : public ::Framework::Core::Views::BaseView,
                             public virtual Presenters::DressUp::ClothesPanel::IBaseClothesPanelView
{
public:
    static constexpr const char* FallbackTerm = "UI/Dresscode";

    Platform::Engine::Ref<Platform::Engine::Label> label;
    std::map<ApplicationLayer::UserServices::ViewType, Animations::AnimationItems> modes2;

    void Construct(std::shared_ptr<Api::Localization::ILocalization> localization) { _localization = std::move(localization); }
    using InjectMethod = Platform::DI::Method<&BaseClothesPanelView::Construct, ::Framework::Core::Views::BaseView>;

    void UpdateView(ApplicationLayer::UserServices::ViewType view) override;
    void SetCategory(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::CategoryModel> category) override;
    void Localize();

    const std::string& Term() const { return _cachedTerm; }

protected:
    BaseClothesPanelView() = default;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::string _cachedTerm;
    Platform::Disposable _languageHandler;
};

// The dress-up screen's clothes panel; its info buttons toggle the full look.
class ClothesPanelView final : public BaseClothesPanelView, public Presenters::DressUp::ClothesPanel::IClothesPanelView
{
public:
    std::vector<Platform::Engine::Ref<Platform::Engine::Button>> info;

    void OnInfoClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Presenters::DressUp::ClothesPanel::ClothesPanelPresenter> _presenter;
    std::vector<Platform::Disposable> _infoHandlers;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::ClothesPanel

namespace Drapo::DressUp::Views::Clothes
{

// Remove all: faded out and not tappable while the look wears no clothes.
class RemoveAllButton final : public GenericButtonBehaviour, public PresentationLayer::Presenters::DressUp::ClothesPanel::IRemoveAllView
{
public:
    Platform::Engine::Ref<PresentationLayer::Views::DressUp::Animations::FadeButtonAnimationComponent> fadeComponent;

    void Execute() override;
    void Hide() override;
    void Show() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PresentationLayer::Presenters::DressUp::ClothesPanel::RemoveAllPresenter> _presenter;
};

// The send button; the submission shows its progress on `loader`.
class SubmitButton final : public GenericButtonBehaviour, public PresentationLayer::Presenters::DressUp::ClothesPanel::ISubmitView
{
public:
    Platform::Engine::Ref<PresentationLayer::Views::Loading::Loader> loader;

    void Execute() override;
    void ShowProgress(float rotatingSpeed) override;
    void HideProgress() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PresentationLayer::Presenters::DressUp::ClothesPanel::SubmitPresenter> _presenter;
};

} // namespace Drapo::DressUp::Views::Clothes
