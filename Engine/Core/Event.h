#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Subscriber.h"

namespace Engine {

/// Identifies one subscription for Event::Remove.
struct EventConnection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// A list of handlers raised in subscription order.
///
/// Raising calls the handlers that were subscribed when the raise began, including ones removed
/// meanwhile (as a copy of the list would), but not ones added meanwhile. Raises may nest. A
/// handler whose subscriber was destroyed is never called and is dropped. An exception leaving a
/// handler is logged and ends only that handler. Raising allocates nothing.
template<class... Args> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// subscriber->*method, for as long as subscriber lives.
    template<class C, class R, class... P>
    requires std::is_base_of_v<Subscriber, C> EventConnection Add(C* subscriber, R (C::*method)(P...))
    {
        return Insert(subscriber, MethodKey(method), true,
            [subscriber, method](Args... args) { (subscriber->*method)(std::forward<Args>(args)...); });
    }
    template<class C, class B, class R, class... P>
    requires(std::is_base_of_v<Subscriber, C>&& std::is_base_of_v<B, C> && !std::is_same_v<B, C>) EventConnection
        Add(C* subscriber, R (B::*method)(P...))
    {
        return Add(subscriber, static_cast<R (C::*)(P...)>(method));
    }
    /// Any callable, for as long as subscriber lives; subscriber may be null for "forever".
    template<class F>
    requires std::is_invocable_v<F&, Args...> EventConnection Add(const Subscriber* subscriber, F&& handler)
    {
        return Insert(subscriber, {}, false, std::function<void(Args...)>(std::forward<F>(handler)));
    }

    /// Removes the first live subscription of subscriber->*method; absent ones are harmless.
    template<class C, class R, class... P> void Remove(C* subscriber, R (C::*method)(P...))
    {
        const Key key = MethodKey(method);
        for (auto& entry : entries)
            if (entry->removedAt == 0 && entry->subscriber == subscriber && entry->hasMethod
                && std::memcmp(entry->method, key.bytes, sizeof key.bytes) == 0) {
                MarkRemoved(*entry);
                return;
            }
    }
    template<class C, class B, class R, class... P>
    requires(std::is_base_of_v<B, C> && !std::is_same_v<B, C>) void Remove(C* subscriber, R (B::*method)(P...))
    {
        Remove(subscriber, static_cast<R (C::*)(P...)>(method));
    }
    /// Removes every subscription of subscriber.
    void Remove(const Subscriber* subscriber)
    {
        RemoveWhere([subscriber](const Entry& entry) { return entry.subscriber == subscriber; });
    }
    void Remove(EventConnection connection)
    {
        RemoveWhere([connection](const Entry& entry) { return entry.id == connection.id; });
    }
    void Clear()
    {
        RemoveWhere([](const Entry&) { return true; });
    }

    /// True when some handler with a live subscriber is subscribed.
    bool HasSubscribers() const
    {
        for (const auto& entry : entries)
            if (entry->removedAt == 0 && entry->Alive())
                return true;
        return false;
    }

    void Raise(Args... args)
    {
        const std::size_t count = entries.size();
        const std::uint64_t startVersion = version;
        ++depth;
        for (std::size_t i = 0; i < count; ++i) {
            // Entries are held by pointer, so a handler that subscribes more moves nothing.
            Entry& entry = *entries[i];
            if (entry.removedAt != 0 && entry.removedAt <= startVersion)
                continue;
            if (!entry.Alive()) {
                sweepNeeded = true;
                continue;
            }
            CallSafely(entry, args...);
        }
        if (--depth == 0 && sweepNeeded)
            Sweep();
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Key {
        unsigned char bytes[16] = {};
    };
    struct Entry {
        std::uint64_t id = 0;
        const Subscriber* subscriber = nullptr;
        std::shared_ptr<bool> alive; ///< Null for a subscription without subscriber.
        bool hasMethod = false;
        unsigned char method[16] = {};
        std::uint64_t removedAt = 0; ///< The version at which it was removed; 0 while subscribed.
        std::function<void(Args...)> handler;

        bool Alive() const { return !alive || *alive; }
    };

    template<class M> static Key MethodKey(M method)
    {
        static_assert(sizeof(M) <= sizeof(Key::bytes));
        Key key;
        std::memcpy(key.bytes, &method, sizeof(M));
        return key;
    }

    EventConnection Insert(const Subscriber* subscriber, Key key, bool hasMethod, std::function<void(Args...)> handler)
    {
        auto entry = std::make_unique<Entry>();
        entry->id = ++lastId;
        entry->subscriber = subscriber;
        if (subscriber)
            entry->alive = subscriber->LifetimeToken();
        entry->hasMethod = hasMethod;
        std::memcpy(entry->method, key.bytes, sizeof key.bytes);
        entry->handler = std::move(handler);
        if (depth == 0 && sweepNeeded)
            Sweep();
        entries.push_back(std::move(entry));
        return {lastId};
    }

    /// Marks every match first and sweeps once, so that no sweep runs under the loop.
    template<class Match> void RemoveWhere(const Match& match)
    {
        bool removed = false;
        for (auto& entry : entries)
            if (entry->removedAt == 0 && match(*entry)) {
                entry->removedAt = ++version;
                removed = true;
            }
        if (!removed)
            return;
        sweepNeeded = true;
        if (depth == 0)
            Sweep();
    }

    void MarkRemoved(Entry& entry)
    {
        entry.removedAt = ++version;
        sweepNeeded = true;
        if (depth == 0)
            Sweep();
    }

    void CallSafely(Entry& entry, Args&... args)
    {
        try {
            entry.handler(static_cast<Args>(args)...);
        } catch (const std::exception& error) {
            Log::Exception(error);
        } catch (...) {
            Log::Error("An unknown exception left an event handler");
        }
    }

    void Sweep()
    {
        std::erase_if(entries, [](const auto& entry) { return entry->removedAt != 0 || !entry->Alive(); });
        sweepNeeded = false;
    }

    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
    std::uint64_t version = 0;
    int depth = 0;
    bool sweepNeeded = false;
};

} // namespace Engine
