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
    property alias font: content.font
    // Shrink to fit the box (the default), or keep the pixel size whatever the box.
    property bool fit: true

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    Text {
        id: content
        anchors.fill: parent
        text: root.shownText
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        fontSizeMode: root.fit ? Text.Fit : Text.FixedSize
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
