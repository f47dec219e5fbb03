/*
 * Stores position, rotation and scale relative to the parent and works out world values by walking
 * up the parents on each call, caching none of them. The tree itself is held by the game objects
 * and the scene's root list, which SetParent and SetSiblingIndex edit. Changes are recorded as
 * stamps: the changed transform and those above it take the current epoch, so comparing stamps
 * shows which subtrees have changed.
 */
#include "Platform/Engine/Transform.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Detail/ChangeStamps.h"
#include "Platform/Engine/Detail/LifeCycle.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace Platform::Engine
{

namespace
{

// Read also by transforms made off the main thread (templates' parts).
std::atomic<std::uint64_t> changeEpoch{1};

// An axis scaled to zero cannot be undone, so it yields 0 instead of an infinity or NaN that would
// spread into stored positions.
float SafeDivide(float value, float divisor)
{
    return divisor == 0.0f ? 0.0f : value / divisor;
}

Vector3 Divide(const Vector3& value, const Vector3& divisor)
{
    return {SafeDivide(value.x, divisor.x), SafeDivide(value.y, divisor.y), SafeDivide(value.z, divisor.z)};
}

} // namespace

std::uint64_t Detail::ChangeStamps::Epoch()
{
    return changeEpoch.load(std::memory_order_relaxed);
}

std::uint64_t Detail::ChangeStamps::Advance()
{
    return changeEpoch.fetch_add(1, std::memory_order_relaxed) + 1;
}

// _ownStamp tells when this transform last changed, _belowStamp when it or anything under it did.
// Once a child is marked in epoch 7, marking its sibling in epoch 7 stops at their shared parent.
void Detail::ChangeStamps::Mark(Transform& transform)
{
    const std::uint64_t epoch = Epoch();
    transform._ownStamp = epoch;
    transform._belowStamp = epoch;
    if (transform._gameObject == nullptr)
        return;
    // A parent stamped in this epoch had its own parents stamped with it (a move under another
    // parent marks the moved object again), so the walk stops there.
    for (GameObject* at = transform._gameObject->_parent; at != nullptr && at->_transform != nullptr;
         at = at->_parent)
    {
        if (at->_transform->_belowStamp == epoch)
            break;
        at->_transform->_belowStamp = epoch;
    }
}

void Detail::ChangeStamps::Mark(const Component& component)
{
    if (component._gameObject != nullptr && component._gameObject->_transform != nullptr)
        Mark(*component._gameObject->_transform);
}

std::uint64_t Detail::ChangeStamps::Own(const Transform& transform)
{
    return transform._ownStamp;
}

std::uint64_t Detail::ChangeStamps::Below(const Transform& transform)
{
    return transform._belowStamp;
}

// A new transform counts as changed in the current epoch.
Transform::Transform() : _ownStamp(Detail::ChangeStamps::Epoch()), _belowStamp(_ownStamp) {}

void Transform::SetLocalPosition(const Vector3& position)
{
    // Compared before the store, so setting an equal value leaves the stamps alone;
    // OnLocalPositionSet runs either way.
    if (!(_localPosition == position))
        Detail::ChangeStamps::Mark(*this);
    _localPosition = position;
    OnLocalPositionSet();
}

void Transform::SetLocalRotation(const Quaternion& rotation)
{
    if (!(_localRotation == rotation))
        Detail::ChangeStamps::Mark(*this);
    _localRotation = rotation;
}

void Transform::SetLocalScale(const Vector3& scale)
{
    if (!(_localScale == scale))
        Detail::ChangeStamps::Mark(*this);
    _localScale = scale;
}

Vector3 Transform::Position() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& position)
{
    const Transform* parent = Parent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) is
    // stored as x = (14 - 10) / 2 = 2.
    _localPosition = parent != nullptr ? parent->InverseTransformPoint(position) : position;
    Detail::ChangeStamps::Mark(*this);
    OnLocalPositionSet();
}

Quaternion Transform::Rotation() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    const Transform* parent = Parent();
    // The world rotation is parent * local, so the parent's inverse goes on the left; quaternion
    // products depend on their order.
    _localRotation = parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
    Detail::ChangeStamps::Mark(*this);
}

// Multiplies the scales axis by axis and ignores the rotations between them. Under a rotated
// parent with uneven scale it can therefore differ from what LocalToWorldMatrix does, which keeps
// the skew.
Vector3 Transform::LossyScale() const
{
    const Transform* parent = Parent();
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const
{
    return Position() + Rotation() * Vector3::Scale(LossyScale(), point);
}

// Undoes TransformPoint in reverse order: position, rotation, then scale.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    return Divide(Quaternion::Inverse(Rotation()) * (point - Position()), LossyScale());
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LocalToWorldMatrix() * local : local;
}

Transform* Transform::Parent() const
{
    GameObject* parent = GetGameObject()._parent;
    return parent != nullptr ? parent->_transform : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    GameObject& self = GetGameObject();
    GameObject* newParent = parent != nullptr ? &parent->GetGameObject() : nullptr;
    // Also keeps the sibling order: setting the same parent again does not move the object to the
    // end.
    if (newParent == self._parent)
        return;
    if (self._destroying || (newParent != nullptr && newParent->_destroying))
        throw InvalidOperationException("Cannot change the parent of " + self.Name() +
                                        ": it or its new parent is being destroyed.");
    // A cycle would make every walk up the parents endless, so the new parent's whole chain is
    // searched before anything changes.
    for (const GameObject* at = newParent; at != nullptr; at = at->_parent)
    {
        if (at == &self)
            throw ArgumentException("Cannot put " + self.Name() + " under itself or one of its children.");
    }

    Detail::LifeCycle::Scope scope;
    // Read before the move, while the old parents still determine the world values.
    const Vector3 worldPosition = worldPositionStays ? Position() : Vector3{};
    const Quaternion worldRotation = worldPositionStays ? Rotation() : Quaternion{};
    const Vector3 worldScale = worldPositionStays ? LossyScale() : Vector3{};

    // Held as a Ref because the hooks run by the notifications below may destroy the old parent.
    Ref<GameObject> oldParent(self._parent);
    Scene& scene = newParent != nullptr ? *newParent->_scene : *self._scene;
    // Both the old parents and the new ones hold a changed subtree.
    Detail::ChangeStamps::Mark(*this);
    // Ownership passes from the old list to the end of the new one, so the object becomes the last
    // sibling.
    auto owned = self.DetachFromSiblings();
    self._parent = newParent;
    (newParent != nullptr ? newParent->_children : scene._roots).push_back(std::move(owned));
    if (self._scene != &scene)
        self.SetSceneRecursive(scene);
    // The walk starts at the parent, so the stamps this transform got from the first mark do not
    // cut it short.
    Detail::ChangeStamps::Mark(*this);

    if (worldPositionStays)
    {
        const Transform* now = Parent();
        _localPosition = now != nullptr ? now->InverseTransformPoint(worldPosition) : worldPosition;
        _localRotation =
            now != nullptr ? Quaternion::Inverse(now->Rotation()) * worldRotation : worldRotation;
        // A world scale of 6 under a parent scaled by 2 becomes 3. These fields are written
        // directly, as the marks above already cover the change.
        _localScale = now != nullptr ? Divide(worldScale, now->LossyScale()) : worldScale;
        OnLocalPositionSet();
    }

    Ref<GameObject> selfRef(self);
    self.NotifyParentChanged();
    if (GameObject* old = oldParent.Get())
        old->NotifyChildrenChanged();
    // A hook may have destroyed the object or moved it elsewhere, so selfRef is tested before self
    // is read.
    if (newParent != nullptr && selfRef && self._parent == newParent)
        newParent->NotifyChildrenChanged();
    if (selfRef)
        self.RefreshActivity();
}

Transform& Transform::Root() const
{
    const GameObject* at = &GetGameObject();
    while (at->_parent != nullptr)
        at = at->_parent;
    return *at->_transform;
}

bool Transform::IsChildOf(const Transform& parent) const
{
    const GameObject* wanted = &parent.GetGameObject();
    for (const GameObject* at = &GetGameObject(); at != nullptr; at = at->_parent)
    {
        if (at == wanted)
            return true;
    }
    return false;
}

std::size_t Transform::ChildCount() const
{
    return GetGameObject()._children.size();
}

Transform& Transform::GetChild(std::size_t index) const
{
    const auto& children = GetGameObject()._children;
    if (index >= children.size())
        throw ArgumentOutOfRangeException("Transform child out of bounds: " + std::to_string(index) + " of " +
                                          std::to_string(children.size()) + " (Parameter 'index')");
    return *children[index]->_transform;
}

int Transform::GetSiblingIndex() const
{
    return static_cast<int>(GetGameObject().IndexAmongSiblings());
}

void Transform::SetSiblingIndex(int index)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    GameObject& self = GetGameObject();
    auto& siblings = self.Siblings();
    const std::size_t from = self.IndexAmongSiblings();
    // The list holds at least this object, so the subtraction cannot wrap.
    const std::size_t last = siblings.size() - 1;
    const std::size_t to = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), last);
    if (from == to)
        return;
    // Moving index 1 to 3 turns [p, q, r, s] into [p, r, s, q], and 3 to 1 gives [p, s, q, r]:
    // those in between shift by one and keep their order.
    if (from < to)
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    else
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    Detail::ChangeStamps::Mark(*this);
    if (self._parent != nullptr)
    {
        Detail::LifeCycle::Scope scope;
        self._parent->NotifyChildrenChanged();
    }
}

void Transform::SetAsLastSibling()
{
    // One past the last index, which SetSiblingIndex clamps to the last.
    SetSiblingIndex(static_cast<int>(GetGameObject().Siblings().size()));
}

} // namespace Platform::Engine
