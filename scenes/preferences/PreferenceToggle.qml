import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// One of the scorer's preferences: its name, and whether it is on, in one row that turns it over
// when tapped.
Toggle {
    id: root
    // A screen reader names the toggle by its caption and state, and can press it.
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption
    Accessible.checkable: true
    Accessible.checked: on
    Accessible.onPressAction: root.tap()
    property alias caption: captionLabel.text

    width: 960
    height: 180

    RoundedRect {
        anchors.fill: parent
        cornerRadius: 28
        color: Theme.surface
        border.color: root.outline
        border.width: 6
    }
    WrappedLabel {
        id: captionLabel
        x: 40; y: 16; width: 640; height: 148
        pixelSize: Theme.bodySize
        horizontalAlignment: Text.AlignLeft
    }
    RoundedRect {
        x: 720; y: 35; width: 200; height: 110
        cornerRadius: 55
        color: root.on ? Theme.accent : Theme.background
        border.color: Theme.mutedText
        border.width: 4
        Text {
            anchors.fill: parent
            textFormat: Text.PlainText
            text: root.on ? qsTr("ON", "A preference turned on") : qsTr("OFF", "A preference turned off")
            color: root.on ? Theme.background : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tap()
    }
}
