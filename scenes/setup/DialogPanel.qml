import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A question or notice over the page: it covers the whole screen and catches every tap; what it
// holds sits on a card in the middle.
Panel {
    id: root
    default property alias content: card.data
    property alias cardHeight: card.height

    anchors.fill: parent
    color: "#f2050a14"

    Rectangle {
        id: card
        x: 90
        width: 900
        height: 640
        anchors.verticalCenter: parent.verticalCenter
        radius: 32
        color: Theme.surface
        border.color: Theme.mutedText
        border.width: 4
    }
}
