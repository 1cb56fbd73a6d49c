#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

/// A linked GLSL ES 3.00 program with its uniform locations looked up once by name.
class ShaderProgram {
public:
    /// Compiles and links; none with error filled (the compiler's log) on failure.
    static std::unique_ptr<ShaderProgram> Build(
        const std::string& vertexSource, const std::string& fragmentSource, std::string& error);

    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const;
    /// -1 for a uniform the program lacks, which every setter ignores.
    int Location(const std::string& name);

    void Set(const std::string& name, int value);
    void Set(const std::string& name, float value);
    void Set(const std::string& name, Vector2 value);
    void Set(const std::string& name, Vector3 value);
    void Set(const std::string& name, Vector4 value);
    void Set(const std::string& name, Color value);
    void Set(const std::string& name, const Matrix4x4& value);

private:
    ShaderProgram() = default;

    std::uint32_t program = 0;
    std::map<std::string, int> locations;
};

/// The engine's shaders by family and switch set, built on first use and kept.
class ShaderLibrary {
public:
    /// The program for a family ("lit", "terrain", ...) with the given defines; none when it failed,
    /// after writing the reason once into LastError.
    ShaderProgram* Get(const std::string& family, const std::vector<std::string>& defines);
    const std::string& LastError() const { return lastError; }

private:
    std::map<std::string, std::unique_ptr<ShaderProgram>> programs; ///< By family and defines.
    std::string lastError;
};

} // namespace Engine
