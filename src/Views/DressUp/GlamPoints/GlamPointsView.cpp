/*
 * Drives a slider and its text from a requirement and a progress share. The requirement sets the
 * slider's range, and each progress update then moves it and rewrites the text from the slider's
 * own numbers. Taps on the optional button are passed on through a subject.
 */
#include "Views/DressUp/GlamPoints/GlamPointsView.h"

#include "Platform/Engine/GameObject.h"

#include <cmath>
#include <string>

namespace Drapo::PresentationLayer::Views::DressUp::Views::GlamPoints
{

namespace
{

// To the nearest whole number, halves to the even one (12.5 reads 12, 13.5 reads 14).
long RoundHalfToEven(float value)
{
    // lrint follows the current rounding mode, which by default is to nearest with halves to even.
    return std::lrint(static_cast<double>(value));
}

} // namespace

void ProgressBarView::SetUp(float maxValue)
{
    auto* bar = slider.Get();
    if (bar == nullptr)
        return;
    // With a maximum of 0 the range becomes -1 to 0, so it never has zero width.
    bar->SetMinValue(maxValue == 0.0f ? -1.0f : 0.0f);
    GetGameObject().SetActive(maxValue != 0.0f);
    bar->SetMaxValue(maxValue);
}

void ProgressBarView::SetValue(float value, bool normalized)
{
    if (auto* bar = slider.Get())
    {
        if (normalized)
            bar->SetNormalizedValue(value);
        else
            bar->SetValue(value);
    }
    // SetUp leaves the text alone, so a new maximum is shown only after this call. With a maximum
    // of 200, a normalized 0.25 reads "50/200".
    UpdateText();
}

void ProgressBarView::UpdateText()
{
    auto* bar = slider.Get();
    auto* text = label.Get();
    if (bar == nullptr || text == nullptr)
        return;
    text->SetText(std::to_string(RoundHalfToEven(bar->Value())) + "/" + std::to_string(RoundHalfToEven(bar->MaxValue())));
}

void GlamPointsView::Start()
{
    if (auto* control = button.Get())
        _click = control->OnClick().AddListener([this] { _clicked.OnNext(Platform::unit); });
    BaseViewWithPresenter::Start();
}

void GlamPointsView::OnDestroy()
{
    if (button)
        _click.Dispose();
    BaseViewWithPresenter::OnDestroy();
}

void GlamPointsView::SetGlamRequirement(int requirement)
{
    if (auto* bar = progressBar.Get())
        bar->SetUp(static_cast<float>(requirement));
}

void GlamPointsView::UpdateProgress(float progress)
{
    if (auto* bar = progressBar.Get())
        bar->SetValue(progress, true);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::GlamPoints
