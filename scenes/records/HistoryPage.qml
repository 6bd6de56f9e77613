import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The history page over the name page, and its question before a match is deleted. The page's
// header holds the way to the scorer's preferences, top right.
Widget {
    id: root
    anchors.fill: parent
    // The name page it replaces while shown, and the scoresheet page its rows open.
    property Widget namePage
    property SheetView sheetView
    // The controller of the preferences page, which its header's button opens.
    property QtObject preferences
    property alias controller: history

    MatchHistory {
        id: history
        btnClickSound: clickSound
        nameScreen: root.namePage
        historyPage: historyPage
        deleteScreen: deleteScreen
        deleteText: deleteText
        sheetView: root.sheetView
    }
    Sound {
        id: clickSound
        source: "qrc:/sounds/click.wav"
    }

    Panel {
        id: historyPage
        anchors.fill: parent
        shown: false
        color: Theme.background

        PushButton {
            id: historyBack
            x: 24; y: 144; width: 140; height: 140
            caption: qsTr("Back")
            pixelSize: Theme.smallCaptionSize
            target: history; handler: "historyBackClick"
        }
        TextLabel {
            x: 188; y: 144; width: 704; height: 140
            text: qsTr("HISTORY")
            pixelSize: Theme.titleSize
            bold: true
        }
        TextLabel {
            id: historyEmpty
            x: 60; y: 420; width: 960; height: 100
            shown: historyList.count === 0
            text: qsTr("No match kept yet.")
            color: Theme.mutedText
        }
        // The list reads the journal a page at a time as it scrolls.
        ListView {
            id: historyList
            objectName: "historyList"
            x: 24; y: 308; width: 1032; height: 1588
            clip: true
            spacing: 24
            boundsBehavior: Flickable.StopAtBounds
            model: history.rows
            delegate: HistoryRow {
                width: ListView.view.width
            }
        }
        PushButton {
            id: openPreferences
            objectName: "openPreferences"
            x: 916; y: 144; width: 140; height: 140
            caption: "\u2699"
            Accessible.name: qsTr("Preferences")
            pixelSize: Theme.gearCaptionSize
            target: root.preferences; handler: "openPreferencesClick"
        }
    }

    DialogPanel {
        id: deleteScreen
        shown: false

        TextLabel {
            x: 40; y: 70; width: 820; height: 120
            text: qsTr("Delete match?")
            pixelSize: Theme.titleSize
            bold: true
        }
        WrappedLabel {
            id: deleteText
            x: 40; y: 200; width: 820; height: 170
            pixelSize: Theme.bodySize
            bold: false
            color: Theme.mutedText
        }
        Row {
            x: 40; y: 400
            spacing: 40
            PushButton {
                id: deleteYes
                width: 390; height: 180
                caption: qsTr("YES")
                pixelSize: Theme.captionSize
                target: history; handler: "deleteYesClick"
            }
            PushButton {
                id: deleteNo
                width: 390; height: 180
                caption: qsTr("NO")
                pixelSize: Theme.captionSize
                target: history; handler: "deleteNoClick"
            }
        }
    }
}
