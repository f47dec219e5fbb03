/*
 * Derives an image's layout sizes from its sprite and stores the settings it is drawn with. Each
 * setter marks the image in `ChangeStamps`; those for the sprite and the type also dirty the
 * layout, since the preferred sizes depend on them. No size is cached: each read works from the
 * current sprite.
 */
#include "Platform/Engine/UI/Image.h"

#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::Engine
{

void Image::SetSprite(std::optional<::Platform::Engine::Sprite> value)
{
    _sprite = std::move(value);
    Detail::ChangeStamps::Mark(*this);
    SetLayoutDirty();
}

void Image::SetType(Type value)
{
    if (_type == value)
        return;
    _type = value;
    Detail::ChangeStamps::Mark(*this);
    SetLayoutDirty();
}

void Image::SetFillAmount(float value)
{
    // `std::clamp` would hand NaN back, as comparisons with it are false, so it becomes 0 first.
    _fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    Detail::ChangeStamps::Mark(*this);
}

void Image::SetPreserveAspect(bool value)
{
    _preserveAspect = value;
    Detail::ChangeStamps::Mark(*this);
}

void Image::SetFillMethod(FillMethod value)
{
    _fillMethod = value;
    Detail::ChangeStamps::Mark(*this);
}

void Image::SetFillOrigin(int value)
{
    _fillOrigin = value;
    Detail::ChangeStamps::Mark(*this);
}

void Image::SetFillClockwise(bool value)
{
    _fillClockwise = value;
    Detail::ChangeStamps::Mark(*this);
}

float Image::PixelsPerUnit() const
{
    // With a reference of 100, a sprite of 200 pixels per unit gives 2, so 64 pixels take 32
    // canvas units.
    return _sprite ? _sprite->PixelsPerUnit() / Canvas::ReferencePixelsPerUnit : 1.0f;
}

float Image::PreferredWidth() const
{
    if (!_sprite)
        return 0.0f;
    if (_type == Type::Sliced || _type == Type::Tiled)
        return (_sprite->Border().x + _sprite->Border().z) / PixelsPerUnit();
    return _sprite->Rect().width / PixelsPerUnit();
}

float Image::PreferredHeight() const
{
    if (!_sprite)
        return 0.0f;
    if (_type == Type::Sliced || _type == Type::Tiled)
        return (_sprite->Border().y + _sprite->Border().w) / PixelsPerUnit();
    return _sprite->Rect().height / PixelsPerUnit();
}

void Image::SetNativeSize()
{
    if (!_sprite)
        return;
    RectTransform& rect = GetRectTransform();
    // Once the anchors coincide, the size delta is the whole size, not an addition to their span.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({_sprite->Rect().width / PixelsPerUnit(), _sprite->Rect().height / PixelsPerUnit()});
}

} // namespace Platform::Engine
