#pragma once

class SceneDriver;

// Opens the preferences page from the name page, through the history page's button, and runs a
// frame.
void openPreferences(SceneDriver &driver);
