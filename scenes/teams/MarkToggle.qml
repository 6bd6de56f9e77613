import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A mark a player carries or not (captain, libero): its caption, ticked while on.
Toggle {
    id: root
    Accessible.role: Accessible.CheckBox
    Accessible.name: caption
    Accessible.checkable: true
    Accessible.checked: on
    Accessible.onPressAction: root.tap()
    property alias caption: captionLabel.text

    height: 140

    RoundedRect {
        anchors.fill: parent
        cornerRadius: 28
        color: root.on ? Theme.primaryFill : Theme.surface
        border.color: root.outline
        border.width: 6
    }
    TextLabel {
        x: 24; y: 8; width: 96; height: 124
        text: root.on ? "\u2713" : ""
        pixelSize: Theme.titleSize
        color: Theme.accent
    }
    TextLabel {
        id: captionLabel
        x: 120; y: 8; width: root.width - 144; height: 124
        horizontalAlignment: Text.AlignLeft
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tap()
    }
}
