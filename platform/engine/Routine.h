#pragma once

#include <coroutine>
#include <exception>
#include <utility>

class Behaviour;

// A timed routine: a C++20 coroutine owned by the Behaviour that started it. The Routine owns its
// coroutine frame and destroys it in its destructor, so a routine that ends early (its object
// hidden, its scene replaced) takes its pending wait with it and nothing is resumed afterwards.
class Routine
{
public:
    struct promise_type
    {
        Behaviour *owner = nullptr;
        // Set while the body runs; a routine cancelled then ends at its next suspension point.
        bool running = false;
        bool cancelled = false;

        Routine get_return_object() noexcept
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Controllers do not throw; an escaping exception is a programming error.
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine &&other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine &operator=(Routine &&other) noexcept
    {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine &) = delete;
    Routine &operator=(const Routine &) = delete;
    ~Routine() { reset(); }

    Handle handle() const noexcept { return handle_; }

private:
    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    void reset() noexcept
    {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};
