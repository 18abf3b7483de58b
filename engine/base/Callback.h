#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Object.h"

namespace engine {

template <class Signature>
class Callback;

/// A function, or a target with one of its members or with a function that uses it:
///
///     {this, &Screen::OnClickOK}      {this, [this, id] { Join(id); }}      [] { Quit(); }
///
/// A call is skipped, and gives the result type's default, when the callback is empty or its target has died.
/// The function may leave out all the arguments, and may return nothing where a result is expected.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> &&
             (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)) Callback(Function function) {
        store(std::move(function));
    }

    template <class Target, class Function>
    Callback(Target* target, Function function) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Object, Target>) {
            target_ = target->lifetime();
            guarded_ = true;
        }
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if (function) store([target, function](Args... args) { return callMember(target, function, args...); });
        } else {
            store(std::move(function));
        }
    }

    explicit operator bool() const { return function_ && !(guarded_ && target_.expired()); }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        // The function may replace or destroy this very callback.
        const auto running = function_;
        return (*running)(args...);
    }

private:
    template <class Target, class Member>
    static auto callMember(Target* target, Member member, [[maybe_unused]] Args&... args) {
        if constexpr (std::is_invocable_v<Member, Target*, Args&...>) {
            return (target->*member)(args...);
        } else {
            return (target->*member)();
        }
    }

    template <class Function>
    void store(Function function) {
        function_ = std::make_shared<std::function<Result(Args...)>>(
            [function = std::move(function)]([[maybe_unused]] Args... args) mutable -> Result {
                if constexpr (std::is_invocable_v<Function&, Args&...>) {
                    return callForResult(function, args...);
                } else {
                    return callForResult(function);
                }
            });
    }

    template <class Function, class... Given>
    static Result callForResult(Function& function, Given&... given) {
        if constexpr (std::is_void_v<Result> || std::is_void_v<std::invoke_result_t<Function&, Given&...>>) {
            function(given...);
            return Result();
        } else {
            return function(given...);
        }
    }

    std::shared_ptr<std::function<Result(Args...)>> function_;
    std::weak_ptr<void> target_;
    bool guarded_ = false;
};

}  // namespace engine
