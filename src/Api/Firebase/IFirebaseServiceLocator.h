#pragma once

#include "Api/Firebase/ICrashlytics.h"

#include <memory>

namespace Drapo::Api::Firebase
{

// The owner of the wrappers over the outside services' SDKs. Code that the container does not
// build (the logger) reaches it through the static `FirebaseServiceLocator`; the container hands
// out the same wrapper objects.
class IFirebaseServiceLocator
{
public:
    virtual ~IFirebaseServiceLocator() = default;

    virtual std::shared_ptr<ICrashlytics> Crashlytics() const = 0;
};

} // namespace Drapo::Api::Firebase
