/*
 * Holds a texture and the part of it to show, stamping the image as changed on every set, even to
 * an equal value; only a new texture also dirties the layout.
 */
#include "Platform/Engine/UI/RawImage.h"

#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Texture2D.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <cmath>

namespace Platform::Engine
{

void RawImage::SetTexture(std::shared_ptr<Texture2D> value)
{
    _texture = std::move(value);
    Detail::ChangeStamps::Mark(*this);
    SetLayoutDirty();
}

void RawImage::SetUvRect(const ::Platform::Engine::Rect& value)
{
    _uvRect = value;
    Detail::ChangeStamps::Mark(*this);
}

void RawImage::SetNativeSize()
{
    if (!_texture)
        return;
    RectTransform& rect = GetRectTransform();
    // Closed anchors make the size delta below the actual size. A 256 by 128 texture with a UV
    // width of 0.5 and height of 1 gives 128 by 128.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta({std::round(static_cast<float>(_texture->Width()) * _uvRect.width),
                       std::round(static_cast<float>(_texture->Height()) * _uvRect.height)});
}

} // namespace Platform::Engine
