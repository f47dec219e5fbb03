#pragma once

#include "Platform/Core/Assert.h"
#include "Platform/Engine/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Platform::Engine
{

// A weak handle to an engine object (a game object, a component, or an interface that a
// component implements): it reads as gone (`Get()` is null) from the moment the object is
// destroyed. This is what code that runs later (a subscription, a task continuation, a posted
// callback, a pool) keeps instead of a raw pointer. Cheap to copy; main thread only.
template <typename T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <typename U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
        : _anchor(other._anchor), _object(other._object)
    {
    }

    // The object, or null once it is destroyed (or for an empty handle).
    T* Get() const { return _anchor && _anchor->alive ? _object : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const
    {
        T* object = Get();
        PLATFORM_ASSERT(object != nullptr, "used a handle to a destroyed engine object");
        return object;
    }
    T& operator*() const { return *operator->(); }

    void Reset(T* object = nullptr)
    {
        _object = object;
        _anchor = object != nullptr ? AnchorOf(object) : nullptr;
    }

    // Two handles are equal when they name the same object (dead handles of it included).
    template <typename U> bool operator==(const Ref<U>& other) const { return _anchor == other._anchor; }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

private:
    template <typename U> friend class Ref;

    static std::shared_ptr<Detail::ObjectAnchor> AnchorOf(T* object)
    {
        const Object* base = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            base = object;
        else
            base = dynamic_cast<const Object*>(object);
        PLATFORM_ASSERT(base != nullptr, "a Ref names an engine object");
        return base->_anchor;
    }

    std::shared_ptr<Detail::ObjectAnchor> _anchor;
    T* _object = nullptr;
};

} // namespace Platform::Engine
