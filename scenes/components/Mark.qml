import QtQuick
import Rallymark
import "Theme.js" as Theme

// A tick mark, drawn only while it is switched on.
ImageWidget {
    id: root
    property color color: Theme.accent
    implicitWidth: 96
    implicitHeight: 96

    RoundedRect {
        anchors.fill: parent
        cornerRadius: width / 2
        color: root.color
        visible: root.switchedOn
        Text {
            anchors.centerIn: parent
            text: "\u2713"
            color: Theme.background
            font.pixelSize: parent.height * 0.6
            font.bold: true
        }
    }
}
