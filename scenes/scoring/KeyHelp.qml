import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The scoring screen's keys, shown over it with ? or F1 and gone with the same key, a tap or the
// back key (the screen's BackCloses hides it first).
Widget {
    id: root
    anchors.fill: parent
    shown: false

    Shortcut {
        // "?" needs Shift on many layouts, and comes with it.
        sequences: ["?", "Shift+?", "F1"]
        onActivated: root.shown = !root.shown
    }
    Rectangle {
        anchors.fill: parent
        color: Theme.panel
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.shown = false
    }
    // The list keeps its portrait layout on the turned scoring screen too.
    PortraitPage {
        Column {
            x: 80
            y: 200
            width: 920
            spacing: 24

            Text {
                width: parent.width
                text: qsTr("Keys")
                textFormat: Text.PlainText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSize
                font.bold: true
            }
            Repeater {
                model: [
                    [qsTr("%1  or  %2").arg("A").arg("\u2190"), qsTr("Point for team 1")],
                    [qsTr("%1  or  %2").arg("Z").arg("Shift+\u2190"), qsTr("Take back a point from team 1")],
                    [qsTr("%1  or  %2").arg("L").arg("\u2192"), qsTr("Point for team 2")],
                    [qsTr("%1  or  %2").arg("M").arg("Shift+\u2192"), qsTr("Take back a point from team 2")],
                    ["Q  /  W", qsTr("First / second timeout of team 1")],
                    ["O  /  P", qsTr("First / second timeout of team 2")],
                    ["Enter", qsTr("OK, Done")],
                    [qsTr("%1  or  %2").arg("?").arg("F1"), qsTr("These keys")]
                ]
                Row {
                    id: keyRow
                    required property var modelData
                    spacing: 24
                    Text {
                        width: 380
                        text: keyRow.modelData[0]
                        textFormat: Text.PlainText
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        font.bold: true
                    }
                    Text {
                        width: 516
                        text: keyRow.modelData[1]
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodySize
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }
}
