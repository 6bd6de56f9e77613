import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// A team's players offered while one of its player fields is being edited: a button a player
// ("7 ANNA"), a libero marked L and a player of the line-up as it stands marked with a dot, in
// rows that scroll when they are more than the list holds, on a plate that catches every tap
// between them. It covers what lies under it only while it shows.
// Named for the driver by its prefix and row ("rosterA_0").
Widget {
    id: root
    required property string prefix
    property var players: []
    property int columns: 2
    signal picked(int row)

    // Rows of whole buttons, as many as the list's height holds; a longer roster scrolls.
    readonly property real cellWidth: (width - 24) / columns
    // A finger's button and the gap under it.
    readonly property real cellHeight: 140 + Theme.buttonGap

    shown: false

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
    ListView {
        x: 24; y: 24
        width: root.width - 24
        // Whole rows only, as every list shows them, so that every button made is one a finger
        // reaches.
        height: Math.floor((root.height - 24) / root.cellHeight) * root.cellHeight - Theme.buttonGap
        clip: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        // A row of buttons an entry; each player carries its list and its place in the roster, so
        // that its button reaches them from inside the view.
        model: {
            const rows = [];
            root.players.forEach((player, index) => {
                if (index % root.columns === 0)
                    rows.push([]);
                rows[rows.length - 1].push(Object.assign({ "list": root, "row": index }, player));
            });
            return rows;
        }
        delegate: Row {
            required property var modelData
            height: modelData[0].list.cellHeight
            spacing: Theme.buttonGap
            Repeater {
                model: parent.modelData
                PushButton {
                    required property var modelData
                    objectName: modelData.list.prefix + "_" + modelData.row
                    width: modelData.list.cellWidth - Theme.buttonGap; height: 140
                    caption: modelData.caption
                    pixelSize: Theme.detailSize
                    wrapMode: Text.WordWrap
                    // Clear of the on-court dot on the left and the libero's mark on the right.
                    captionSideMargin: 44
                    onTapped: modelData.list.picked(modelData.row)
                    Rectangle {
                        x: 20; y: (parent.height - height) / 2; width: 16; height: 16; radius: 8
                        color: Theme.accent
                        visible: parent.modelData.onCourt
                    }
                    Text {
                        anchors.right: parent.right; anchors.top: parent.top; anchors.margins: 10
                        text: qsTr("L", "The mark of a libero player on a roster")
                        textFormat: Text.PlainText
                        color: Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.smallestSize
                        font.bold: true
                        visible: parent.modelData.libero
                    }
                }
            }
        }
    }
}
