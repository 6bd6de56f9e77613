import QtQuick
import "../components/Theme.js" as Theme

// A set's point columns, as on a printed scoresheet: one column a rally, the score after it in
// the row of the team that won it, and a filled corner in the row of the team that served it; a
// penalty's point is marked "P".
Flow {
    id: root
    property var cells: []
    spacing: 4

    Repeater {
        model: root.cells
        Column {
            id: column
            required property var modelData
            Repeater {
                model: [{ "score": column.modelData.a, "served": column.modelData.server === 1, "colour": Theme.teamOne },
                        { "score": column.modelData.b, "served": column.modelData.server === 2, "colour": Theme.teamTwo }]
                    .map(cell => Object.assign(cell, { "penalty": column.modelData.penalty === true && cell.score !== "" }))
                // A cell of one rally, in the row of one team.
                Rectangle {
                    required property var modelData
                    width: 72; height: 56
                    color: Theme.surface
                    border.color: Theme.mutedText
                    border.width: 1
                    Rectangle {
                        visible: parent.modelData.served
                        width: 16; height: 16
                        color: Theme.text
                    }
                    Text {
                        anchors.fill: parent
                        text: parent.modelData.score
                        textFormat: Text.PlainText
                        color: parent.modelData.colour
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallestSize
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    Text {
                        visible: parent.modelData.penalty
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 2
                        text: "P"
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallestSize / 2
                    }
                }
            }
        }
    }
}
