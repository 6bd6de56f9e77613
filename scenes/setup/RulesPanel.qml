pragma ComponentBehavior: Bound

import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The rules of the next match: the presets as options, then the chosen rules' fields, which
// Custom's alone takes edits of; a refusal stands in one line above Done.
Panel {
    id: root
    anchors.fill: parent
    color: Theme.background
    shown: false
    required property RulesChoice choice
    readonly property alias indoor: rulesIndoor
    readonly property alias beach: rulesBeach
    readonly property alias pool: rulesPool
    readonly property alias custom: rulesCustom
    readonly property alias note: rulesNote
    readonly property bool editable: choice.preset === "custom"
    // A row and the gap under it.
    readonly property real rowHeight: 140 + Theme.buttonGap

    function presetTitle(name) {
        switch (name) {
        case "beach": return qsTr("Beach")
        case "pool": return qsTr("Pool play")
        case "custom": return qsTr("Custom")
        }
        return qsTr("Indoor")
    }

    TextLabel {
        x: 60; y: 180; width: 960; height: 100
        text: qsTr("RULES")
        pixelSize: Theme.titleSize
        bold: true
    }
    Grid {
        x: 60; y: 300
        columns: 4
        spacing: Theme.buttonGap
        OptionButton { id: rulesIndoor; width: 222; height: 160; caption: root.presetTitle("indoor"); target: root.choice; handler: "indoorClick" }
        OptionButton { id: rulesBeach; width: 222; height: 160; caption: root.presetTitle("beach"); target: root.choice; handler: "beachClick" }
        OptionButton { id: rulesPool; width: 222; height: 160; caption: root.presetTitle("pool"); target: root.choice; handler: "poolClick" }
        OptionButton { id: rulesCustom; width: 222; height: 160; caption: root.presetTitle("custom"); target: root.choice; handler: "customClick" }
    }
    // Whole rows only, as every list shows them, so that every field made is one a finger reaches.
    ListView {
        id: fieldList
        objectName: "rulesFields"
        x: 60; y: 508
        width: 960
        height: 6 * root.rowHeight - Theme.buttonGap
        clip: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        model: root.choice.fields
        delegate: Item {
            id: row
            required property var modelData
            readonly property bool switchRow: modelData.kind === "flag" || modelData.kind === "count"
            width: fieldList.width
            height: root.rowHeight
            WrappedLabel {
                x: 0; y: 0; width: 552; height: 140
                text: row.modelData.label
                pixelSize: Theme.detailSize
                bold: false
                horizontalAlignment: Text.AlignLeft
            }
            TextEntry {
                objectName: "rulesField_" + row.modelData.field
                x: 576; y: 0; width: 384; height: 140
                shown: !row.switchRow
                enabled: root.editable
                opacity: root.editable ? 1.0 : 0.6
                text: row.switchRow ? "" : row.modelData.value
                hint: row.modelData.kind === "marks" ? qsTr("none") : ""
                // A number pad; the marks' list ("8,16") keeps its comma within reach.
                keyboardHints: row.modelData.kind === "marks" ? Qt.ImhPreferNumbers : Qt.ImhDigitsOnly
                maxLength: 12
                onFired: root.choice.fieldEdit(row.modelData.field, text)
            }
            // It turns over at the tap, as the rules do: the list is not made again, so it stays
            // where the finger left it.
            PushButton {
                id: fieldSwitch
                property bool on: row.modelData.value === true
                objectName: "rulesSwitch_" + row.modelData.field
                x: 576; y: 0; width: 384; height: 140
                shown: row.switchRow
                availability: root.editable ? Button.Tappable : Button.Blocked
                pixelSize: Theme.detailSize
                caption: row.modelData.kind === "count"
                         ? (on ? qsTr("Both teams") : qsTr("The leader"))
                         : (on ? qsTr("Yes") : qsTr("No"))
                onFired: {
                    fieldSwitch.on = !fieldSwitch.on
                    root.choice.switchClick(row.modelData.field)
                }
            }
        }
    }
    TextLabel {
        id: rulesNote
        x: 60; y: 1508; width: 960; height: 120
        pixelSize: Theme.detailSize
        color: Theme.accent
        wrapMode: Text.Wrap
    }
    PushButton {
        id: rulesDone
        x: 60; y: 1690; width: 960; height: 160
        caption: qsTr("DONE")
        shortcuts: ["Return", "Enter"]
        fill: Theme.primaryFill
        pixelSize: Theme.captionSize
        target: root.choice; handler: "rulesDoneClick"
    }
}
