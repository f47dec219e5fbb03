/*
 * Declares the engine-side half of the dress-code indicators: a total button, a list with its
 * pooled rows, and a group of blinking graphics. Three of the views implement an interface their
 * presenter calls and share ownership of that presenter until they are destroyed, while the rows
 * are filled and updated by the list. The public Ref fields are wired from outside and may stay
 * empty. Buttons must be wired before Start or Awake, because their listeners are added once,
 * there.
 */
#pragma once

#include "Api/Analytics/ITutorialEventsService.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/DressUp/DressCode/DressCodePresenter.h"
#include "Presenters/DressUp/DressCode/DressCodeTotalPresenter.h"
#include "Views/Common/Tweeners/BaseTweenSequence/BounceTween.h"
#include "Views/Common/Tweeners/TweenGroup.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::DressUp::Views::DressCode
{

// The dress-code total button: "ready of total"; a tap opens or closes the dress-code list.
class DressCodeTotalView final : public ::Framework::Core::Views::BaseView,
                                 public PresentationLayer::Presenters::DressUp::DressCode::IDressCodeTotal
{
public:
    // Without it the view still shows its text, but no tap reaches the presenter.
    Platform::Engine::Ref<Platform::Engine::Button> openDressCode;
    Platform::Engine::Ref<Platform::Engine::Label> text;
    // Shown and hidden with the view, when there is one.
    Platform::Engine::Ref<Platform::Engine::GameObject> reminder;

    // Expects finished text: it goes to the label as it is, without the rich-text escaping that a
    // row applies to its condition.
    void UpdateLocalization(const std::string& localizedText) override;
    // Switches the view's whole game object, and the reminder along with it.
    void Activate(bool activate) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Empty until the presenter's OnStart has returned and again from the beginning of OnDestroy,
    // hence the check in the tap handler.
    std::shared_ptr<PresentationLayer::Presenters::DressUp::DressCode::DressCodeTotalPresenter> _presenter;
    // Handle of the button's listener, which captures a raw `this` and so has to be dropped when
    // the view is destroyed.
    Platform::Disposable _click;
};

// One condition's row of the dress-code list: its text, its tick and colours by its counter; a
// tap filters the item list to it. In the tutorial it pulses until its first tap.
class DressCodeItemView final : public Platform::Engine::Behaviour,
                                public ApplicationLayer::ViewPool::IPoolingGameObject,
                                public ApplicationLayer::ViewPool::IView<Shared::Models::Rewards::Responses::ChallengeRequirementModel>
{
public:
    using Requirement = Shared::Models::Rewards::Responses::ChallengeRequirementModel;

    Platform::Engine::Ref<Platform::Engine::Label> label;
    // Stays visible in both states; only its colour tells finished from unfinished.
    Platform::Engine::Ref<Platform::Engine::Image> checkmark;
    // Visible only while the condition is finished, the opposite of `back`.
    Platform::Engine::Ref<Platform::Engine::GameObject> galka;
    Platform::Engine::Ref<Platform::Engine::GameObject> back;
    Platform::Engine::Ref<Platform::Engine::Button> button;
    // Started in Awake when the tutorial is available; killed by a tap or by the row's
    // destruction.
    Platform::Engine::Ref<PresentationLayer::Views::Common::Tweeners::BaseTweenSequence::BounceTween> pulseTween;
    // Both colours default to white, so the mark looks the same in either state until at least one
    // of them is set.
    Platform::Engine::Color finishedColor = Platform::Engine::Color::White();
    Platform::Engine::Color notFinishedColor = Platform::Engine::Color::White();

    // Either service may be null: without the first no taps are tracked, without the second the
    // row never pulses. The tutorial service has to arrive before Awake, which reads it.
    void Constructor(std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
                     std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService);
    using InjectMethod = Platform::DI::Method<&DressCodeItemView::Constructor>;

    // Replaces the condition and its text but leaves tick and colours alone; those wait for
    // UpdateCounter.
    void Show(const Requirement& model) override;
    void UpdateCounter(const ::Drapo::DressUpServices::DressCodeCounter& counterModel);
    // Emits the tapped condition. Handing out an observable keeps the right to emit inside the
    // row.
    Platform::Rx::Observable<Requirement> Click() const { return _click.AsObservable(); }
    void OnDressCodeClick();

    // Empty until the first Show. Nothing in this class clears it, so a row back in the pool keeps
    // its last condition until it is shown again.
    const std::optional<Requirement>& Model() const { return _model; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Api::Analytics::ITutorialEventsService> _tutorialEvents;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
    std::optional<Requirement> _model;
    Platform::Rx::Subject<Requirement> _click;
    Platform::Disposable _buttonClick;
};

// The dress-code list: a pooled row per condition, in order, made once when it starts.
class DressCodeView final : public ::Framework::Core::Views::BaseView,
                            public PresentationLayer::Presenters::DressUp::DressCode::IDressCodeView
{
public:
    // Optional container for the rows; the view's own transform stands in when it is empty.
    Platform::Engine::Ref<Platform::Engine::Transform> parent;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService);
    using InjectMethod = Platform::DI::Method<&DressCodeView::Construct, ::Framework::Core::Views::BaseView>;

    // Replaces the whole set: the present rows are released, then one is taken from the pool per
    // item, in the given order.
    void UpdateLabels(const std::vector<Shared::Models::Rewards::Responses::ChallengeRequirementModel>& items) override;
    // Counters must follow the order of the last UpdateLabels call, because nothing but the index
    // ties a counter to its row.
    void UpdateCounters(const std::vector<::Drapo::DressUpServices::DressCodeCounter>& counters) override;
    void OnDressCodeClick(const Shared::Models::Rewards::Responses::ChallengeRequirementModel& model);

    // In the order of the conditions. An entry can read as null if its row was destroyed
    // elsewhere, so test it before use.
    const std::vector<Platform::Engine::Ref<DressCodeItemView>>& ActiveItems() const { return _activeItems; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ReleaseRows();

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _pool;
    // References only: the rows are borrowed from the pool and go back through ReleaseRows.
    std::vector<Platform::Engine::Ref<DressCodeItemView>> _activeItems;
    // One subscription per row, filled and cleared together with `_activeItems`.
    std::vector<Platform::Disposable> _rowClicks;
    std::shared_ptr<PresentationLayer::Presenters::DressUp::DressCode::DressCodePresenter> _presenter;
};

} // namespace Drapo::DressUp::Views::DressCode

namespace Drapo::PresentationLayer::Views::DressUp::Views::DressCode::Blinker
{

// Graphics that blink (`tweenGroup`) while the dress code is incomplete and take
// `finishedColor` once it is complete.
class DressCodeAnimationView final : public ::Framework::Core::Views::BaseView,
                                     public Presenters::DressUp::DressCode::IDressCodeAnimationView
{
public:
    // Painted together in one colour; entries whose graphic is gone are skipped.
    std::vector<Platform::Engine::Ref<Platform::Engine::Graphic>> graphics;
    // White by default, as is `initColor`: with neither set, the complete and incomplete looks
    // share one colour.
    Platform::Engine::Color finishedColor = Platform::Engine::Color::White();
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> tweenGroup;
    Platform::Engine::Color initColor = Platform::Engine::Color::White();

    void StopAnimate() override;
    void StartAnimate() override;

    // Null before Start and after OnDestroy. The view keeps ownership.
    const Presenters::DressUp::DressCode::DressCodeAnimationPresenter* Presenter() const { return _presenter.get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Sets the colour at once, without a tween.
    void Paint(Platform::Engine::Color color);

    std::shared_ptr<Presenters::DressUp::DressCode::DressCodeAnimationPresenter> _presenter;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::DressCode::Blinker
