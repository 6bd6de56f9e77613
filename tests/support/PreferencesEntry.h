#pragma once

class SceneDriver;

// Opens the preferences page over the menu's page in view, as its entry button does, and runs a
// frame. The button has no place on a page yet, so its handler is called directly.
void openPreferences(SceneDriver &driver);
