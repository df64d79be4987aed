/*
 * Turns a vertex and a fragment source into a linked GL program. Build sends each stage through
 * Compile, which puts the prologue in front and keeps the log in error_ on failure, then links the
 * two. A failed link resets program_ to 0. The destructor deletes the program, so the object has
 * to go while its GL context is still current.
 */
#include "ShaderProgram.h"

#include <vector>

namespace frontend::desktop {

namespace {

#ifdef MEADOW_GLES
constexpr std::string_view kPrologue = "#version 300 es\nprecision highp float;\n";
#else
constexpr std::string_view kPrologue = "#version 330 core\n";
#endif

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the closing zero. At least one byte is kept, so that an empty log
    // still reads as an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_)
        glDeleteProgram(program_);
}

GLuint ShaderProgram::Compile(GLenum stage, std::string_view source) {
    const std::string full = std::string(kPrologue) + std::string(source);
    const char* text = full.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error_ = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                 InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool ShaderProgram::Build(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    // A failed vertex stage skips this one, so error_ keeps the first reason.
    const GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!vs || !fs) {
        if (vs)
            glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        error_ = "link: " + InfoLog(program_, true);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace frontend::desktop
