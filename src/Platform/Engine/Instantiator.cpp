/*
 * Injects a newly built object tree before it is placed; when that throws, the tree is discarded
 * and the error goes on to the caller.
 */
#include "Platform/Engine/Instantiator.h"

namespace Platform::Engine
{

GameObject& Instantiator::InstantiateTemplate(const Template& original, Transform* parent) const
{
    GameObject& root = Detail::TemplateAccess::BuildAside(original);
    try
    {
        InjectGameObject(root);
    }
    catch (...)
    {
        Detail::TemplateAccess::Discard(root);
        throw;
    }
    Detail::TemplateAccess::Place(root, parent);
    return root;
}

void Instantiator::InjectGameObject(GameObject& root) const
{
    // Walking by index and reading the count on each pass leaves no iterator to dangle if an
    // injection adds a component.
    for (std::size_t i = 0; i < root.ComponentCount(); ++i)
        Detail::ComponentAccess::Inject(root.GetComponentAt(i), *_container);
    const Transform& transform = root.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        InjectGameObject(transform.GetChild(i).GetGameObject());
}

} // namespace Platform::Engine
