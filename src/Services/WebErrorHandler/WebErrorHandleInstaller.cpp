/*
 * Makes the container supply one shared web error handler, so code that needs it depends on the
 * interface alone.
 */
#include "Services/WebErrorHandler/WebErrorHandleInstaller.h"

#include "Platform/DI/DiContainer.h"
#include "Services/WebErrorHandler/WebErrorHandle.h"

namespace Drapo::ApplicationLayer::WebErrorHandler
{

void WebErrorHandleInstaller::InstallBindings()
{
    Container().Bind<Api::WebErrorHandler::IWebErrorHandle>().To<WebErrorHandle>().AsSingle();
}

} // namespace Drapo::ApplicationLayer::WebErrorHandler
