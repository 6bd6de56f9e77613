import QtQuick
import Rallymark

// The link row and its share panel on their own, as a scene shows them.
Widget {
    width: 1080
    height: 1920
    Rectangle { anchors.fill: parent; color: "#0b1426" }
    LinkRow {
        x: 24; y: 1592
        shareImage: sharePanel
    }
    SharePanel { id: sharePanel }
}
