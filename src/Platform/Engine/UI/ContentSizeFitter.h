#pragma once

#include "Platform/Engine/UI/ILayoutController.h"
#include "Platform/Engine/UI/UIBehaviour.h"

namespace Platform::Engine
{

// Sizes its own rectangle, per axis, to the minimum or preferred size that the object's layout
// elements ask for (a layout group: what its children need; a label: its text), keeping the
// anchors. Unconstrained leaves the axis alone.
class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController
{
public:
    enum class FitMode
    {
        Unconstrained = 0,
        MinSize = 1,
        PreferredSize = 2,
    };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

} // namespace Platform::Engine
