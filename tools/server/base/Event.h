#pragma once

#include <functional>
#include <vector>

namespace server {

/// Something that happens in one topic and matters to others.
template <class... Args>
class Event {
public:
    void Listen(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }

    void Raise(Args... args) const {
        for (const auto& listener : listeners_) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace server
