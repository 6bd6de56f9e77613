#pragma once

class AdNetwork;
class AndroidBridge;
class AppControl;
class Audio;
class Board;
class Calendar;
class Device;
class FilePicker;
class Journal;
class Keyring;
class LivePage;
class KeepAwake;
class Log;
class MatchInPlay;
class Network;
class Preferences;
class SavedTeams;
class ScreenshotFiles;
class Settings;
class ShareSheet;
class TextCase;
class WebOpener;

// The platform services a scene can use, built by the composition root (the app's main, the
// scene driver or a test) and handed to the Stage.
struct Services
{
    Settings &settings;
    Journal &journal;
    Preferences &preferences;
    Log &log;
    Audio &audio;
    AppControl &app;
    Network &network;
    WebOpener &web;
    Device &device;
    Calendar &calendar;
    TextCase &textCase;
    ShareSheet &shareSheet;
    AndroidBridge &android;
    AdNetwork &ads;
    ScreenshotFiles &screenshots;
    LivePage &live;
    Board &board;
    Keyring &keyring;
    KeepAwake &keepAwake;
    SavedTeams &teams;
    FilePicker &files;
    // The match in play as the screens' parts read it (state/MatchInPlay.h, in the model).
    MatchInPlay &match;
};
