#pragma once

#include <string>

#include "engine/skeleton/Atlas.h"

namespace fuzz {

// An atlas loader whose pages never load a picture: the readers must cope with pages that
// have none.
class NoPictures : public engine::spine::AtlasTextureLoader {
public:
    void* load(const std::string&, int&, int&) override { return nullptr; }
    void retain(void*) override {}
    void release(void*) override {}
};

}  // namespace fuzz
