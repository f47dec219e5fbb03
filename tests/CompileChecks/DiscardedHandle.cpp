// Compiled by the DiscardedHandleDoesNotCompile test: as it stands, where every handle and task
// has its owner, it compiles; with one DROP_ variant defined, that one is dropped without an
// owner and the build must refuse it.

#include "Platform/Engine/UI/UIEvent.h"
#include "Platform/Net/HubConnection.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"

namespace
{

Platform::Task<> Work()
{
    co_return;
}

} // namespace

void EveryHandleHasAnOwner(Platform::Rx::Subject<int>& subject, Platform::Engine::UIEvent<>& click,
                           Platform::Net::HubConnection& hub, Platform::Rx::CompositeDisposable& owner,
                           Platform::CancellationToken token)
{
    subject.Subscribe([](int) {}).AddTo(owner);
    auto field = click.AddListener([] {});
    field.Dispose();
    hub.On("Notify", [](const std::vector<std::string>&) {}).LivesAsLongAsItsSource();
    auto registration = token.Register([] {});
    Work().Forget();
#if defined(DROP_SUBSCRIPTION)
    subject.Subscribe([](int) {});
#elif defined(DROP_UI_LISTENER)
    click.AddListener([] {});
#elif defined(DROP_HUB_HANDLER)
    hub.On("Notify", [](const std::vector<std::string>&) {});
#elif defined(DROP_REGISTRATION)
    token.Register([] {});
#elif defined(DROP_TASK)
    Work();
#endif
}
