import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A CSV file of the documents folder: the row imports it as a new team. Named by its row for the
// driver ("importRow0").
Widget {
    id: row
    required property int index
    required property var modelData

    height: 140

    PushButton {
        objectName: "importRow" + row.index
        width: row.width; height: row.height
        caption: ""
        Accessible.name: row.modelData.name
        onTapped: row.modelData.controller.importRowClick(row.index)

        TextLabel {
            x: 32; y: 8; width: row.width - 64; height: 124
            text: row.modelData.name
            pixelSize: Theme.detailSize
            horizontalAlignment: Text.AlignLeft
        }
    }
}
