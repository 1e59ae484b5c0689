#pragma once

// Enters the game's own effect and logic classes into the RuntimeFactory under their class
// names, so a tool table row can name them. The application calls it once at start-up, right
// after registerFrameworkRuntimeClasses(); a second call changes nothing.
void registerGameRuntimeClasses();
