/*
 * Takes over the injected builder by move; a repeated injection replaces the earlier one.
 */
#include "Framework/Core/Views/BaseView.h"

namespace Framework::Core::Views
{

void BaseView::Construct(std::shared_ptr<Builders::PresenterBuilder> presenterBuilder)
{
    PresenterBuilder = std::move(presenterBuilder);
}

} // namespace Framework::Core::Views
