#pragma once

class Settings;

// Starts a new match: forgets everything, then sets up a best-of-three to 25 in its first set.
void matchReset(Settings &settings);
