#pragma once

#include <memory>

namespace Engine {

/// Base of anything that subscribes to events. It carries a lifetime token: an event holds the
/// token, not the subscriber, and skips (then forgets) handlers whose subscriber has gone, so no
/// destructor ever lists its subscriptions. Copies get a token of their own.
class Subscriber {
public:
    Subscriber() = default;
    Subscriber(const Subscriber&) { }
    // Assigning copies nothing, so assigning to itself is harmless too.
    Subscriber& operator=(const Subscriber&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Subscriber()
    {
        if (token)
            *token = false;
    }

    /// The shared flag that turns false when this subscriber is destroyed; made on first use.
    const std::shared_ptr<bool>& LifetimeToken() const
    {
        if (!token)
            token = std::make_shared<bool>(true);
        return token;
    }

private:
    mutable std::shared_ptr<bool> token;
};

} // namespace Engine
