/*
 * Builds the picture path of a makeup item: "lip" and 3 give "makeup/lip/3.png".
 */
#include "depends/module/Logic_MakeUp.h"

Logic_MakeUp* Logic_MakeUp::createRuntime() {
    return engine::createAutoreleased<Logic_MakeUp>();
}

std::string Logic_MakeUp::makeupTargetPath(const std::string& type, long index) {
    return "makeup/" + type + "/" + std::to_string(index) + ".png";
}
