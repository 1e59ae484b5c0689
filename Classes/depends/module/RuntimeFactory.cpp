/*
 * Maps class names to creators in one shared instance, filled by registerClass and read by create.
 */
#include "depends/module/RuntimeFactory.h"

#include <utility>

RuntimeFactory& RuntimeFactory::getInstance() {
    // Function-local, so it exists before the first registration call whatever the order in
    // which files initialise.
    static RuntimeFactory factory;
    return factory;
}

bool RuntimeFactory::registerClass(const std::string& name, Creator creator) {
    if (name.empty() || !creator) return false;
    // emplace leaves an existing entry alone and reports false, which is how the first creator
    // stays.
    return _creators.emplace(name, std::move(creator)).second;
}

bool RuntimeFactory::isRegistered(const std::string& name) const {
    return _creators.count(name) != 0;
}

engine::Ref* RuntimeFactory::create(const std::string& name) const {
    auto found = _creators.find(name);
    // The object arrives autoreleased, so a caller that keeps it must take a reference.
    return found == _creators.end() ? nullptr : found->second();
}

std::vector<std::string> RuntimeFactory::getClassNames() const {
    std::vector<std::string> names;
    names.reserve(_creators.size());
    for (const auto& entry : _creators)
        names.push_back(entry.first);
    return names;
}
