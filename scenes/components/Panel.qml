import QtQuick
import Rallymark
import "Theme.js" as Theme

// A panel covers what is beneath it and catches every tap that lands on it. What it holds stands
// on a portrait page in its middle, so that on the turned scoring screen a panel still covers the
// whole canvas and keeps its portrait layout.
Widget {
    id: root
    property alias color: background.color
    property alias radius: background.radius
    default property alias held: portrait.data
    // The page that what the panel holds is laid out on, in canvas pixels of the portrait canvas.
    readonly property alias page: portrait

    Rectangle {
        id: background
        anchors.fill: parent
        color: Theme.panel
    }
    MouseArea {
        anchors.fill: parent
    }
    PortraitPage {
        id: portrait
    }
}
