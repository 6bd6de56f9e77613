import QtQuick
import Rallymark
import "Theme.js" as Theme

// A label draws its text as plain text, shrunk to fit rather than clipped.
Label {
    id: root
    property alias color: content.color
    property int pixelSize: Theme.bodySize
    property bool bold: false
    property alias horizontalAlignment: content.horizontalAlignment
    property alias elide: content.elide
    property alias wrapMode: content.wrapMode
    property alias font: content.font
    property alias minimumPixelSize: content.minimumPixelSize
    // Shrink to fit the box (the default); only to fit across it, for a score whose line is taller
    // than its box and keeps its pixel size until its digits no longer fit side by side; or keep
    // the pixel size whatever the box (fit false). Across only, the size is looked up rather than
    // searched by the text item on every change of the text (AcrossFit), to the same pixel size.
    property bool acrossOnly: false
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
        font.bold: root.bold
        font.pixelSize: root.fit && root.acrossOnly
                        ? AcrossFit.pixelSize(text, Theme.fontFamily, root.bold, root.pixelSize,
                                              minimumPixelSize, width)
                        : root.pixelSize
        fontSizeMode: !root.fit || root.acrossOnly ? Text.FixedSize : Text.Fit
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
