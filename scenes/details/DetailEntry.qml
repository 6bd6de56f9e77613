import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// One detail of the match: its name over its field. The field names the detail it holds.
Item {
    id: root
    property alias caption: captionLabel.text
    property alias hint: entry.hint
    property alias detail: entry.detail
    width: 504
    height: 174

    TextLabel {
        id: captionLabel
        width: root.width; height: 50
        pixelSize: Theme.detailSize
        color: Theme.mutedText
        horizontalAlignment: Text.AlignLeft
    }
    TextEntry {
        id: entry
        property string detail
        objectName: "detail_" + detail
        Accessible.name: root.caption
        y: 54; width: root.width; height: 120
    }
}
