import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A saved team of the list: the row opens its editor, Delete asks before it goes. The buttons are
// named by their row for the driver ("teamRow0", "teamDelete0").
Widget {
    id: row
    required property int index
    required property var modelData

    height: 200

    PushButton {
        objectName: "teamRow" + row.index
        width: 832; height: row.height
        caption: ""
        Accessible.name: row.modelData.name
        onTapped: row.modelData.controller.teamRowClick(row.index)

        WrappedLabel {
            x: 24; y: 8; width: 784; height: 116
            text: row.modelData.name
            pixelSize: Theme.teamNameSize
            horizontalAlignment: Text.AlignLeft
        }
        TextLabel {
            x: 24; y: 128; width: 784; height: 60
            text: row.modelData.detail
            pixelSize: Theme.smallestSize
            color: Theme.mutedText
            horizontalAlignment: Text.AlignLeft
        }
    }
    PushButton {
        objectName: "teamDelete" + row.index
        x: 856; width: 176; height: row.height
        caption: qsTr("Delete")
        pixelSize: Theme.smallCaptionSize
        onTapped: row.modelData.controller.teamDeleteClick(row.index)
    }
}
