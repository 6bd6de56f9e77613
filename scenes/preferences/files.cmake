# QML files of the preferences page.
set(RALLYMARK_PREFERENCES_QML_FILES
    scenes/preferences/PreferenceToggle.qml
    scenes/preferences/PreferencesPanel.qml
)
