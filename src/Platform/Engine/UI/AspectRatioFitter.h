#pragma once

#include "Platform/Engine/UI/ILayoutController.h"
#include "Platform/Engine/UI/UIBehaviour.h"

namespace Platform::Engine
{

// Keeps its own rectangle at an aspect ratio (width ÷ height): one side follows the other, or the
// rectangle fits inside its parent or covers it, centred on the parent's anchors. It applies at
// once when enabled or changed and whenever its rectangle changes.
class AspectRatioFitter final : public UIBehaviour, public ILayoutSelfController
{
public:
    enum class AspectMode
    {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4,
    };

    AspectMode GetAspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode value);
    float AspectRatio() const { return _aspectRatio; }
    // A ratio that is not positive is taken as 0.001 (the rectangle cannot be flat).
    void SetAspectRatio(float value);

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }

protected:
    void OnEnable() override { UpdateRect(); }
    void OnRectTransformDimensionsChange() override { UpdateRect(); }
    void OnTransformParentChanged() override { UpdateRect(); }

private:
    void UpdateRect();

    AspectMode _aspectMode = AspectMode::None;
    float _aspectRatio = 1.0f;
    bool _updating = false;
};

} // namespace Platform::Engine
