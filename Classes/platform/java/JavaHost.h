#pragma once

// The one seam between the game and the application around it. host/jvm carries the calls over JNI;
// host/desktop answers them itself. The calls are listed in JavaMethods.h, and the ways back in Natives.h.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Java's void, boolean, int, long, String (as UTF-8), byte[] and long[].
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::vector<int8_t>, std::vector<int64_t>>;

struct JavaMethod {
    /// An instance method is called on the object that its class's static "rtnObject" returns.
    enum class Kind { Instance, Static };

    Kind kind;
    std::string_view className;
    std::string_view name;
    std::string_view signature;

    bool operator==(const JavaMethod&) const = default;
};

class JavaHost {
public:
    virtual ~JavaHost() = default;

    /// The method's result; nothing when the class or the method is missing, or it threw.
    virtual std::optional<JavaValue> Call(const JavaMethod& method, std::span<const JavaValue> arguments) = 0;
};

/// Set before launch; the host outlives the game. Without one, every method is missing.
void SetJavaHost(JavaHost* host);

std::optional<JavaValue> CallJava(const JavaMethod& method, std::initializer_list<JavaValue> arguments = {});

/// As CallJava, for a method that returns a value. A null String is nothing.
template <class Result>
std::optional<Result> AskJava(const JavaMethod& method, std::initializer_list<JavaValue> arguments = {}) {
    const auto result = CallJava(method, arguments);
    if (!result || !std::holds_alternative<Result>(*result)) return std::nullopt;
    return std::get<Result>(*result);
}
