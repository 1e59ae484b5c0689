// libFuzzer target for the layout file parser. Built by scripts/fuzz.sh only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/ui/LayoutParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::layout::LayoutDocument> document =
        engine::layout::parseLayout(text, "fuzz.csb");
    if (document) {
        // Touch the result so the whole tree is walked while the sanitizers watch.
        volatile size_t children = document->root.children.size();
        volatile size_t timelines = document->animation.timelines.size();
        (void)children;
        (void)timelines;
    }
    return 0;
}
