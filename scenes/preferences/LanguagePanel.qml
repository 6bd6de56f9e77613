pragma ComponentBehavior: Bound

import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The app's languages, each named in itself; a tap shows every text in it at once.
Panel {
    id: root
    anchors.fill: parent
    color: Theme.background
    shown: false
    required property LanguageChoice choice
    // The buttons are made when the list first opens: each names its language in its own script,
    // and laying out those names loads the fonts of every script, for a list most starts never open.
    property bool opened: false
    onShownChanged: opened = opened || shown

    TextLabel {
        x: 60; y: 120; width: 960; height: 100
        text: qsTr("LANGUAGE")
        pixelSize: Theme.titleSize
        bold: true
    }
    Grid {
        x: 60; y: 300
        columns: 2
        spacing: 24
        Repeater {
            model: root.opened ? root.choice.languages : []
            PushButton {
                required property var modelData
                objectName: "language_" + modelData.code
                width: 468; height: 140
                caption: modelData.name
                pixelSize: Theme.smallCaptionSize
                onTapped: root.choice.languageClick(modelData.code)
            }
        }
    }
    PushButton {
        id: languagesBack
        x: 60; y: 1690; width: 960; height: 160
        caption: qsTr("Back")
        target: root.choice; handler: "languagesBackClick"
    }
}
