#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <unordered_map>

namespace engine {

// A linked vertex + fragment shader pair. Attribute slots are fixed for every program so one
// vertex layout serves them all.
class GLProgram {
public:
    enum Attribute : GLuint { POSITION = 0, COLOR = 1, TEX_COORD = 2 };

    GLProgram() = default;
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    // False (and a log line with the compiler's message) when a stage fails to build.
    bool initWithSources(const std::string& name, const char* vertexSource,
                         const char* fragmentSource);

    void use() const;
    GLuint getProgram() const { return _program; }
    const std::string& getName() const { return _name; }
    // -1 when the program has no such uniform.
    GLint projectionLocation() const { return _projection; }
    GLint textureLocation() const { return _texture; }
    GLint alphaThresholdLocation() const { return _alphaThreshold; }
    // Any uniform by name: its location, or -1 when the program has none of that name (or is
    // not built). Each name is asked of GL once and remembered.
    GLint getUniformLocation(const std::string& name) const;

private:
    GLuint compile(GLenum stage, const char* source);

    std::string _name;
    GLuint _program = 0;
    GLint _projection = -1;
    GLint _texture = -1;
    GLint _alphaThreshold = -1;
    mutable std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace engine
