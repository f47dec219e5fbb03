/*
 * Draws one challenge onto a card's widgets and announces taps, model changes and status refreshes
 * through three subjects. Show and UpdateModel store a model and run the full redraw, which
 * signals the change first, then fills texts and marks and ends with the picture load. A presenter
 * is built at enable and ended at disable. The disable also forgets which picture was loaded, so
 * the next enable fetches it again. Awake has to run before the first redraw, because the picture
 * load uses the loader it creates without a check.
 */
#include "Views/ChallengeScreen/Cards/CardChallengeView.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/RichText.h"
#include "Platform/Tasks/Waits.h"
#include "Services/Cache/UrlPathUtils.h"

#include <utility>

namespace Drapo::Challenges::Cards
{

using Platform::Engine::Ref;
using Platform::Engine::RichText;
using Step = ApplicationLayer::Tutorial::ITutorialService::Step;

namespace
{

// Does nothing when the reference resolves to null, so callers may pass parts a card does not
// have.
void SetActive(const Ref<Platform::Engine::GameObject>& object, bool active)
{
    if (auto* target = object.Get())
        target->SetActive(active);
}

void SetText(const Ref<Platform::Engine::Label>& label, std::string text)
{
    if (auto* target = label.Get())
        target->SetText(std::move(text));
}

} // namespace

void CardChallengeView::Construct(std::shared_ptr<Api::Localization::ILocalization> localization,
                                  std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial)
{
    _localization = std::move(localization);
    _tutorial = std::move(tutorial);
}

void CardChallengeView::Awake()
{
    // Owned by the card, which its button never outlives: `this` is alive at every tap.
    if (auto* button = buttonView.Get())
        button->OnClick().AddListener([this] { _styleButtonClicked.OnNext(_model); }).AddTo(*this);
    // Created and bound to the picture once; later loads only change the address, version and
    // callbacks.
    _imageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
    if (auto* picture = challengeImage.Get())
        _imageLoader->Into(*picture);
    _imageLoader->DisposeOnDestroy(*this);
}

// Restores only what OnDisable discarded, the presenter and the picture, plus the draft mark. The
// other texts and badges keep what the last UpdateView drew.
void CardChallengeView::OnEnable()
{
    if (!PresenterBuilder)
        throw Platform::InvalidOperationException(Name() + ": the card was not injected, so it has no presenter builder");
    _presenter = PresenterBuilder->Build<CardChallengePresenter, ICardChallengeView>(this);
    _presenter->OnStart();
    // A card enabled before its first Show has no model yet; the redraw in Show starts the picture
    // load then.
    if (!_model)
        return;
    ShowSpinner();
    LoadImage();
    SetActive(draftMark, _model->IsDraft);
}

void CardChallengeView::OnDisable()
{
    if (_imageLoader)
        _imageLoader->Dispose();
    // Cleared together with the loader's disposal. If the old address and version stayed,
    // LoadImage would take its early return at the next enable and start no load.
    _hasCreatedSprite = false;
    _createdSpriteUrl.clear();
    _createdSpriteVersion = 0;
    // The member is emptied before End runs, so OnDestroy, or a call made from within End, finds
    // null and does not end the same presenter twice.
    if (auto presenter = std::exchange(_presenter, nullptr))
        presenter->End();
}

void CardChallengeView::OnDestroy()
{
    if (auto presenter = std::exchange(_presenter, nullptr))
        presenter->End();
}

void CardChallengeView::Show(const ChallengePtr& model)
{
    if (auto* tweens = hideTweens.Get())
        tweens->ResetAll();
    // A card reused during its hide may still carry the flag; while it is set, Hide returns
    // without playing.
    _hiding = false;
    // Before the redraw, so that a locked challenge keeps its button off.
    SetInteractive(true);
    _model = model;
    UpdateView();
}

void CardChallengeView::UpdateModel(ChallengePtr model)
{
    _model = std::move(model);
    UpdateView();
}

void CardChallengeView::UpdateView()
{
    if (!_model)
        return;
    // Keeps the model alive through the presenter's handling, which may replace it.
    const ChallengePtr model = _model;
    // Handlers run here, before the new texts are set. The texts and marks below come from the
    // local copy even if a handler stores another model.
    _onModelUpdated.OnNext(Platform::Unit{});

    // A missing tag counts as empty, which turns both badges off. Only the daily tag has a
    // localized text; other tags are written as they came, escaped.
    const std::string tag = model->Tag.value_or("");
    const bool daily = tag == "Daily";
    SetText(scheduleTagText, daily && _localization ? _localization->GetLocalization("UI/Daily") : RichText::Escape(tag));
    SetActive(scheduleTag, daily);
    SetActive(tutorialTag, tag == "Tutorial");

    SetText(mainTitleText, RichText::Escape(model->Name.Get()));
    SetActive(draftMark, model->IsDraft);

    // Requirements for 2 and 3 items add up to 5: the hanger mark shows and the dress-code-free
    // tag is off. With no requirements but 100 glamour points, both show.
    int expected = 0;
    if (model->Requirements)
        for (const auto& requirement : *model->Requirements)
            expected += requirement.ExpectedCount;
    SetText(hangers, expected > 0 || model->GlamourPoints > 0 ? HangerString : "");
    SetActive(dressCodeFreeTag, expected == 0);

    if (auto* glam = glamRequirement.Get())
    {
        // Until the submit step of the tutorial is completed, the label shows the fixed tutorial
        // figure, even for a challenge with 0 points. Without a tutorial service the model's own
        // value counts.
        if (!_tutorial || _tutorial->IsStepCompleted(Step::TutorialSubmitLook))
        {
            glam->SetText(std::to_string(model->GlamourPoints));
            glam->GetGameObject().SetActive(model->GlamourPoints > 0);
        }
        else
        {
            glam->SetText(GlamourPointForTutorial);
            glam->GetGameObject().SetActive(true);
        }
    }

    ShowSpinner();
    LoadImage();
}

void CardChallengeView::LoadImage()
{
    if (!_model)
        return;
    const std::string url = ApplicationLayer::API::UrlPathUtils::GetChallengeCardPath(_model->Id);
    // The address is built from the challenge's id, so id and version decide. After version 3 was
    // requested, a redraw with version 3 stops here, while version 4 loads again.
    if (_hasCreatedSprite && url == _createdSpriteUrl && _model->Version == _createdSpriteVersion)
    {
        // UpdateView and OnEnable turn the spinner on before calling, and no new load follows
        // whose end action would turn it off.
        HideSpinner();
        return;
    }
    // Remembered at the start: a later redraw with the same picture does not load it again, also
    // when this load fails.
    _hasCreatedSprite = true;
    _createdSpriteUrl = url;
    _createdSpriteVersion = _model->Version;
    // The callbacks hold weak handles only; the loader ends with the card.
    _imageLoader->WithUrl(url)
        .WithVersion(_model->Version)
        .WithStartAction(
            [tweens = imageShowTweens]
            {
                if (auto* group = tweens.Get())
                    group->ResetAll();
            })
        .WithDownloadedAction(
            [fitter = aspectRatioFitter, tweens = imageShowTweens](const Platform::Engine::Sprite& sprite)
            {
                // A sprite of 800 by 400 sets the ratio to 2. One without height is skipped to
                // avoid a division by zero, and the fitter keeps its earlier ratio.
                const auto rect = sprite.Rect();
                if (auto* aspect = fitter.Get(); aspect != nullptr && rect.height > 0.0f)
                    aspect->SetAspectRatio(rect.width / rect.height);
                if (auto* group = tweens.Get())
                    group->RunAll();
            })
        .WithEndAction(
            [spinner = loader]
            {
                if (auto* progress = spinner.Get())
                    progress->HideProgress();
            })
        .StartLoading();
}

void CardChallengeView::ShowSpinner()
{
    if (auto* progress = loader.Get())
        progress->ShowProgress(SpinnerTurnSeconds);
}

void CardChallengeView::HideSpinner()
{
    if (auto* progress = loader.Get())
        progress->HideProgress();
}

void CardChallengeView::UpdateStatus(float progress, const std::string& text)
{
    // Both marks go off first, so a drop in progress clears what a higher one left. Progress 0
    // then hides the label, 40 shows text and tint, and 100 adds the last-step message. The
    // comparisons are exact: 99.9 still counts as under way.
    SetActive(lastStepMessage, false);
    SetActive(imageTint, false);
    auto* label = status.Get();
    if (progress == 0.0f)
    {
        if (label != nullptr)
            label->GetGameObject().SetActive(false);
        return;
    }
    if (label != nullptr)
    {
        label->GetGameObject().SetActive(true);
        label->SetText(text);
    }
    SetActive(imageTint, true);
    if (progress == 100.0f)
        SetActive(lastStepMessage, true);
}

void CardChallengeView::SetStatusTimeTillExpire(const std::string& text)
{
    if (auto* timer = statusTimeTillExpireText.Get())
        timer->SetText(text);
}

void CardChallengeView::LockCard(int level)
{
    _cachedLevel = level;
    if (auto* lock = lockView.Get())
        lock->SetLevel(level);
    SetInteractive(false);
    if (auto* lock = lockView.Get())
        lock->Lock();
    SetActive(tagsGroup, false);
}

// Reverses LockCard. The level is only remembered here, not passed to the lock view.
void CardChallengeView::UnlockCard(int level)
{
    _cachedLevel = level;
    if (auto* lock = lockView.Get())
        lock->Unlock();
    SetActive(tagsGroup, true);
    SetInteractive(true);
}

void CardChallengeView::UpdateStatusHandle()
{
    _onStatusUpdate.OnNext(Platform::Unit{});
}

// Redraws the title alone, without the model-updated signal or a picture load. A null model or one
// with another id is ignored.
void CardChallengeView::UpdateLocalization(const ChallengePtr& model)
{
    if (!model || !_model || model->Id != _model->Id)
        return;
    _model = model;
    SetText(mainTitleText, RichText::Escape(_model->Name.Get()));
}

void CardChallengeView::SetInteractive(bool interactive)
{
    if (auto* button = buttonView.Get())
        button->SetInteractable(interactive);
}

Platform::Task<> CardChallengeView::SetLayout()
{
    return RunSetLayout(Ref<CardChallengeView>(this));
}

Platform::Task<> CardChallengeView::RunSetLayout(Ref<CardChallengeView> self)
{
    // The width is read only after the frame's end, when the layout has had its turn. A card
    // 394.23 wide then gets a preferred height of 300.
    co_await Platform::WaitForEndOfFrame();
    if (!self)
        co_return;
    auto* element = self->layoutElement.Get();
    auto* rect = self->cardRect.Get();
    if (element != nullptr && rect != nullptr)
        element->SetPreferredHeight(rect->Rect().width / AspectRatio);
}

Platform::Task<> CardChallengeView::Hide()
{
    return RunHide(Ref<CardChallengeView>(this));
}

Platform::Task<> CardChallengeView::RunHide(Ref<CardChallengeView> self)
{
    // A second caller returns at once and does not wait for the animation already running.
    if (self->_hiding)
        co_return;
    self->_hiding = true;
    // Stays off after the animation ends; Show turns the button on again.
    self->SetInteractive(false);
    if (auto* tweens = self->hideTweens.Get())
    {
        Platform::Task<> hidden = tweens->RunAllTask();
        co_await hidden;
    }
    // The card may have been destroyed during the animation, so the handle is tested again before
    // any member is touched.
    if (!self)
        co_return;
    self->_hiding = false;
}

} // namespace Drapo::Challenges::Cards
