#pragma once

#include <string>

#include "Engine/Core/Error.h"

namespace Engine {

/// Bad content: one message naming the file and the place in it (a JSON pointer, or a line and
/// column for a syntax error), then what is wrong.
class ContentError : public Error {
public:
    ContentError(std::string file_, std::string place_, std::string problem_);

    const std::string& File() const { return file; }
    const std::string& Place() const { return place; }
    const std::string& Problem() const { return problem; }

private:
    std::string file;
    std::string place;
    std::string problem;
};

} // namespace Engine
