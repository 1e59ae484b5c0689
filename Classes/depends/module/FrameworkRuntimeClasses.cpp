#include "depends/module/FrameworkRuntimeClasses.h"

#include "depends/module/Logic_MakeUp.h"
#include "depends/module/OperateLogic.h"
#include "depends/module/RuntimeFactory.h"

void registerFrameworkRuntimeClasses() {
    RuntimeFactory& factory = RuntimeFactory::getInstance();
    factory.registerRuntimeClass<OperateLogic>("OperateLogic");
    factory.registerRuntimeClass<Logic_MakeUp>("Logic_MakeUp");
}
