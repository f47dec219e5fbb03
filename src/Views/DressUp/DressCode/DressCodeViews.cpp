/*
 * Connects the dress-code widgets to their presenters: decisions arrive as view calls, taps go
 * back as presenter calls. The total button, the list and the blinking view each build a presenter
 * from the injected builder when they start or awake, and end it when they are destroyed. Rows
 * have no presenter; the list borrows them from a pool. A tap on a row goes from its button
 * through the row's subject to the list, and from there to the list's presenter. Linked objects
 * are looked up at the time of use, and a missing one is skipped.
 */
#include "Views/DressUp/DressCode/DressCodeViews.h"

#include "Framework/Core/Builders/PresenterBuilder.h"
#include "Framework/ViewPool/PoolExtensions.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/RichText.h"

#include <utility>

namespace Drapo::DressUp::Views::DressCode
{

using PresentationLayer::Presenters::DressUp::DressCode::DressCodePresenter;
using PresentationLayer::Presenters::DressUp::DressCode::DressCodeTotalPresenter;
using PresentationLayer::Presenters::DressUp::DressCode::IDressCodeTotal;
using PresentationLayer::Presenters::DressUp::DressCode::IDressCodeView;
using Requirement = Shared::Models::Rewards::Responses::ChallengeRequirementModel;

namespace
{

// OnStart runs before the caller has stored the result, so whatever the presenter calls on the
// view from there finds the view's `_presenter` still empty. Throws when the builder was not
// injected.
template <typename TPresenter, typename TView, typename TBuilder> std::shared_ptr<TPresenter> BuildAndStart(TBuilder& builder, const std::string& name, TView* view)
{
    if (!builder)
        throw Platform::InvalidOperationException(name + ": the view was not injected, so it has no presenter builder");
    auto presenter = builder->template Build<TPresenter, TView>(view);
    presenter->OnStart();
    return presenter;
}

} // namespace

void DressCodeTotalView::Start()
{
    _presenter = BuildAndStart<DressCodeTotalPresenter, IDressCodeTotal>(PresenterBuilder, Name(), this);
    if (auto* button = openDressCode.Get())
        _click = button->OnClick().AddListener(
            [this]
            {
                if (_presenter)
                    _presenter->ShowDressCodes();
            });
}

void DressCodeTotalView::OnDestroy()
{
    if (openDressCode)
        _click.Dispose();
    // Moving the pointer out first leaves `_presenter` empty while End runs, so a tap or another
    // call in that time finds no presenter to use.
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void DressCodeTotalView::UpdateLocalization(const std::string& localizedText)
{
    if (auto* label = text.Get())
        label->SetText(localizedText);
}

void DressCodeTotalView::Activate(bool activate)
{
    GetGameObject().SetActive(activate);
    if (auto* shown = reminder.Get())
        shown->SetActive(activate);
}

void DressCodeItemView::Constructor(std::shared_ptr<Api::Analytics::ITutorialEventsService> tutorialEvents,
                                    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
{
    _tutorialEvents = std::move(tutorialEvents);
    _tutorialService = std::move(tutorialService);
}

void DressCodeItemView::Awake()
{
    if (auto* control = button.Get())
        _buttonClick = control->OnClick().AddListener([this] { OnDressCodeClick(); });
    // Checked once, when the row awakes: a tutorial that becomes available later does not start
    // the pulse.
    if (_tutorialService && _tutorialService->Available())
        if (auto* pulse = pulseTween.Get())
            pulse->Run().Forget();
}

void DressCodeItemView::OnDestroy()
{
    if (button)
        _buttonClick.Dispose();
    if (auto* pulse = pulseTween.Get())
        pulse->SafeKillTween();
}

void DressCodeItemView::Show(const Requirement& model)
{
    // Kept as a copy because the tap comes later, when the caller's model may be gone. Until this
    // first assignment a tap has nothing to report.
    _model = model;
    // Escaped so that characters with a meaning in rich text appear literally instead of
    // formatting the label.
    if (auto* text = label.Get())
        text->SetText(Platform::Engine::RichText::Escape(model.Text.Get()));
}

void DressCodeItemView::UpdateCounter(const ::Drapo::DressUpServices::DressCodeCounter& counterModel)
{
    // All three parts are set in both directions, so a reused pooled row sheds the look of its
    // earlier condition: finished means tick on, `finishedColor`, backing off; unfinished means
    // the reverse.
    const bool finished = counterModel.Finished();
    if (auto* tick = galka.Get())
        tick->SetActive(finished);
    if (auto* mark = checkmark.Get())
        mark->SetColor(finished ? finishedColor : notFinishedColor);
    if (auto* backing = back.Get())
        backing->SetActive(!finished);
}

void DressCodeItemView::OnDressCodeClick()
{
    // The pulse ends before the model check, so even a tap on a row without a condition stops it.
    if (auto* pulse = pulseTween.Get())
        pulse->SafeKillTween();
    if (!_model)
        return;
    // Copied before anyone is notified: if a subscriber causes Show to be called on this row, the
    // open event below still names the condition that was tapped.
    const Requirement model = *_model;
    if (_tutorialEvents)
        _tutorialEvents->TrackDressCodeCategoryClick(&model);
    // Subscribers run inside this call, which puts the click event before their work and the open
    // event after it.
    _click.OnNext(model);
    if (_tutorialEvents)
        _tutorialEvents->TrackDressCodeCategoryOpen(&model);
}

void DressCodeView::Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService)
{
    _pool = std::move(poolService);
}

void DressCodeView::Awake()
{
    // Needs the pool injected beforehand: labels sent by the presenter during its start produce no
    // rows without it.
    _presenter = BuildAndStart<DressCodePresenter, IDressCodeView>(PresenterBuilder, Name(), this);
}

void DressCodeView::OnDestroy()
{
    // The presenter ends first, then the subscriptions go. Here the rows are only forgotten, not
    // handed back to the pool as ReleaseRows does.
    if (auto presenter = std::move(_presenter))
        presenter->End();
    for (auto& click : _rowClicks)
        click.Dispose();
    _rowClicks.clear();
    _activeItems.clear();
}

void DressCodeView::ReleaseRows()
{
    // Unsubscribed before the rows go back: a released row can be shown again for another owner,
    // and its taps must not reach this list.
    for (auto& click : _rowClicks)
        click.Dispose();
    _rowClicks.clear();
    for (auto& row : _activeItems)
        if (auto* live = row.Get(); live != nullptr && _pool)
            _pool->GetPool().Release(*live);
    _activeItems.clear();
}

void DressCodeView::UpdateLabels(const std::vector<Requirement>& items)
{
    // Runs before the pool check, so a new set of conditions replaces the old rows and is never
    // appended to them.
    ReleaseRows();
    if (!_pool)
        return;
    auto& pool = _pool->GetPool();
    // Rows go under `parent` when it is set, otherwise directly under this view's own transform.
    Platform::Engine::Transform* under = parent ? parent.Get() : &GetTransform();
    for (const auto& condition : items)
    {
        auto& row = PresentationLayer::Views::ViewPool::PoolExtensions::Show<DressCodeItemView>(pool, condition, under);
        _rowClicks.push_back(row.Click().Subscribe([this](const Requirement& model) { OnDressCodeClick(model); }));
        _activeItems.emplace_back(row);
    }
}

// The shorter list sets the limit: with three rows and two counters the third row keeps its
// present look, and surplus counters are ignored.
void DressCodeView::UpdateCounters(const std::vector<::Drapo::DressUpServices::DressCodeCounter>& counters)
{
    // Rows and counters come from the same conditions, matched by place.
    for (std::size_t i = 0; i < _activeItems.size() && i < counters.size(); ++i)
        if (auto* row = _activeItems[i].Get())
            row->UpdateCounter(counters[i]);
}

void DressCodeView::OnDressCodeClick(const Requirement& model)
{
    if (_presenter)
        _presenter->OnDressCodeClick(model);
}

} // namespace Drapo::DressUp::Views::DressCode

namespace Drapo::PresentationLayer::Views::DressUp::Views::DressCode::Blinker
{

using Presenters::DressUp::DressCode::DressCodeAnimationPresenter;
using Presenters::DressUp::DressCode::IDressCodeAnimationView;

void DressCodeAnimationView::Start()
{
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the view was not injected, so it has no presenter builder");
    // Unlike BuildAndStart, this stores the presenter before starting it, so `_presenter` is
    // already set during OnStart.
    _presenter = PresenterBuilder->Build<DressCodeAnimationPresenter, IDressCodeAnimationView>(this);
    _presenter->OnStart();
    // After the presenter's first decision: a look complete already shows the start colour.
    Paint(initColor);
}

void DressCodeAnimationView::OnDestroy()
{
    if (auto presenter = std::move(_presenter))
        presenter->End();
}

void DressCodeAnimationView::Paint(Platform::Engine::Color color)
{
    for (const auto& graphic : graphics)
        if (auto* live = graphic.Get())
            live->SetColor(color);
}

void DressCodeAnimationView::StartAnimate()
{
    if (auto* group = tweenGroup.Get())
    {
        // Stopped and reset first, so a repeated call restarts the blinking from its beginning and
        // does not stack a second run on the first.
        group->StopAll();
        group->ResetAll();
        group->RunAll();
    }
    Paint(initColor);
}

void DressCodeAnimationView::StopAnimate()
{
    if (auto* group = tweenGroup.Get())
    {
        group->StopAll();
        group->ResetAll();
    }
    // Painted last, so that `finishedColor` is what remains after the tweens have been stopped and
    // reset.
    Paint(finishedColor);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::DressCode::Blinker
