/*
 * Enters ten logic classes in the RuntimeFactory singleton, each under a string equal to its class
 * name. The string is the key a logic is later made by, so it has to stay the same even when the
 * C++ class is renamed. A new logic that is to be made by name needs its own line here, along with
 * its header above.
 */
#include "depends/module/FrameworkRuntimeClasses.h"

#include "depends/module/Logic_1.h"
#include "depends/module/Logic_10.h"
#include "depends/module/Logic_11.h"
#include "depends/module/Logic_2.h"
#include "depends/module/Logic_3.h"
#include "depends/module/Logic_4.h"
#include "depends/module/Logic_6.h"
#include "depends/module/Logic_MakeUp.h"
#include "depends/module/OperateLogic.h"
#include "depends/module/OperateLogic_rect.h"
#include "depends/module/RuntimeFactory.h"

void registerFrameworkRuntimeClasses() {
    RuntimeFactory& factory = RuntimeFactory::getInstance();
    factory.registerRuntimeClass<OperateLogic>("OperateLogic");
    factory.registerRuntimeClass<Logic_MakeUp>("Logic_MakeUp");
    // The stock stroke logics on armatures.
    factory.registerRuntimeClass<Logic_1>("Logic_1");
    factory.registerRuntimeClass<Logic_2>("Logic_2");
    factory.registerRuntimeClass<Logic_3>("Logic_3");
    factory.registerRuntimeClass<Logic_4>("Logic_4");
    factory.registerRuntimeClass<OperateLogic_rect>("OperateLogic_rect");
    factory.registerRuntimeClass<Logic_6>("Logic_6");
    factory.registerRuntimeClass<Logic_10>("Logic_10");
    factory.registerRuntimeClass<Logic_11>("Logic_11");
}
