#pragma once

#include "Api/WebErrorHandler/IWebErrorHandle.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <vector>

namespace Support::Fakes
{

// The web error policy doing nothing: the errors handed to it are kept in `handled`, the reload
// popups counted; its two events are raised by the test through `webError` and `retry`.
class FakeWebErrorHandle : public Drapo::Api::WebErrorHandler::IWebErrorHandle
{
public:
    Platform::Rx::Observable<Platform::Unit> OnWebError() override { return webError.AsObservable(); }
    Platform::Rx::Observable<Platform::Unit> OnRetry() override { return retry.AsObservable(); }
    void Handle(const Drapo::Client::ServerConnectionErrorEventArgs& eventArgs) override
    {
        calls.Record("Handle");
        handled.push_back(eventArgs);
    }
    void ShowReloadPopup() override
    {
        calls.Record("ShowReloadPopup");
        ++reloadPopups;
    }

    int reloadPopups = 0;
    std::vector<Drapo::Client::ServerConnectionErrorEventArgs> handled;
    Platform::Rx::Subject<Platform::Unit> webError;
    Platform::Rx::Subject<Platform::Unit> retry;
    CallLog calls;
};

} // namespace Support::Fakes
