import QtQuick
import Rallymark
import "Theme.js" as Theme

// A panel covers what is beneath it and catches every tap that lands on it.
Widget {
    id: root
    property alias color: background.color
    property alias radius: background.radius

    Rectangle {
        id: background
        anchors.fill: parent
        color: Theme.panel
    }
    MouseArea {
        anchors.fill: parent
    }
}
