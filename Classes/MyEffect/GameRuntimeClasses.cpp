/*
 * Fills the runtime factory with this game's tool effects and stroke logics, pairing each class
 * with the name it is looked up by. Effects bring their name along as kClassName, while logics
 * have it written out beside the class. Nothing is created here; the entries only make the classes
 * available to later lookups by name.
 */
#include "MyEffect/GameRuntimeClasses.h"

#include "MyEffect/BoneAreaLogics.h"
#include "MyEffect/BoneEraseLogic.h"
#include "MyEffect/BoneMakeupLogics.h"
#include "MyEffect/BubbleLogics.h"
#include "MyEffect/EyeMaskEffects.h"
#include "MyEffect/FadingStrokeLogic.h"
#include "MyEffect/RestEffects.h"
#include "MyEffect/SpineLogic2.h"
#include "MyEffect/SpineLogics.h"
#include "MyEffect/WipeLogics.h"
#include "depends/module/RuntimeFactory.h"

namespace {

// Works for a class with an accessible kClassName, so the name is kept in one place, with the
// class itself.
template <typename Effect>
void registerEffect(RuntimeFactory& factory) {
    factory.registerRuntimeClass<Effect>(Effect::kClassName);
}

}  // namespace

// A new effect or logic of the game needs an entry here before a table row can name it.
void registerGameRuntimeClasses() {
    RuntimeFactory& factory = RuntimeFactory::getInstance();
    // Effects.
    registerEffect<DefaultShadow_8>(factory);
    registerEffect<DefaultShadow_8_action>(factory);
    registerEffect<DefaultEyeMask>(factory);
    registerEffect<UsingEyeMask>(factory);
    registerEffect<AfterEyeMask>(factory);
    registerEffect<ClickEyeMask>(factory);
    registerEffect<DefaultNext_Scale>(factory);
    // Stroke logics on armatures.
    factory.registerRuntimeClass<MyLogic_1>("MyLogic_1");
    // The string is what a row refers to, so renaming the C++ class must leave it alone unless the
    // tables change too.
    factory.registerRuntimeClass<MyLogic_5>("MyLogic_5");
    factory.registerRuntimeClass<MyLogic_2>("MyLogic_2");
    factory.registerRuntimeClass<MyLogic_3>("MyLogic_3");
    factory.registerRuntimeClass<MyLogic_4>("MyLogic_4");
    // The three MyLogic_4 variants are separate entries, so a row picks the way of laying the
    // brush by name alone.
    factory.registerRuntimeClass<MyLogic_4_s>("MyLogic_4_s");
    factory.registerRuntimeClass<MyLogic_4_s_alpha>("MyLogic_4_s_alpha");
    factory.registerRuntimeClass<MyLogic_e1>("MyLogic_e1");
    factory.registerRuntimeClass<MyLogic_e4>("MyLogic_e4");
    factory.registerRuntimeClass<MyLogic_e6>("MyLogic_e6");
    factory.registerRuntimeClass<MyLogic_11>("MyLogic_11");
    // Painting on Spine slots.
    factory.registerRuntimeClass<SpineLogic>("SpineLogic");
    factory.registerRuntimeClass<SpineLogic_Ext>("SpineLogic_Ext");
    factory.registerRuntimeClass<SpineLogic_Ext1>("SpineLogic_Ext1");
    factory.registerRuntimeClass<SpineLogic1>("SpineLogic1");
    factory.registerRuntimeClass<SpineLogic2>("SpineLogic2");
}
