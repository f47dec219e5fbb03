#include "HubMethodTable.h"

namespace DevServer
{

void HubMethodTable::Add(const std::string& name, Method method)
{
    AddAsync(name, [method = std::move(method)](const std::shared_ptr<HubCall>& call) {
        auto result = method(*call);
        call->Complete(std::move(result));
    });
}

void HubMethodTable::AddAsync(const std::string& name, AsyncMethod method)
{
    std::lock_guard lock(_mutex);
    _methods[name] = std::move(method);
}

HubMethodTable::AsyncMethod HubMethodTable::Find(const std::string& name) const
{
    std::lock_guard lock(_mutex);
    auto it = _methods.find(name);
    return it == _methods.end() ? AsyncMethod() : it->second;
}

} // namespace DevServer
