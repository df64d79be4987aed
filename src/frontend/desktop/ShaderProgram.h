// A linked pair of GLSL shaders. Sources are written in the subset that OpenGL 3.3 core and
// OpenGL ES 3.0 share; the version line (and the ES precision line) is put in front here.
#pragma once

#include <string>
#include <string_view>

#include "Gl.h"

namespace frontend::desktop {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Compiles and links; on failure returns false and leaves the reason in error().
    bool Build(std::string_view vertexSource, std::string_view fragmentSource);
    const std::string& error() const { return error_; }

    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint Compile(GLenum stage, std::string_view source);

    GLuint program_ = 0;
    std::string error_;
};

}  // namespace frontend::desktop
