import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A format option. The code gives it its look: picked, it is blocked and shows filled with its
// (black) outline; otherwise it shows its (white) outline and waits for a tap.
Button {
    id: root
    // A screen reader names the button by its caption and can press it.
    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: root.tap()
    property alias caption: captionText.text
    readonly property bool picked: availability === Button.Blocked

    implicitWidth: 300
    implicitHeight: 160

    RoundedRect {
        anchors.fill: parent
        cornerRadius: 28
        color: root.picked ? Theme.accent : Theme.surface
        border.color: root.outline
        border.width: 8
    }
    Text {
        id: captionText
        anchors.fill: parent
        anchors.margins: 16
        textFormat: Text.PlainText
        color: root.picked ? Theme.background : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tap()
    }
}
