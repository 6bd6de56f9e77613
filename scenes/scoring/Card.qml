import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The raised box in the middle of a panel that holds its message and buttons.
Widget {
    Rectangle {
        anchors.fill: parent
        radius: 32
        color: Theme.surface
        border.color: Theme.accent
        border.width: 4
    }
}
