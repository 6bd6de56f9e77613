import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// One match's scoresheet over the page that opened it, with its exports; Back returns there.
// Its controller stays active with the page beneath, so that the page can be opened from there.
Widget {
    id: root
    anchors.fill: parent
    property alias view: sheetView

    SheetView {
        id: sheetView
        btnClickSound: clickSound
        sheetPage: sheetPage
        sheetStatus: sheetStatus
    }
    Sound {
        id: clickSound
        source: "qrc:/sounds/click.wav"
    }

    Panel {
        id: sheetPage
        anchors.fill: parent
        shown: false
        color: Theme.background

        PushButton {
            id: sheetBack
            x: 24; y: 144; width: 140; height: 140
            caption: qsTr("Back")
            pixelSize: Theme.smallCaptionSize
            target: sheetView; handler: "sheetBackClick"
        }
        TextLabel {
            x: 188; y: 144; width: 704; height: 140
            text: qsTr("SCORESHEET")
            pixelSize: Theme.titleSize
            bold: true
        }
        ListView {
            id: sheetList
            objectName: "sheetList"
            x: 24; y: 308; width: 1032; height: 1224
            clip: true
            spacing: 16
            boundsBehavior: Flickable.StopAtBounds
            model: sheetView.blocks
            // A block is a line of text (a heading or a line) or a set's point columns.
            delegate: Item {
                id: entry
                required property var modelData
                readonly property bool points: modelData.kind === "points"
                readonly property bool heading: modelData.kind === "heading"
                width: ListView.view.width
                height: points ? columns.height : line.height
                Text {
                    id: line
                    visible: !entry.points
                    width: parent.width
                    text: entry.points ? "" : entry.modelData.text
                    textFormat: Text.PlainText
                    color: entry.heading ? Theme.text : Theme.mutedText
                    font.family: Theme.fontFamily
                    font.pixelSize: entry.heading ? Theme.bodySize : Theme.smallestSize
                    font.bold: entry.heading
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                }
                PointColumns {
                    id: columns
                    visible: entry.points
                    width: parent.width
                    cells: entry.points ? entry.modelData.cells : []
                }
            }
        }
        TextLabel {
            id: sheetStatus
            x: 24; y: 1548; width: 1032; height: 120
            pixelSize: Theme.smallestSize
            wrapMode: Text.WordWrap
            color: Theme.accent
        }
        Row {
            x: 24; y: 1692
            spacing: 24
            PushButton { id: exportPdf; width: 328; height: 150; caption: "PDF"; target: sheetView; handler: "exportPdfClick" }
            PushButton { id: exportCsv; width: 328; height: 150; caption: "CSV"; target: sheetView; handler: "exportCsvClick" }
            PushButton { id: exportJson; width: 328; height: 150; caption: "JSON"; target: sheetView; handler: "exportJsonClick" }
        }
    }
}
