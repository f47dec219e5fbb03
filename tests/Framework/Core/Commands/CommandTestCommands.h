#pragma once

// Commands of the command tests. Each writes what it does to the shared `Journal`, which the
// container binds as single; made commands take it in their constructor, given ones receive it
// through their injection method.

#include <memory>
#include <string>
#include <vector>

#include "Framework/Core/Commands/Commands.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Tasks/Tasks.h"

namespace CommandTests
{

namespace DI = Platform::DI;
using namespace Framework::Core::Commands;
using Platform::Task;
using Platform::Unit;
using Lines = std::vector<std::string>;

struct Journal
{
    Lines lines;
    int made = 0;
    int destroyed = 0;
};

// Counts the objects made of each test command: a made command has a fresh number.
class Journaled
{
public:
    explicit Journaled(std::shared_ptr<Journal> journal)
        : _journal(std::move(journal)), _number(++_journal->made)
    {
    }
    ~Journaled() { ++_journal->destroyed; }

protected:
    void Write(const std::string& line) const
    {
        _journal->lines.push_back(line + " #" + std::to_string(_number));
    }

private:
    std::shared_ptr<Journal> _journal;
    int _number;
};

class Mark final : public Command<>, Journaled
{
public:
    using Inject = DI::Constructor<std::shared_ptr<Journal>>;
    using Journaled::Journaled;

protected:
    void ExecuteInternal() override { Write("mark"); }
};

class Record final : public Command<int>, Journaled
{
public:
    using Inject = DI::Constructor<std::shared_ptr<Journal>>;
    using Journaled::Journaled;

protected:
    void ExecuteInternal(int value) override { Write("record " + std::to_string(value)); }
};

class Fail final : public Command<int>, Journaled
{
public:
    using Inject = DI::Constructor<std::shared_ptr<Journal>>;
    using Journaled::Journaled;

protected:
    void ExecuteInternal(int value) override
    {
        Write("fail " + std::to_string(value));
        throw Platform::InvalidOperationException("step failed");
    }
};

// Waits `args` ms of game time, then gives twice its argument; a negative argument fails before
// the first suspension.
class Double final : public AsyncCommand<int, int>, Journaled
{
public:
    using Inject = DI::Constructor<std::shared_ptr<Journal>>;
    using Journaled::Journaled;

protected:
    Task<int> ExecuteInternal(int milliseconds) override
    {
        if (milliseconds < 0)
            throw Platform::InvalidOperationException("bad wait");
        Write("double start");
        if (milliseconds > 0)
            co_await Platform::Delay(milliseconds);
        // A member used after the suspension: the object must still be alive here.
        Write("double end");
        co_return milliseconds * 2;
    }
};

class Wait final : public AsyncCommand<>, Journaled
{
public:
    using Inject = DI::Constructor<std::shared_ptr<Journal>>;
    using Journaled::Journaled;

protected:
    Task<> ExecuteInternal() override
    {
        Write("wait start");
        co_await Platform::Delay(100);
        Write("wait end");
    }
};

// A command made by the caller with a value of the call; its service comes through its
// injection method, run at every hand-over.
class Announce final : public Command<>
{
public:
    explicit Announce(std::string name) : _name(std::move(name)) {}

    void Construct(std::shared_ptr<Journal> journal)
    {
        _journal = std::move(journal);
        ++fills;
    }
    using InjectMethod = DI::Method<&Announce::Construct>;

    int fills = 0;

protected:
    void ExecuteInternal() override { _journal->lines.push_back("announce " + _name); }

private:
    std::string _name;
    std::shared_ptr<Journal> _journal;
};

} // namespace CommandTests
