import QtQuick
import Rallymark

// Opens the "Match details" panel, whose controller is `page`.
PushButton {
    id: root
    property MatchDetailsPage page
    width: 468
    height: 160
    caption: qsTr("Match details")
    wrapMode: Text.WordWrap
    target: root.page; handler: "openDetailsClick"
}
