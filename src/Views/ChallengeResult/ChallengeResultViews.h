#pragma once

#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Platform/Rx/Disposable.h"
#include "Views/ChallengeResult/ChallengeRanking.h"
#include "Views/ChallengeResult/ResultPlaceVisualData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeResult
{

// One labelled share of a star total.
struct BonusModel
{
    std::string Name;
    double Value = 0;
};

struct BigStarModel
{
    std::vector<BonusModel> Bonuses;
};

// One bonus under the big star: its name and its stars ("F1").
class SmallStarComponent : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> title;
    Platform::Engine::Ref<Platform::Engine::Label> value;

    void Show(const BonusModel& bonus);
    void Hide();
};

// The star total ("F1") and the bonuses on the small stars, as many as both have.
class BigStarComponent : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> totalValueLabel;
    std::vector<Platform::Engine::Ref<SmallStarComponent>> bonusStars;

    void Show(const BigStarModel& model);
};

// The player's place with its crown and laurels, coloured and drawn by the place's style; the
// crown is hidden for a style without one.
class PlaceLabel : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> userPlace;
    std::vector<Platform::Engine::Ref<Platform::Engine::Image>> laurels;
    Platform::Engine::Ref<Platform::Engine::Image> crown;
    std::shared_ptr<const ResultPlaceVisualData> stylesData;

    // `place` as shown: 1 for the first place.
    void SetPlace(int place);
};

// The challenge's card picture; the loader is made at the first show and goes with the card.
class ChallengeImageCard : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> cardImage;

    void Show(const std::string& imageUrl);

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<ApplicationLayer::ImageLoader> _loader;
};

// One look of the ranking strip: its small picture, its stars ("F1"), its owner's name and, for
// the player's own, the border. A tap raises `ClickEvent` with the look. The picture is hidden
// until its load ends; the loader goes whenever the row is disabled (a row is filled while the
// dialog is still inactive, so the load starts when the row becomes active). Pooled ("default"
// pool, "lookView"). Main thread only.
class LookView : public ::Framework::Core::Views::BaseView,
                 public ApplicationLayer::ViewPool::IView<LookViewModel>,
                 public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> girl;
    Platform::Engine::Ref<Platform::Engine::Label> score;
    Platform::Engine::Ref<Platform::Engine::Label> nameLabel;
    Platform::Engine::Ref<Platform::Engine::GameObject> border;
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Show(const LookViewModel& model) override;
    const std::optional<LookViewModel>& Model() const { return _model; }
    Platform::Engine::UIEvent<const LookViewModel&>& ClickEvent() { return _click; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartLoad();
    void DropLoader();

    std::optional<LookViewModel> _model;
    std::unique_ptr<ApplicationLayer::ImageLoader> _loader;
    Platform::Engine::UIEvent<const LookViewModel&> _click;
    Platform::Rx::Disposable _tap;
};

// The strip of the group's looks: rows from the pool "default" under `parent`, padded so that a
// row can stand in the middle of the screen and snapped to the player's own. The screen's width
// is read in the strip's canvas units as the width of the scroll area, which spans the screen. A
// tap on a row opens the look enlarged (with its owner's icon when the owner is known), unless that
// dialog shows already. Main thread only.
class LooksView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> parent;
    Platform::Engine::Ref<Platform::Engine::HorizontalLayoutGroup> layoutGroup;
    Platform::Engine::Ref<Platform::Engine::ScrollRect> scroll;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> pools,
                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<::Framework::Device::IVibrationService> vibration);
    using InjectMethod = Platform::DI::Method<&LooksView::Construct>;

    void Show(const std::vector<LookViewModel>& items);
    // Gives every row back to the pool.
    void Hide();
    void SnapTo(int index);

    float ItemWidth() const { return _itemWidth; }
    int Padding() const { return _padding; }
    const std::vector<Platform::Engine::Ref<LookView>>& Rows() const { return _rows; }

protected:
    void OnDestroy() override;

private:
    void OpenLook(const LookViewModel& model);

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pools;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibration;
    float _itemWidth = 0.0f;
    int _padding = 0;
    std::vector<Platform::Engine::Ref<LookView>> _rows;
    std::vector<Platform::Rx::Disposable> _clicks;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeResult
