/*
 * Builds shader programs on first request and shares them by key, from one instance whose
 * constructor registers a director teardown hook that empties the map.
 */
#include "engine/render/GLProgramCache.h"

#include "engine/core/Director.h"
#include "engine/render/GLProgram.h"

namespace engine {

GLProgramCache& GLProgramCache::getInstance() {
    // Never destroyed: at exit the GL context is gone; the teardown hook has emptied it by then.
    static GLProgramCache* instance = new GLProgramCache();
    return *instance;
}

GLProgramCache::GLProgramCache() {
    Director::getInstance()->addTeardownHook([this] { releaseAll(); });
}

std::shared_ptr<const GLProgram> GLProgramCache::getProgram(const std::string& key,
                                                            const std::string& vertexSource,
                                                            const std::string& fragmentSource) {
    const auto found = _programs.find(key);
    // The key alone decides a hit: the sources passed with a known key are not compared, so two
    // different shaders need two different keys.
    if (found != _programs.end()) return found->second;
    auto program = std::make_shared<GLProgram>();
    if (!program->initWithSources(key, vertexSource.c_str(), fragmentSource.c_str())) {
        // Nothing is stored on failure, which is what lets a later call try again.
        return nullptr;
    }
    _programs.emplace(key, program);
    return program;
}

std::shared_ptr<const GLProgram> GLProgramCache::findProgram(const std::string& key) const {
    const auto found = _programs.find(key);
    return found == _programs.end() ? nullptr : found->second;
}

}  // namespace engine
