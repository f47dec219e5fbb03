#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Matrix4x4.h"
#include "Platform/Engine/Quaternion.h"
#include "Platform/Engine/Vector3.h"

#include <cstddef>
#include <cstdint>

namespace Platform::Engine
{

namespace Detail
{
class ChangeStamps;
} // namespace Detail

// Where an object stands: its placement relative to its parent (position, rotation, scale) and
// its place in the hierarchy (parent, ordered children, sibling index). Every game object has
// exactly one, made with the object and destroyed with it; the UI's rect transform derives from
// it. World values are composed from the parents' at each call (rotation and scale of the
// parents apply to the local position; the world scale is the product of the scales).
//
// The hierarchy itself lives in the game objects (which own their children); these calls are its
// public face. Changing the hierarchy of an object that is being destroyed, or under one, throws
// InvalidOperationException; a parent inside the object's own subtree throws ArgumentException.
class Transform : public Component
{
public:
    Transform();

    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    // The world scale (exact without rotations between the parents' axes, as the engine's).
    Vector3 LossyScale() const;

    // From this transform's local space to the world, and back.
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // The same as matrices, composed from the parents' placements at the call (exact also where a
    // rotation sits under a non-uniform scale, which the world scale above only approximates).
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().AffineInverse(); }

    // The parent, or null for a root object.
    Transform* Parent() const;
    // Moves the object under `parent` (null: to the root of its scene), as the last child.
    // `worldPositionStays` keeps its world placement (the local values change); otherwise its
    // local values stay. The object takes the parent's scene and activity (hooks run).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root() const;
    // True for this transform itself and for every transform below `parent`.
    bool IsChildOf(const Transform& parent) const;

    std::size_t ChildCount() const;
    // ArgumentOutOfRangeException past the last child.
    Transform& GetChild(std::size_t index) const;

    // The place among the siblings (a root object's among its scene's roots), first = 0.
    int GetSiblingIndex() const;
    // Indexes below 0 mean the first place; indexes past the end mean the last.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    // The local position was just set through this class: directly, from a world position, or to
    // keep the world placement across a change of parent (before the parent-changed hooks run).
    // A derived transform that keeps the position in its own terms (the rect transform's anchored
    // position) reads it again here.
    virtual void OnLocalPositionSet() {}

private:
    friend class Detail::ChangeStamps;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    // When this transform or what its object draws last changed, and when anything at or below
    // it did (Detail/ChangeStamps.h); a new transform is as new as the present epoch.
    std::uint64_t _ownStamp;
    std::uint64_t _belowStamp;
};

} // namespace Platform::Engine
