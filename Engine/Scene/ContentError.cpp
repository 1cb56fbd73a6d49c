/*
 * Joins file, place and problem with colons, dropping an empty place, before the strings are moved
 * into the fields.
 */
#include "Engine/Scene/ContentError.h"

namespace Engine {

ContentError::ContentError(std::string file_, std::string place_, std::string problem_)
    : Error(file_ + (place_.empty() ? "" : ": " + place_) + ": " + problem_)
    , file(std::move(file_))
    , place(std::move(place_))
    , problem(std::move(problem_))
{
}

} // namespace Engine
