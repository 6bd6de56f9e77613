import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The ring around the court slot where a team's libero stands; the desk places it. It takes no
// taps: the court under it still opens the line-up panel.
Widget {
    shown: false
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Libero")
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        radius: 12
        border.color: Theme.accent
        border.width: 6
    }
}
