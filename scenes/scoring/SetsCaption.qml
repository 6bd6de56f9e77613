import QtQuick
import "../components/Theme.js" as Theme

// Says what the number above it is: the sets a team has won.
Text {
    height: 44
    text: qsTr("SETS")
    textFormat: Text.PlainText
    color: Theme.mutedText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.smallestSize
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
