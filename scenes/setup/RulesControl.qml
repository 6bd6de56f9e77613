import QtQuick
import Rallymark

// The toss page's Rules button, in the left half of the band under the toss's hint, and the
// panel it opens over the page. A scorer who never taps it plays the name page's match.
Item {
    id: root
    anchors.fill: parent
    property Sound btnClickSound
    // The back key closes the panel: the set-up's controller asks it first.
    readonly property alias choice: rules

    RulesChoice {
        id: rules
        btnClickSound: root.btnClickSound
        rulesPanel: rulesPanel
        rulesIndoor: rulesPanel.indoor
        rulesBeach: rulesPanel.beach
        rulesPool: rulesPanel.pool
        rulesCustom: rulesPanel.custom
        rulesNote: rulesPanel.note
    }
    PushButton {
        id: openRules
        x: 60; y: 1160; width: 468; height: 160
        caption: qsTr("Rules") + " \u00b7 " + rulesPanel.presetTitle(rules.preset)
        wrapMode: Text.WordWrap
        target: rules; handler: "openRulesClick"
    }
    RulesPanel {
        id: rulesPanel
        choice: rules
    }
}
