#pragma once

class QGuiApplication;

// The app's command line. --version, --help and --verify FILE.json are answered before the window
// system is reached, so they work without a display; everything else is checked once the
// application exists, after Qt has taken its own options (-platform, -style) out of the arguments.
namespace CommandLine {
// Exits once it has answered one of them.
void answerVersionOrHelp(int argc, char **argv);
// Exits with a message on an option the app does not know.
void check(const QGuiApplication &application);
} // namespace CommandLine
