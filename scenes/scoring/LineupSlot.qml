import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// One line-up slot on the in-match line-up panel: the slot's number, the player standing there
// when the panel was opened, and the field for a correction (left empty, the player stays).
Widget {
    id: root
    property int slot: 1
    property color teamColor: Theme.teamOne
    property alias saved: savedPlayer
    property alias field: entry
    property alias target: entry.target
    property alias handler: entry.handler

    implicitHeight: 204

    TextLabel {
        x: 0; y: 0; width: 64; height: 60
        text: root.slot
        color: root.teamColor
        bold: true
    }
    TextLabel {
        id: savedPlayer
        x: 72; y: 0; width: root.width - 72; height: 60
        horizontalAlignment: Text.AlignLeft
        pixelSize: Theme.detailSize
        color: Theme.mutedText
    }
    TextEntry {
        id: entry
        x: 0; y: 64; width: root.width; height: 140
        hint: qsTr("New player")
        // A player's name or number; a pasted page of text would stall every frame that draws it.
        maxLength: 25
    }
}
