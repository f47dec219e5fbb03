/*
 * Fills a gift card from its view model and can slide it in from the side. `Show` turns the view,
 * then hands the same rotation to `ShowStarsThreshold`, so the card and its stars tilt alike.
 * `Animate` waits on the tween that `SlideIn` starts; that tween moves the view's own transform,
 * which is the key `OnDisable` kills it by.
 */
#include "Views/Gifts/GiftView.h"

#include "Platform/Engine/Tweens/TransformTweens.h"
#include "Platform/Engine/Tweens/Tweens.h"

namespace Drapo::PresentationLayer::Views::Gifts
{

using namespace Platform::Engine;
using ::Drapo::Api::Rewards::GiftRotationSide;
using ::Drapo::Api::Rewards::GiftViewModel;

void GiftView::Show(const GiftViewModel& viewModel)
{
    _currentViewModel = viewModel;
    const Vector3 rotation{0.0f, 0.0f, static_cast<float>(viewModel.GiftRotationSide) * Angle};
    GetTransform().SetLocalEulerAngles(rotation);
    ShowStarsThreshold(viewModel, rotation);
    for (auto& part : borderParts)
        if (auto* object = part.Get())
            object->SetActive(viewModel.ShowBorder);
    if (auto* card = rewardCard.Get())
        card->Show(viewModel.Reward);
}

void GiftView::ShowStarsThreshold(const GiftViewModel& model, const Vector3& localRotation)
{
    auto* stars = starsThresholdView.Get();
    if (stars == nullptr)
        return;
    stars->GetGameObject().SetActive(model.ShowStars());
    if (!model.ShowStars())
        return;
    auto& transform = stars->GetTransform();
    transform.SetLocalPosition(model.GiftRotationSide == GiftRotationSide::Left ? leftStarPosition : rightStarPosition);
    transform.SetLocalEulerAngles(localRotation);
    stars->Show(model.Stars);
}

Tween GiftView::SlideIn(int xDirection)
{
    Transform& transform = GetTransform();
    // Read before the shift, as it is where the slide ends: at x 500 with `slideDistance` 200 and
    // direction -1, the view jumps to 300 and slides back to 500.
    const Vector3 at = transform.Position();
    transform.SetPosition({at.x + slideDistance * static_cast<float>(xDirection), at.y, 0.0f});
    return TransformTweens::Move(transform, at, SlideSeconds);
}

Platform::Task<> GiftView::Animate(int xDirection)
{
    return SlideIn(xDirection).AwaitEnd();
}

void GiftView::OnDisable()
{
    // A view given back to its pool stops where it is.
    Tweens::Kill(&GetTransform());
}

} // namespace Drapo::PresentationLayer::Views::Gifts
