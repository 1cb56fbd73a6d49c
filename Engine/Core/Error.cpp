/*
 * Builds errors that carry the call stack of the place where they were constructed. The stack is
 * captured as symbol strings, the mangled name is cut out of each one and demangled, and whatever
 * cannot be parsed or demangled is kept as it came.
 */
#include "Engine/Core/Error.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>

namespace Engine {

std::string DemangledName(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

namespace {
/// "binary(_ZN6Engine3FooEv+0x12) [0x...]" -> "Engine::Foo()".
std::string ReadableFrame(const char* symbol)
{
    std::string text(symbol);
    const std::size_t open = text.find('(');
    // When '(' is absent, open is npos and this search finds nothing either. A frame such as
    // "binary(+0x12)" has no name between the marks and is returned whole.
    const std::size_t plus = text.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return text;
    return DemangledName(text.substr(open + 1, plus - open - 1).c_str());
}
} // namespace

std::string CaptureStackTrace(int skip)
{
    constexpr int maxFrames = 48;
    void* frames[maxFrames];
    const int count = backtrace(frames, maxFrames);
    // backtrace_symbols allocates one block for the array and its strings, so a single free
    // releases everything.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string trace;
    if (!symbols)
        return trace;
    for (int i = 1 + skip; i < count; ++i) {
        trace += "  at ";
        trace += ReadableFrame(symbols.get()[i]);
        trace += '\n';
    }
    return trace;
}

// Skipping one frame leaves this constructor out of the trace as well.
Error::Error(const std::string& message)
    : std::runtime_error(message)
    , trace(CaptureStackTrace(1))
{
}

NullReferenceError::NullReferenceError(std::string_view typeName)
    : Error("The " + std::string(typeName) + " is missing: it was destroyed or never assigned")
{
}

} // namespace Engine
