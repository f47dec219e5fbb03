#pragma once

#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/ICanvasRaycastFilter.h"
#include "Platform/Engine/UI/ILayoutElement.h"

#include <optional>

namespace Platform::Engine
{

// A sprite drawn in its rectangle: stretched (simple), nine-sliced by the sprite's borders,
// tiled, or filled up to a share of the rectangle. Without a sprite it is a plain rectangle of
// its colour. As a layout element it asks for the sprite's native size (its pixels at the
// canvas's reference pixels per unit); sliced and tiled images ask for at least their borders.
//
// `IsRaycastLocationValid` is the hook for shaped touch areas: the base lets every touch inside
// the rectangle hit; a derived image (a dark overlay with holes) refuses the points it lets
// through.
class Image : public Graphic, public ICanvasRaycastFilter, public ILayoutElement
{
public:
    Detail::CanvasRole GetCanvasRole() const override { return Detail::CanvasRole::Image; }
    enum class Type
    {
        Simple = 0,
        Sliced = 1,
        Tiled = 2,
        Filled = 3,
    };
    enum class FillMethod
    {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4,
    };

    const std::optional<::Platform::Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::optional<::Platform::Engine::Sprite> value);
    Type GetType() const { return _type; }
    void SetType(Type value);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);

    // Filled images: the share shown, clamped to [0, 1].
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);
    ::Platform::Engine::Image::FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod value);
    // The side or corner the fill starts from (0 to 3 by the fill method, as the engine numbers
    // them: left or bottom first).
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int value);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);

    // Sets the rectangle to the sprite's native size (nothing without a sprite); the anchors
    // close on their minimum.
    void SetNativeSize();

    bool IsRaycastLocationValid(Vector2 screenPoint) const override { return true; }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

private:
    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;

    std::optional<::Platform::Engine::Sprite> _sprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    float _fillAmount = 1.0f;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

} // namespace Platform::Engine
