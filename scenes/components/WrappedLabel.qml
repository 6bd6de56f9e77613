import QtQuick
import Rallymark
import "Theme.js" as Theme

// A label for longer lines (team names, and titles that carry one): it wraps onto up to three
// lines and shrinks to fit before it would ever clip. Plain text only.
Label {
    id: root
    property alias color: content.color
    property alias pixelSize: content.font.pixelSize
    property alias bold: content.font.bold
    property alias horizontalAlignment: content.horizontalAlignment
    property alias minimumPixelSize: content.minimumPixelSize

    Text {
        id: content
        anchors.fill: parent
        text: root.displayText
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSize
        font.bold: true
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        maximumLineCount: 3
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
