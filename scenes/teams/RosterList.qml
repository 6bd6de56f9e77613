import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A team's players offered while one of its player fields is being edited: a button a player
// ("7 ANNA"), a libero marked L and a player of the line-up as it stands marked with a dot, on a
// plate that catches every tap between them. It covers what lies under it only while it shows.
// Named for the driver by its prefix and row ("rosterA_0").
Widget {
    id: root
    required property string prefix
    property var players: []
    property int columns: 4
    signal picked(int row)

    readonly property int rows: Math.max(1, Math.ceil(players.length / columns))
    readonly property real cellWidth: (width - 48 - (columns - 1) * Theme.buttonGap) / columns
    readonly property real cellHeight: Math.min(140, (height - 48 - (rows - 1) * Theme.buttonGap) / rows)

    shown: false

    Rectangle {
        anchors.fill: parent
        radius: 28
        color: Theme.panel
        border.color: Theme.accent
        border.width: 4
    }
    MouseArea {
        anchors.fill: parent
    }
    Grid {
        x: 24; y: 24
        columns: root.columns
        spacing: Theme.buttonGap
        // Each row carries its list, so that its button reaches it from inside the repeater.
        Repeater {
            model: root.players.map(player => Object.assign({ "list": root }, player))
            PushButton {
                required property int index
                required property var modelData
                objectName: modelData.list.prefix + "_" + index
                width: modelData.list.cellWidth; height: modelData.list.cellHeight
                caption: modelData.caption
                pixelSize: Theme.detailSize
                onTapped: modelData.list.picked(index)
                Rectangle {
                    x: 20; y: (parent.height - height) / 2; width: 16; height: 16; radius: 8
                    color: Theme.accent
                    visible: parent.modelData.onCourt
                }
                Text {
                    anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10
                    text: qsTr("L", "The mark of a libero player on a roster")
                    textFormat: Text.PlainText
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.smallestSize
                    font.bold: true
                    visible: parent.modelData.libero
                }
            }
        }
    }
}
