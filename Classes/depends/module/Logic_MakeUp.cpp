#include "depends/module/Logic_MakeUp.h"

Logic_MakeUp* Logic_MakeUp::createRuntime() {
    return engine::createAutoreleased<Logic_MakeUp>();
}
