/*
 * Compiles a vertex and a fragment shader, links them into one program and looks up the uniforms
 * it uses. Failures are logged with the driver's message and leave the program id at 0, which the
 * other methods treat as no program. All of it, the destructor included, needs a current GL
 * context.
 */
#include "engine/render/GLProgram.h"

#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length counts the terminating zero, so 1 still means an empty log.
    if (length <= 1) return "";
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return std::string(text.data());
}

}  // namespace

GLProgram::~GLProgram() {
    if (_program) glDeleteProgram(_program);
}

GLuint GLProgram::compile(GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        log("GLProgram %s: %s shader does not compile: %s", _name.c_str(),
            stage == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GLProgram::initWithSources(const std::string& name, const char* vertexSource,
                                const char* fragmentSource) {
    _name = name;
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Both stages are compiled before this check, so one run logs the errors of both; whichever
    // succeeded is freed here.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    // Attribute locations take effect only at link time, so they must be bound before
    // glLinkProgram.
    glBindAttribLocation(_program, POSITION, "a_position");
    glBindAttribLocation(_program, COLOR, "a_color");
    glBindAttribLocation(_program, TEX_COORD, "a_texCoord");
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion, and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        log("GLProgram %s: does not link: %s", _name.c_str(), infoLog(_program, true).c_str());
        glDeleteProgram(_program);
        // Zeroed so the destructor does not delete the same id again.
        _program = 0;
        return false;
    }
    // A uniform the linked program does not use gives -1, which glUniform calls silently ignore.
    _projection = glGetUniformLocation(_program, "u_projection");
    _texture = glGetUniformLocation(_program, "u_texture");
    _alphaThreshold = glGetUniformLocation(_program, "u_alphaThreshold");
    return true;
}

GLint GLProgram::getUniformLocation(const std::string& name) const {
    if (!_program) return -1;
    const auto found = _uniforms.find(name);
    if (found != _uniforms.end()) return found->second;
    const GLint location = glGetUniformLocation(_program, name.c_str());
    // A result of -1 is cached too, so an unknown name asks the driver only once.
    _uniforms.emplace(name, location);
    return location;
}

void GLProgram::use() const {
    glUseProgram(_program);
}

}  // namespace engine
