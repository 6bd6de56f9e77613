import QtQuick
import "../components/Theme.js" as Theme

// What the desktop preview shows where a phone shows the network's interstitial: it covers the
// app and catches every tap until its close button is pressed.
Rectangle {
    id: root
    property string placement
    signal clicked()
    signal closed()

    // Above any banner, also one made after it; it follows the canvas when the scoring screen turns.
    z: 1
    anchors.fill: parent
    color: Theme.adBackground

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
    // Over the app, it takes the back key first, as a phone's back closes the network's ad.
    Shortcut {
        sequences: ["Escape", "Back"]
        onActivated: root.closed()
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 160
        text: "Test ad \u00b7 interstitial\n" + root.placement
        textFormat: Text.PlainText
        color: Theme.adInk
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSize
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Rectangle {
        objectName: "closeButton"
        x: parent.width - width - 40
        y: 40
        width: 140
        height: 140
        radius: 70
        color: Theme.adInk

        Text {
            anchors.centerIn: parent
            text: "\u2715"
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSize
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.closed()
        }
    }
}
