import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The box beside a choice, in which the choice's mark appears once it is picked.
Widget {
    implicitWidth: 170
    implicitHeight: 170

    RoundedRect {
        anchors.fill: parent
        cornerRadius: 28
        color: Theme.panel
        border.color: Theme.mutedText
        border.width: 4
    }
}
