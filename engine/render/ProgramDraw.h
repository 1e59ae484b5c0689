#pragma once

#include <GLES2/gl2.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/math/BlendFunc.h"
#include "engine/math/Color.h"

namespace engine {

class GLProgram;

// Uniform values for one draw with a caller's program, by location (GLProgram::
// getUniformLocation). Setting a location again replaces its value; location -1 is ignored,
// as GL ignores it. Compared by value, so draws that set the same values batch together.
class UniformValues {
public:
    void setInt(GLint location, int value);
    void setFloat(GLint location, float value);
    void setVec2(GLint location, float x, float y);
    void setVec3(GLint location, float x, float y, float z);
    void setVec4(GLint location, float x, float y, float z, float w);
    void setVec4(GLint location, const Color4F& color) {
        setVec4(location, color.r, color.g, color.b, color.a);
    }

    // Sends every value to the program in use.
    void apply() const;

    bool empty() const { return _values.empty(); }
    bool operator==(const UniformValues& other) const;
    bool operator!=(const UniformValues& other) const { return !(*this == other); }

private:
    enum class Kind : uint8_t { Int, Float1, Float2, Float3, Float4 };
    struct Value {
        GLint location = -1;
        Kind kind = Kind::Float1;
        float floats[4] = {0, 0, 0, 0};
        int integer = 0;
        bool operator==(const Value& o) const;
    };
    Value& slot(GLint location, Kind kind);

    std::vector<Value> _values;
};

// How quads submitted with Renderer::addProgramQuads are drawn: the caller's program, up to
// kTextureUnits textures bound to units 0, 1, ... (0 leaves a unit alone), the uniform values
// and the blend function. The renderer sets the program's u_projection and points u_texture at
// unit 0; samplers of the other units are the caller's uniforms (setInt(location, unit)).
// The vertex layout is the renderer's Vertex: a_position, a_color, a_texCoord.
struct ProgramDraw {
    static constexpr int kTextureUnits = 4;

    std::shared_ptr<const GLProgram> program;
    std::array<GLuint, kTextureUnits> textures{};
    UniformValues uniforms;
    BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;

    bool operator==(const ProgramDraw& other) const {
        return program == other.program && textures == other.textures && blend == other.blend &&
               uniforms == other.uniforms;
    }
    bool operator!=(const ProgramDraw& other) const { return !(*this == other); }
};

}  // namespace engine
