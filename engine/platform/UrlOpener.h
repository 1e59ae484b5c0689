#pragma once

#include <sys/types.h>

#include <string>

namespace engine {

// Starts `program` with `url` as its one argument (searched on PATH when it has no "/"),
// never through a shell, so nothing in the URL is interpreted. The child's id, or -1 when it
// could not be started; the caller reaps it.
pid_t spawnUrlOpener(const std::string& program, const std::string& url);

}  // namespace engine
