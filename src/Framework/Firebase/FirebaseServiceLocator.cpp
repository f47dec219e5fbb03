#include "Framework/Firebase/FirebaseServiceLocator.h"

#include "Framework/Firebase/MobileFirebaseServiceLocator.h"

#include <mutex>

namespace Framework::Firebase
{

namespace
{

struct State
{
    std::mutex mutex;
    std::shared_ptr<Drapo::Api::Firebase::IFirebaseServiceLocator> instance;
};

State& GetState()
{
    static State state;
    return state;
}

} // namespace

std::shared_ptr<Drapo::Api::Firebase::IFirebaseServiceLocator> FirebaseServiceLocator::Instance()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    if (!state.instance)
        state.instance = std::make_shared<MobileFirebaseServiceLocator>();
    return state.instance;
}

void FirebaseServiceLocator::Reset()
{
    auto& state = GetState();
    std::lock_guard lock(state.mutex);
    state.instance.reset();
}

} // namespace Framework::Firebase
