#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class GLProgram;

// Programs that nodes build for their own drawing (Renderer::addProgramQuads), shared by key.
// The cache releases every program when the director tears down (end, reset), so none outlives
// the GL context; the next getProgram builds it again. Callers therefore ask for their program
// when they draw rather than keeping it.
class GLProgramCache {
public:
    static GLProgramCache& getInstance();

    // The program under `key`, built from the sources on first use. Null when the sources do
    // not build (GLProgram logs why); a failed key is tried again on the next call.
    std::shared_ptr<const GLProgram> getProgram(const std::string& key,
                                                const std::string& vertexSource,
                                                const std::string& fragmentSource);
    // The cached program, or null.
    std::shared_ptr<const GLProgram> findProgram(const std::string& key) const;

    void releaseAll() { _programs.clear(); }
    size_t size() const { return _programs.size(); }

private:
    GLProgramCache();
    std::unordered_map<std::string, std::shared_ptr<const GLProgram>> _programs;
};

}  // namespace engine
