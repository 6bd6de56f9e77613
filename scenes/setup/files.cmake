# QML files of the set-up scenes (Splash, MainMenu) beyond the scene files themselves.
set(RALLYMARK_SETUP_QML_FILES
    scenes/setup/BallMark.qml
    scenes/setup/OptionButton.qml
    scenes/setup/TickBox.qml
    scenes/setup/CourtEntry.qml
)
