/*
 * Collects uniform values for a draw, keyed by location, and later sends them to GL. The setters
 * drop negative locations and write through slot, which reuses or appends an entry; apply replays
 * the entries in the order they were first set. Equality compares the entries in that same order,
 * so two draws match only if they set the same locations in the same sequence.
 */
#include "engine/render/ProgramDraw.h"

#include <algorithm>

namespace engine {

bool UniformValues::Value::operator==(const Value& o) const {
    return location == o.location && kind == o.kind && integer == o.integer &&
           std::equal(floats, floats + 4, o.floats);
}

UniformValues::Value& UniformValues::slot(GLint location, Kind kind) {
    for (Value& value : _values) {
        if (value.location == location) {
            // The entry is cleared before reuse so unused fields stay at zero and cannot upset the
            // comparison. After setVec2(3, 1, 2), setFloat(3, 5) leaves floats {5, 0, 0, 0}, equal
            // to a fresh setFloat.
            value = Value();
            value.location = location;
            value.kind = kind;
            return value;
        }
    }
    // Appending may move the vector's storage, so a returned reference is good only until the next
    // slot call.
    _values.emplace_back();
    _values.back().location = location;
    _values.back().kind = kind;
    return _values.back();
}

void UniformValues::setInt(GLint location, int value) {
    if (location < 0) return;
    slot(location, Kind::Int).integer = value;
}

void UniformValues::setFloat(GLint location, float value) {
    if (location < 0) return;
    slot(location, Kind::Float1).floats[0] = value;
}

void UniformValues::setVec2(GLint location, float x, float y) {
    if (location < 0) return;
    float* f = slot(location, Kind::Float2).floats;
    f[0] = x;
    f[1] = y;
}

void UniformValues::setVec3(GLint location, float x, float y, float z) {
    if (location < 0) return;
    float* f = slot(location, Kind::Float3).floats;
    f[0] = x;
    f[1] = y;
    f[2] = z;
}

void UniformValues::setVec4(GLint location, float x, float y, float z, float w) {
    if (location < 0) return;
    float* f = slot(location, Kind::Float4).floats;
    f[0] = x;
    f[1] = y;
    f[2] = z;
    f[3] = w;
}

// glUniform calls act on the current program, so the program these locations came from must be in
// use.
void UniformValues::apply() const {
    for (const Value& value : _values) {
        const float* f = value.floats;
        switch (value.kind) {
            case Kind::Int:
                glUniform1i(value.location, value.integer);
                break;
            case Kind::Float1:
                glUniform1f(value.location, f[0]);
                break;
            case Kind::Float2:
                glUniform2f(value.location, f[0], f[1]);
                break;
            case Kind::Float3:
                glUniform3f(value.location, f[0], f[1], f[2]);
                break;
            case Kind::Float4:
                glUniform4f(value.location, f[0], f[1], f[2], f[3]);
                break;
        }
    }
}

bool UniformValues::operator==(const UniformValues& other) const {
    return _values == other._values;
}

}  // namespace engine
