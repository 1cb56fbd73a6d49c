#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// The call stack as text, one frame a line, innermost first. skip leaves out the innermost frames
/// (the capture itself is always left out).
std::string CaptureStackTrace(int skip = 0);

/// Base of the engine's errors: keeps the stack trace of the place where it was made.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    const std::string& StackTrace() const { return trace; }

private:
    std::string trace;
};

/// Use of a reference whose target was destroyed or never assigned.
class NullReferenceError : public Error {
public:
    explicit NullReferenceError(std::string_view typeName);
};

/// The readable name of a C++ type ("Engine::Transform").
std::string DemangledName(const char* mangled);

} // namespace Engine
