#pragma once

#include "Platform/Core/Exceptions.h"
#include "Platform/DI/TypeName.h"
#include "Platform/Engine/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Platform::Engine
{

class Template;

namespace Detail
{
// The engine's side of templates: building an instance aside, then placing or discarding it.
class TemplateAccess
{
public:
    // Builds an instance outside every scene, inactive: no hook runs. A builder that throws leaves
    // nothing behind.
    static GameObject& BuildAside(const Template& original);
    // Puts a built instance under `parent` (local placement kept) or at the root of the scene that
    // takes new objects; its hooks run there. If that fails the instance is discarded.
    static void Place(GameObject& instance, Transform* parent);
    // Destroys a built instance that is not placed (no hook runs: it was never active).
    static void Discard(GameObject& instance);
};
} // namespace Detail

// A named builder of an object tree, made in code: the stand-in for an authored template. An
// instance is built aside, outside every scene and inactive, by making a root object named after
// the template and handing it to the builder, which adds its components and children under it;
// then it is placed where it is wanted and its hooks run there. Instantiate it with
// `Object::Instantiate` (no injection) or through the container (`Instantiator`: every component
// is injected first). A template is a cheap, shared value; an empty one cannot be instantiated.
class Template
{
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build);
    // A template whose root has a transform of class TTransform (the UI's rect transform).
    template <typename TTransform> static Template WithTransform(std::string name, Builder build);

    const std::string& Name() const;
    explicit operator bool() const { return _state != nullptr; }

private:
    friend class Detail::TemplateAccess;

    struct State
    {
        std::string name;
        Builder build;
        std::function<GameObject&(std::string name)> makeRoot;
    };

    explicit Template(std::shared_ptr<const State> state) : _state(std::move(state)) {}

    std::shared_ptr<const State> _state;
};

// A template whose root carries a component of type T, which its instantiation hands back. A
// template of a class derived from T converts to one of T.
template <typename T> class TypedTemplate
{
public:
    TypedTemplate() = default;
    explicit TypedTemplate(Template original) : _template(std::move(original)) {}
    TypedTemplate(std::string name, Template::Builder build) : _template(std::move(name), std::move(build)) {}
    template <typename U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
        TypedTemplate(const TypedTemplate<U>& other)
        : _template(other.GetTemplate())
    {
    }

    const Template& GetTemplate() const { return _template; }
    const std::string& Name() const { return _template.Name(); }
    explicit operator bool() const { return static_cast<bool>(_template); }

    // The T on the root of an instance; InvalidOperationException when the builder added none.
    static T& ComponentOf(GameObject& root)
    {
        T* component = root.GetComponent<T>();
        if (component == nullptr)
            ThrowMissing(root.Name());
        return *component;
    }
    [[noreturn]] static void ThrowMissing(const std::string& templateName)
    {
        throw InvalidOperationException("The template " + templateName + " has no " + DI::TypeName<T>() +
                                        " on its root.");
    }

private:
    Template _template;
};

template <typename TTransform> Template Template::WithTransform(std::string name, Builder build)
{
    auto state = std::make_shared<State>();
    state->name = std::move(name);
    state->build = std::move(build);
    state->makeRoot = [](std::string rootName) -> GameObject&
    { return GameObject::CreateWithTransform<TTransform>(std::move(rootName)); };
    return Template(std::move(state));
}

template <typename T> T& Object::Instantiate(const TypedTemplate<T>& original, Transform* parent)
{
    GameObject& root = Detail::TemplateAccess::BuildAside(original.GetTemplate());
    T* component = root.GetComponent<T>();
    if (component == nullptr)
    {
        std::string name = root.Name();
        Detail::TemplateAccess::Discard(root);
        TypedTemplate<T>::ThrowMissing(name);
    }
    Detail::TemplateAccess::Place(root, parent);
    return *component;
}

} // namespace Platform::Engine
