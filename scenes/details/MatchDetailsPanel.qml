import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The match's details, any of them at any time: where and what the match is, its officials and
// the remarks. Done keeps what changed; Signatures opens the signing panel.
Panel {
    id: root
    anchors.fill: parent
    color: Theme.background
    shown: false
    property Sound btnClickSound
    property SigningPage signing
    // Opens the panel: the handler of its entry button.
    readonly property alias controller: details

    MatchDetailsPage {
        id: details
        btnClickSound: root.btnClickSound
        detailsScreen: root
        detailFields: detailFields
        detailsDone: detailsDone
    }

    TextLabel {
        x: 60; y: 160; width: 960; height: 90
        text: qsTr("MATCH DETAILS")
        pixelSize: Theme.titleSize
        bold: true
    }
    Flickable {
        x: 24; y: 266; width: 1032; height: 1400
        clip: true
        contentWidth: width
        contentHeight: detailFields.height
        boundsBehavior: Flickable.StopAtBounds
        Widget {
            id: detailFields
            width: 1032
            height: detailColumn.height
            // Short texts two a row; those with a hint, the officials and the remarks each a row
            // of their own, so that every hint is whole in every language.
            Column {
                id: detailColumn
                spacing: 16
                Grid {
                    columns: 2
                    columnSpacing: 24
                    rowSpacing: 16
                    DetailEntry { detail: "competition"; caption: qsTr("Competition") }
                    DetailEntry { detail: "city"; caption: qsTr("City") }
                    DetailEntry { detail: "country"; caption: qsTr("Country code") }
                    DetailEntry { detail: "hall"; caption: qsTr("Hall") }
                    DetailEntry { detail: "phase"; caption: qsTr("Pool or phase") }
                    DetailEntry { detail: "number"; caption: qsTr("Match number") }
                    DetailEntry { detail: "date"; caption: qsTr("Date") }
                    DetailEntry { detail: "time"; caption: qsTr("Time") }
                }
                DetailEntry { width: 1032; detail: "division"; caption: qsTr("Division"); hint: qsTr("Men, women, mixed") }
                DetailEntry { width: 1032; detail: "category"; caption: qsTr("Category"); hint: qsTr("Senior, junior, youth") }
                DetailEntry { width: 1032; detail: "referee1"; caption: qsTr("1st referee"); hint: qsTr("Name, country or club") }
                DetailEntry { width: 1032; detail: "referee2"; caption: qsTr("2nd referee"); hint: qsTr("Name, country or club") }
                DetailEntry { width: 1032; detail: "scorer"; caption: qsTr("Scorer"); hint: qsTr("Name, country or club") }
                DetailEntry { width: 1032; detail: "assistantScorer"; caption: qsTr("Assistant scorer"); hint: qsTr("Name, country or club") }
                DetailEntry { width: 1032; detail: "lineJudge1"; caption: qsTr("Line judge %1").arg(1); hint: qsTr("Name, country or club") }
                DetailEntry { width: 1032; detail: "lineJudge2"; caption: qsTr("Line judge %1").arg(2); hint: qsTr("Name, country or club") }
                DetailEntry { width: 1032; detail: "lineJudge3"; caption: qsTr("Line judge %1").arg(3); hint: qsTr("Name, country or club") }
                DetailEntry { width: 1032; detail: "lineJudge4"; caption: qsTr("Line judge %1").arg(4); hint: qsTr("Name, country or club") }
                DetailEntry { width: 1032; detail: "remarks"; caption: qsTr("Remarks") }
            }
        }
    }
    PushButton {
        id: openSigning
        x: 60; y: 1690; width: 456; height: 160
        caption: qsTr("Signatures")
        target: root.signing; handler: "openSigningClick"
    }
    PushButton {
        id: detailsDone
        x: 564; y: 1690; width: 456; height: 160
        caption: qsTr("Done")
        fill: Theme.primaryFill
        target: details; handler: "detailsDoneClick"
    }
}
