#pragma once

// Enters the framework's own effect and logic classes into the RuntimeFactory under their
// class names. The application calls it once at start-up, before the game's own list; a
// second call changes nothing (the first creator of a name is kept).
void registerFrameworkRuntimeClasses();
