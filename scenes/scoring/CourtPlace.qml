import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A player's place on the court: the line-up entry the screen sets, drawn as a label draws it;
// where the entry is a shirt number its roster names, the name beside the number, elided, as
// long as at least its first letters fit there. Else the entry alone, as for a side typed by hand.
Label {
    id: root
    // The roster's name for the entry, or empty.
    property string playerName: ""
    property alias elide: alone.elide

    readonly property real nameGap: 12
    // Kept clear on each side, where the libero's ring is drawn.
    readonly property real sideMargin: 12
    // Whole pixels: a text's box is as wide as its letters rounded up.
    readonly property real nameRoom: Math.floor(width - 2 * sideMargin - Math.ceil(number.implicitWidth) - nameGap)
    // A name shows whole, or elided to no fewer than its first two letters or so.
    readonly property bool named: playerName !== ""
                                  && nameRoom >= Math.min(name.implicitWidth, 2 * Theme.smallestSize)

    // Each line as tall as the place at most (a pixel kept for the line's rounding up): on a low
    // court the pair's letters are smaller.
    readonly property real lineScale: Math.min(1, (height - 1) / bodyLine.lineSpacing)

    implicitWidth: alone.implicitWidth
    implicitHeight: alone.implicitHeight

    FontMetrics {
        id: bodyLine
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
    }
    Text {
        id: alone
        anchors.fill: parent
        visible: !root.named
        text: root.shownText
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    // The number and the name side by side, centred together; the number stays whole.
    Item {
        objectName: "namedPlace"
        anchors.fill: parent
        visible: root.named
        Row {
            x: Math.floor((parent.width - width) / 2)
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.nameGap
            Text {
                id: number
                objectName: "placeNumber"
                anchors.verticalCenter: parent.verticalCenter
                text: root.shownText
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Math.floor(Theme.bodySize * root.lineScale)
            }
            Text {
                id: name
                objectName: "placeName"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, root.nameRoom))
                text: root.playerName
                textFormat: Text.PlainText
                color: Theme.mutedText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.smallestSize
                elide: Text.ElideRight
                // A name's first line only: a pasted line break must not stack a second.
                maximumLineCount: 1
            }
        }
    }
}
