#include "Drapo/Shared/Models/Users/Requests/RequestBase.h"

#include "Platform/Crypto/NewGuid.h"

namespace Drapo::Shared::Models::Users::Requests
{

RequestBase::RequestBase() : CorrelationId(Platform::Crypto::NewGuid()) {}

} // namespace Drapo::Shared::Models::Users::Requests
