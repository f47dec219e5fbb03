#pragma once

namespace Drapo::Api::Support
{

// The feedback mail to the support address. Main thread only.
class IContactUsService
{
public:
    virtual ~IContactUsService() = default;

    // Opens a mail to the support address with the subject "Feedback".
    virtual void Feedback() = 0;
};

} // namespace Drapo::Api::Support
