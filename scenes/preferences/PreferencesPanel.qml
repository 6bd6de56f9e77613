import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The preferences page, over the page it was opened from; Done (or the back key) goes back there.
Panel {
    id: root
    anchors.fill: parent
    color: Theme.background
    shown: false
    property Sound btnClickSound
    // Opens the page: the handler of its entry button.
    readonly property alias page: preferences
    // The saved teams' page, which its Teams button opens.
    property QtObject teams

    PreferencesPage {
        id: preferences
        btnClickSound: root.btnClickSound
        preferencesScreen: root
        musicToggle: musicToggle
        soundsToggle: soundsToggle
        keepScreenOnToggle: keepScreenOnToggle
        technicalTimeoutsToggle: technicalTimeoutsToggle
        preferencesDone: preferencesDone
    }

    TextLabel {
        x: 60; y: 180; width: 960; height: 100
        text: qsTr("PREFERENCES")
        pixelSize: Theme.titleSize
        bold: true
    }
    Column {
        x: 60; y: 330
        spacing: 40
        PreferenceToggle {
            id: musicToggle
            caption: qsTr("Music")
            target: preferences; handler: "musicClick"
        }
        PreferenceToggle {
            id: soundsToggle
            caption: qsTr("Sounds")
            target: preferences; handler: "soundsClick"
        }
        PreferenceToggle {
            id: keepScreenOnToggle
            caption: qsTr("Keep the screen on while scoring")
            target: preferences; handler: "keepScreenOnClick"
        }
        PreferenceToggle {
            id: technicalTimeoutsToggle
            caption: qsTr("Technical timeouts at 8 and 16")
            target: preferences; handler: "technicalTimeoutsClick"
        }
    }
    // The live page and the boards, for a match whose set rows leave the scoring screen no room
    // for the live switch, or for a scorer who sets them up before the match.
    LiveSwitch {
        id: liveSwitch
        btnClickSound: root.btnClickSound
        livePanel: livePanel
        liveAddress: livePanel.liveAddress
        liveQr: livePanel.liveQr
        boardPanel: livePanel.boardPanel
    }
    BoardSwitch {
        id: boardSwitch
        btnClickSound: root.btnClickSound
        brokerHost: livePanel.brokerHost
        brokerPort: livePanel.brokerPort
        courtName: livePanel.courtName
        brokerUser: livePanel.brokerUser
        brokerPassword: livePanel.brokerPassword
        boardStatus: livePanel.boardStatus
        boardTlsMark: livePanel.boardTlsMark
    }
    PushButton {
        id: openLive
        x: 60; y: 1210; width: 960; height: 160
        caption: qsTr("Live score")
        Accessible.name: qsTr("Live score page and boards")
        target: liveSwitch; handler: "liveClick"
    }
    LanguageChoice {
        id: languageChoice
        btnClickSound: root.btnClickSound
        languagePanel: languagePanel
    }
    PushButton {
        id: openLanguages
        x: 60; y: 1394; width: 468; height: 160
        caption: qsTr("Language") + " \u00b7 " + languageChoice.nameOf(Qt.uiLanguage)
        target: languageChoice; handler: "openLanguagesClick"
    }
    PushButton {
        id: openTeams
        objectName: "openTeams"
        x: 552; y: 1394; width: 468; height: 160
        caption: qsTr("Saved teams")
        target: root.teams; handler: "openTeamsClick"
    }
    PushButton {
        id: preferencesDone
        x: 60; y: 1690; width: 960; height: 160
        caption: qsTr("DONE")
        shortcuts: ["Return", "Enter"]
        pixelSize: Theme.captionSize
        target: preferences; handler: "preferencesDoneClick"
    }
    LivePanel {
        id: livePanel
        liveSwitch: liveSwitch
        boardSwitch: boardSwitch
    }
    LanguagePanel {
        id: languagePanel
        choice: languageChoice
    }
}
