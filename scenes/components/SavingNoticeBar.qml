import QtQuick
import Rallymark
import "Theme.js" as Theme

// A plain strip that says the match is not being saved, and why; it takes no taps.
SavingNotice {
    id: root
    shown: false

    Rectangle {
        anchors.fill: parent
        color: Theme.warning
    }
    Text {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        text: root.displayText
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
