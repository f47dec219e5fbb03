/*
 * Turns a flag into a show or hide of the waiting loader and returns the dialog system's task for
 * the caller to await.
 */
#include "Views/Loading/DialogServiceProvider.h"

#include "Views/Common/Dialogs/WaitingFullScreenLoader.h"

namespace Drapo::PresentationLayer::Views::Loading
{

Platform::Task<> DialogServiceProvider::FullScreenLoader(bool show)
{
    using Common::Dialogs::WaitingFullScreenLoader;
    if (show)
        return _dialoguesSystem->Show<WaitingFullScreenLoader>();
    return _dialoguesSystem->Hide<WaitingFullScreenLoader>();
}

} // namespace Drapo::PresentationLayer::Views::Loading
