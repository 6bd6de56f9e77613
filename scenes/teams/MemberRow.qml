import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A player or a member of the staff in a team's editor: the row puts it in the entry to be
// changed, the cross removes it. Named by their row for the driver ("memberRow0",
// "memberRemove0").
Widget {
    id: row
    required property int index
    required property var modelData

    height: 140

    PushButton {
        objectName: "memberRow" + row.index
        width: 868; height: row.height
        caption: ""
        Accessible.name: row.modelData.line
        onTapped: row.modelData.controller.memberRowClick(row.index)

        TextLabel {
            x: 32; y: 8; width: 804; height: 124
            text: row.modelData.line
            pixelSize: Theme.detailSize
            horizontalAlignment: Text.AlignLeft
        }
    }
    PushButton {
        objectName: "memberRemove" + row.index
        x: 892; width: 140; height: row.height
        caption: "\u2715"
        Accessible.name: qsTr("Remove")
        onTapped: row.modelData.controller.memberRemoveClick(row.index)
    }
}
