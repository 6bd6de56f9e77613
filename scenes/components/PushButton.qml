import QtQuick
import Rallymark
import "Theme.js" as Theme

// A button: its outline colour is the code's, and it looks dimmed while it is blocked. It
// lights up while a finger is on it, so the scorer sees the press at once although the action
// comes later.
Button {
    id: root
    // A screen reader names the button by its caption and can press it.
    Accessible.role: Accessible.Button
    Accessible.name: caption
    Accessible.onPressAction: root.tap()
    property alias caption: captionText.text
    property alias fill: face.color
    property alias pixelSize: captionText.font.pixelSize
    // A caption too long for a narrow button's one line may take two.
    property alias wrapMode: captionText.wrapMode
    // Room on both sides of the caption, for a mark drawn on the button's face.
    property int captionSideMargin: 16

    implicitWidth: 280
    implicitHeight: 140

    RoundedRect {
        id: face
        anchors.fill: parent
        cornerRadius: 28
        color: Theme.surface
        border.color: root.outline
        border.width: 6
        opacity: root.availability === Button.Tappable ? 1.0 : 0.45
    }
    Rectangle {
        objectName: "pressedLook"
        anchors.fill: face
        radius: face.radius
        color: Theme.text
        opacity: 0.3
        visible: tapArea.pressed
    }
    Text {
        id: captionText
        anchors.fill: parent
        anchors.margins: 16
        anchors.leftMargin: root.captionSideMargin
        anchors.rightMargin: root.captionSideMargin
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.smallestSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: face.opacity
    }
    MouseArea {
        id: tapArea
        anchors.fill: parent
        onClicked: root.tap()
    }
}
