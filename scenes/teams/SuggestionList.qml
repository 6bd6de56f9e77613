import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// Saved teams offered under a name field while the scorer types: one button a name, on a plate
// that catches every tap between them. Named for the driver by side and row ("suggestion1_0").
Widget {
    id: root
    required property int side
    property var names: []
    signal picked(int row)

    shown: false
    height: column.height + 48

    RoundedRect {
        anchors.fill: parent
        cornerRadius: 28
        color: Theme.panel
        border.color: Theme.accent
        border.width: 4
    }
    MouseArea {
        anchors.fill: parent
    }
    Column {
        id: column
        x: 24; y: 24
        spacing: 24
        // Each row carries its list, so that its button reaches it from inside the repeater.
        Repeater {
            model: root.names.map(name => ({ "name": name, "list": root }))
            PushButton {
                required property int index
                required property var modelData
                objectName: "suggestion" + modelData.list.side + "_" + index
                width: modelData.list.width - 48; height: 140
                caption: modelData.name
                onTapped: modelData.list.picked(index)
            }
        }
    }
}
