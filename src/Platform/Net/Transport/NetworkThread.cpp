#include "Platform/Net/NetworkThread.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <pthread.h>

#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "Platform/Core/Assert.h"
#include "Platform/Core/Logger.h"
#include "Platform/Net/Transport/AsioAccess.h"

namespace Platform::Net
{

namespace
{

class Timer final : public std::enable_shared_from_this<Timer>
{
public:
    explicit Timer(boost::asio::io_context& io) : _timer(io) {}

    void Start(std::chrono::milliseconds delay, std::function<void()> work)
    {
        _timer.expires_after(delay);
        _timer.async_wait([self = shared_from_this(), work = std::move(work)](const boost::system::error_code& ec) {
            if (ec || self->_cancelled.load())
                return;
            work();
        });
    }

    void Cancel()
    {
        // The flag makes the cancel take effect at once, also when the timer has already fired
        // and its work waits in the queue; the cancel on the loop frees the wait early.
        if (_cancelled.exchange(true))
            return;
        boost::asio::post(_timer.get_executor(), [self = shared_from_this()] { self->_timer.cancel(); });
    }

private:
    boost::asio::steady_timer _timer;
    std::atomic<bool> _cancelled{false};
};

// What the caller holds: a weak handle, so that a kept handle never makes a timer outlive the
// loop it waits on (the wait itself holds the timer).
class TimerHandle final : public NetworkTimer
{
public:
    explicit TimerHandle(std::weak_ptr<Timer> timer) : _timer(std::move(timer)) {}
    void Cancel() override
    {
        if (auto timer = _timer.lock())
            timer->Cancel();
    }

private:
    std::weak_ptr<Timer> _timer;
};

} // namespace

std::shared_ptr<NetworkThread> NetworkThread::Shared()
{
    static auto shared = std::make_shared<NetworkThread>("net");
    return shared;
}

NetworkThread::NetworkThread(std::string name) : _impl(std::make_unique<Impl>())
{
    // NOTE: OpenSSL is set up before the thread starts, so that its clean-up at process exit is
    // registered before this object's destruction and runs after it: the process's network
    // thread then ends (and frees its OpenSSL state) while OpenSSL is still there.
    OPENSSL_init_ssl(0, nullptr);
    _impl->thread = std::thread([impl = _impl.get(), name = std::move(name)] {
        pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
        impl->id = std::this_thread::get_id();
        // A failing handler is a bug of this room; it is logged and the loop goes on, so one
        // broken connection cannot stop every other one.
        while (true)
        {
            try
            {
                impl->io.run();
                OPENSSL_thread_stop();
                return;
            }
            catch (...)
            {
                DefaultLogger().LogException(std::current_exception());
            }
        }
    });
}

NetworkThread::~NetworkThread()
{
    PLATFORM_ASSERT(!IsCurrent(), "a network thread cannot end itself");
    _impl->guard.reset();
    _impl->io.stop();
    if (_impl->thread.joinable())
        _impl->thread.join();
}

void NetworkThread::Post(std::function<void()> work)
{
    boost::asio::post(_impl->io, std::move(work));
}

bool NetworkThread::IsCurrent() const
{
    return _impl->id.load() == std::this_thread::get_id();
}

std::shared_ptr<NetworkTimer> NetworkThread::StartTimer(std::chrono::milliseconds delay, std::function<void()> work)
{
    auto timer = std::make_shared<Timer>(_impl->io);
    timer->Start(delay, std::move(work));
    return std::make_shared<TimerHandle>(timer);
}

} // namespace Platform::Net
