/*
 * Maps world points to pixels and draws the sprite world into a target texture on request.
 * WorldToScreenPoint and Render both build their WorldView from the camera and the picture size,
 * so points and drawn pixels agree. Enabling lists the camera in SpriteWorld, and disabling or
 * destroying it takes it off again.
 */
#include "Platform/Engine/Rendering/Camera.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Detail/WorldCompositor.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Sprites/Detail/SpriteWorld.h"
#include "Platform/Engine/Transform.h"

#include <cmath>

namespace Platform::Engine
{

Camera* Camera::Main()
{
    GameObject* tagged = GameObject::FindWithTag(MainCameraTag);
    // Only the first tagged object is looked at; if it has no camera, no other is tried.
    return tagged != nullptr ? tagged->GetComponent<Camera>() : nullptr;
}

Camera::~Camera()
{
    // Normally unlisted by OnDisable already; this covers one freed without its hooks.
    Detail::SpriteWorld::Remove(*this);
}

void Camera::SetOrthographicSize(float value)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    if (!(value > 0.0f) || !std::isfinite(value))
        throw ArgumentOutOfRangeException("A camera's orthographic size is positive. (Parameter 'value')");
    _orthographicSize = value;
}

int Camera::PixelWidth() const
{
    return _targetTexture ? _targetTexture->Width() : Screen::Width();
}

int Camera::PixelHeight() const
{
    return _targetTexture ? _targetTexture->Height() : Screen::Height();
}

float Camera::Aspect() const
{
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    const Detail::WorldView view = Detail::WorldView::Of(*this, PixelWidth(), PixelHeight());
    const Vector3 local = view.worldToCamera.MultiplyPoint3x4(world);
    // Camera space has its origin at the picture's centre, so half the size is added: in a 1920 by
    // 1080 picture, local (0, 0) lands on (960, 540).
    return {local.x * view.pixelsPerUnit + static_cast<float>(view.width) * 0.5f,
            local.y * view.pixelsPerUnit + static_cast<float>(view.height) * 0.5f, local.z};
}

void Camera::Render()
{
    if (!_targetTexture)
        throw InvalidOperationException("A camera without a target texture draws only with the frame");
    RenderTexture& target = *_targetTexture;
    const Detail::WorldView view = Detail::WorldView::Of(*this, target.Width(), target.Height());
    Detail::WorldCompositor::Instance().Compose(view, target.Words());
}

void Camera::OnEnable()
{
    // Taken anew at each enabling and before Add, so the camera is listed with its current number.
    _enableSequence = Detail::SpriteWorld::NextSequence();
    Detail::SpriteWorld::Add(*this);
}

void Camera::OnDisable()
{
    Detail::SpriteWorld::Remove(*this);
}

} // namespace Platform::Engine
