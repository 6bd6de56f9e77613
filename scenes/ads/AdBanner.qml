import QtQuick
import "../components/Theme.js" as Theme

// What the desktop preview shows where a phone shows the network's banner.
Rectangle {
    id: root
    property string placement
    signal clicked()

    color: Theme.adBackground
    // Across the canvas, also when the scoring screen turns.
    anchors.left: parent ? parent.left : undefined
    anchors.right: parent ? parent.right : undefined

    Text {
        anchors.fill: parent
        anchors.margins: 16
        text: "Test ad \u00b7 banner " + root.placement
        textFormat: Text.PlainText
        color: Theme.adInk
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
