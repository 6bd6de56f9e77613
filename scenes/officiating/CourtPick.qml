import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// One of the six players on court, to pick as the player leaving, the libero's back-row player
// or the player sanctioned.
OptionButton {
    id: root
    property alias name: entry
    width: 150; height: 140
    TextLabel {
        id: entry
        anchors.fill: parent
        anchors.margins: 12
        pixelSize: Theme.detailSize
        bold: true
        color: root.picked ? Theme.background : Theme.text
    }
}
