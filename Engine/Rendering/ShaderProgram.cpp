/*
 * Turns GLSL text into linked GL programs and keeps them for reuse. ShaderLibrary::Get makes a key
 * from family and defines, puts the version, precision and define lines before the sources, and
 * hands both stages to Build. The setters find their uniform through Location and then write to
 * whichever program is current, so Use has to come before Set. All of it needs a current GL
 * context, the destructor included.
 */
#include "Engine/Rendering/ShaderProgram.h"

#include <GLES3/gl3.h>

#include "Engine/Rendering/ShaderSources.h"

namespace Engine {

namespace {

// Gives 0 on failure, which GL never uses as a shader name; otherwise the caller must delete the
// shader.
GLuint Compile(GLenum stage, const std::string& source, std::string& error)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // A longer log is cut to 2047 characters and its terminator.
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(
    const std::string& vertexSource, const std::string& fragmentSource, std::string& error)
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (!vertex)
        return nullptr;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fragment) {
        // The vertex stage already exists here and would leak without this.
        glDeleteShader(vertex);
        return nullptr;
    }
    std::unique_ptr<ShaderProgram> result(new ShaderProgram());
    result->program = glCreateProgram();
    glAttachShader(result->program, vertex);
    glAttachShader(result->program, fragment);
    glLinkProgram(result->program);
    // Deleting an attached shader only marks it; GL frees it together with the program, so no
    // detach is needed.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(result->program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(result->program, sizeof(log), nullptr, log);
        error = std::string("link: ") + log;
        // Leaving here destroys result, whose destructor deletes the unlinked program.
        return nullptr;
    }
    return result;
}

ShaderProgram::~ShaderProgram()
{
    if (program)
        glDeleteProgram(program);
}

void ShaderProgram::Use() const { glUseProgram(program); }

int ShaderProgram::Location(const std::string& name)
{
    auto found = locations.find(name);
    if (found != locations.end())
        return found->second;
    const int location = glGetUniformLocation(program, name.c_str());
    // A -1 is stored too, so a missing name is looked up once.
    locations.emplace(name, location);
    return location;
}

void ShaderProgram::Set(const std::string& name, int value) { glUniform1i(Location(name), value); }
void ShaderProgram::Set(const std::string& name, float value) { glUniform1f(Location(name), value); }
void ShaderProgram::Set(const std::string& name, Vector2 v) { glUniform2f(Location(name), v.x, v.y); }
void ShaderProgram::Set(const std::string& name, Vector3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
void ShaderProgram::Set(const std::string& name, Vector4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
void ShaderProgram::Set(const std::string& name, Color c) { glUniform4f(Location(name), c.r, c.g, c.b, c.a); }
void ShaderProgram::Set(const std::string& name, const Matrix4x4& m)
{
    // GL_FALSE means no transpose: the floats are read column by column.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, m.m);
}

ShaderProgram* ShaderLibrary::Get(const std::string& family, const std::vector<std::string>& defines)
{
    // The order of defines counts: SKINNED then NO_FOG gives "lit|SKINNED|NO_FOG", and the reverse
    // order builds a second program.
    std::string key = family;
    // GLSL ES accepts #version only at the very start, so the defines follow it.
    std::string header = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    for (const std::string& define : defines) {
        key += "|" + define;
        header += "#define " + define + " 1\n";
    }
    auto found = programs.find(key);
    if (found != programs.end())
        return found->second.get();
    const ShaderSources::Pair* sources = ShaderSources::Find(family);
    std::unique_ptr<ShaderProgram> program;
    if (!sources) {
        lastError = "no shader named " + family;
    } else {
        std::string error;
        const std::string& common = ShaderSources::Common();
        program = ShaderProgram::Build(header + common + sources->vertex, header + common + sources->fragment, error);
        if (!program)
            lastError = family + ": " + error;
    }
    // The raw pointer is taken before the move empties program. A failed build is stored as null,
    // so later calls return null without compiling again.
    ShaderProgram* result = program.get();
    programs.emplace(key, std::move(program));
    return result;
}

} // namespace Engine
