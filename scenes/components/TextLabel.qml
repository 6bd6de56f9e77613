import QtQuick
import Rallymark
import "Theme.js" as Theme

// A label draws its text as plain text, shrunk to fit rather than clipped.
Label {
    id: root
    property alias color: content.color
    property alias pixelSize: content.font.pixelSize
    property alias bold: content.font.bold
    property alias horizontalAlignment: content.horizontalAlignment
    property alias elide: content.elide
    property alias wrapMode: content.wrapMode
    // Shrink to fit the box (the default), or only to fit across it: a score's line is taller than
    // its box, so it keeps its pixel size until its digits no longer fit side by side.
    property bool acrossOnly: false

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    Text {
        id: content
        anchors.fill: parent
        text: root.displayText
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        fontSizeMode: root.acrossOnly ? Text.HorizontalFit : Text.Fit
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
