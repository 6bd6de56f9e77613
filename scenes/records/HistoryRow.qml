import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A match of the history: the row opens its scoresheet, Delete asks before it goes. The buttons
// are named by their row for the driver ("historyRow0", "historyDelete0").
Widget {
    id: row
    required property int index
    required property string when
    required property string team1
    required property string team2
    required property string result
    required property string matchState
    required property MatchHistory controller

    height: 272

    PushButton {
        objectName: "historyRow" + row.index
        width: 832; height: row.height
        caption: ""
        Accessible.name: row.team1 + " – " + row.team2
        onTapped: row.controller.rowClick(row.index)

        WrappedLabel {
            x: 24; y: 8; width: 784; height: 96
            text: row.team1
            pixelSize: Theme.detailSize
            color: Theme.teamOne
            horizontalAlignment: Text.AlignLeft
        }
        WrappedLabel {
            x: 24; y: 108; width: 784; height: 96
            text: row.team2
            pixelSize: Theme.detailSize
            color: Theme.teamTwo
            horizontalAlignment: Text.AlignLeft
        }
        TextLabel {
            x: 24; y: 208; width: 784; height: 56
            text: row.when + "   " + row.result + "   " + row.matchState
            pixelSize: Theme.smallestSize
            color: Theme.mutedText
            horizontalAlignment: Text.AlignLeft
        }
    }
    PushButton {
        objectName: "historyDelete" + row.index
        x: 856; width: 176; height: row.height
        caption: qsTr("Delete")
        pixelSize: Theme.smallCaptionSize
        onTapped: row.controller.rowDeleteClick(row.index)
    }
}
