#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Bake {

/// A fault in a recipe. The message always starts with the file and the place in it, so one line
/// tells the author where to look.
class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& file, const std::string& place, const std::string& what);

    const std::string& File() const { return file; }
    /// "line L, column C" for a syntax fault, the path of the value ("shapes[3].radii") otherwise.
    const std::string& Place() const { return place; }

private:
    std::string file;
    std::string place;
};

/// One value of a recipe together with where it came from. Readers throw RecipeError naming the
/// file and the value's path, so a wrong number is reported where it was written.
class RecipeNode {
public:
    RecipeNode(const nlohmann::json& value, std::string file, std::string path);

    const std::string& Path() const { return path; }
    const std::string& File() const { return file; }
    bool Has(const std::string& key) const;
    RecipeNode operator[](const std::string& key) const;
    RecipeNode operator[](size_t index) const;
    size_t Size() const;
    bool IsArray() const { return value->is_array(); }
    bool IsString() const { return value->is_string(); }
    bool IsNumber() const { return value->is_number(); }
    /// The object's keys sorted by name, whatever their order in the file.
    std::vector<std::string> Keys() const;

    float Number() const;
    float Number(const std::string& key, float fallback) const;
    int Integer() const;
    bool Boolean(const std::string& key, bool fallback) const;
    std::string String() const;
    std::string String(const std::string& key, const std::string& fallback) const;
    Engine::Vector3 Vec3() const;
    /// A list of numbers, or one number read as a list of one.
    std::vector<float> Numbers() const;
    /// "#rrggbb" in sRGB.
    Engine::Color Colour() const;
    std::vector<std::string> Strings() const;

    [[noreturn]] void Fail(const std::string& what) const;

private:
    const nlohmann::json* value;
    std::string file;
    std::string path;
};

/// A parsed recipe file: JSON with comments.
class Recipe {
public:
    /// Reads and parses; a syntax fault throws RecipeError with the line and column.
    static Recipe Load(const std::filesystem::path& path);
    static Recipe Parse(const std::string& text, const std::string& file);

    RecipeNode Root() const { return RecipeNode(json, file, ""); }
    const std::string& File() const { return file; }
    const nlohmann::json& Json() const { return json; }

private:
    nlohmann::json json;
    std::string file;
};

} // namespace Bake
