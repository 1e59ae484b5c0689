#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

// Makes tool effects and logics by the class names a tool table gives.
//
// Classes are entered by explicit calls at application start (the framework's
// registerFrameworkRuntimeClasses, then the game's own list), never by static initialisers:
// a static library drops object files nothing refers to, and the order in which files
// initialise is unspecified. The first creator entered under a name is the one kept.
class RuntimeFactory {
public:
    // Makes a new object handed to reference counting (autoreleased), or null.
    using Creator = std::function<engine::Ref*()>;

    static RuntimeFactory& getInstance();

    // False, keeping the creator already there, when the name is taken (or empty).
    bool registerClass(const std::string& name, Creator creator);
    // Enters T under `name` with its static createRuntime().
    template <typename T>
    bool registerRuntimeClass(const std::string& name) {
        return registerClass(name, [] { return static_cast<engine::Ref*>(T::createRuntime()); });
    }

    bool isRegistered(const std::string& name) const;
    // A fresh object of the class entered under `name`; null when there is none.
    engine::Ref* create(const std::string& name) const;
    // Every name entered, sorted.
    std::vector<std::string> getClassNames() const;

private:
    RuntimeFactory() = default;

    std::map<std::string, Creator> _creators;
};

// A fresh object of the class entered under `name`, seen as a T; null when there is no such
// class or it is not a T.
template <typename T>
T* CreateDynamic(const std::string& name) {
    return dynamic_cast<T*>(RuntimeFactory::getInstance().create(name));
}
