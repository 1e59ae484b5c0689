/*
 * Flattens the top dictionary of an XML property list into a map of strings, which PlistDict then
 * reads back as numbers or text. Conversion waits until a value is asked for, so a malformed
 * number passes parsePlist and shows up only in number().
 */
#include "engine/particles/Plist.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace engine {

bool PlistDict::number(const std::string& key, float fallback, float& out) const {
    const auto it = values.find(key);
    // A missing key counts as success with the fallback; only a value that is present and
    // malformed gives false.
    if (it == values.end()) {
        out = fallback;
        return true;
    }
    if (it->second == "true" || it->second == "false") {
        out = it->second == "true" ? 1.0f : 0.0f;
        return true;
    }
    const char* begin = it->second.c_str();
    char* end = nullptr;
    out = std::strtof(begin, &end);
    while (end && (*end == ' ' || *end == '\n' || *end == '\t' || *end == '\r'))
        ++end;
    // Something must have been read and nothing but white space may follow: "1.5 " passes, "12px"
    // and an empty value do not.
    return end != begin && end && *end == '\0';
}

std::string PlistDict::text(const std::string& key) const {
    const auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

bool parsePlist(const std::string& xml, PlistDict& dict, std::string& error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return false;
    }
    pugi::xml_node top = document.child("plist").child("dict");
    if (!top) top = document.child("dict");
    if (!top) {
        error = "no dictionary";
        return false;
    }
    for (pugi::xml_node node = top.first_child(); node; node = node.next_sibling()) {
        // Keys and values are siblings, taken in pairs. Entries stored before an error stay in
        // dict, and a repeated key keeps its last value.
        if (std::strcmp(node.name(), "key") != 0) continue;
        const std::string key = node.text().get();
        pugi::xml_node value = node.next_sibling();
        if (!value || std::strcmp(value.name(), "key") == 0) {
            error = "key " + key + " has no value";
            return false;
        }
        const std::string type = value.name();
        if (type == "true" || type == "false") {
            dict.values[key] = type;
        } else if (type == "real" || type == "integer" || type == "string" || type == "data") {
            dict.values[key] = value.text().get();
        }
        // Stepping over the value keeps the walk in phase, also past a nested container, whose
        // children are never visited.
        node = value;
    }
    return true;
}

}  // namespace engine
