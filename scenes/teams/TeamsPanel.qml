import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The saved teams, over the page they were opened from: the list, a team's editor, and the
// question before a team is deleted.
Widget {
    id: root
    anchors.fill: parent
    property Sound btnClickSound
    // Opens the page: the handler of its entry button.
    readonly property alias page: teams

    TeamsPage {
        id: teams
        btnClickSound: root.btnClickSound
        teamsScreen: teamsScreen
        editorScreen: editorScreen
        deleteTeamScreen: deleteTeamScreen
        deleteTeamText: deleteTeamText
        importScreen: importScreen
        importNote: importNote
        teamName: teamName
        teamCode: teamCode
        editorNote: editorNote
        memberKind: memberKind
        memberNumber: memberNumber
        memberName: memberName
        captainToggle: captainToggle
        liberoToggle: liberoToggle
    }

    Panel {
        id: teamsScreen
        anchors.fill: parent
        shown: false
        color: Theme.background

        PushButton {
            id: teamsBack
            x: 24; y: 144; width: 140; height: 140
            caption: qsTr("Back")
            pixelSize: Theme.smallCaptionSize
            target: teams; handler: "teamsBackClick"
        }
        TextLabel {
            x: 188; y: 144; width: 704; height: 140
            text: qsTr("TEAMS")
            pixelSize: Theme.titleSize
            bold: true
        }
        PushButton {
            id: addTeam
            x: 916; y: 144; width: 140; height: 140
            caption: "+"
            Accessible.name: qsTr("Add a team")
            pixelSize: Theme.gearCaptionSize
            target: teams; handler: "addTeamClick"
        }
        TextLabel {
            x: 60; y: 420; width: 960; height: 100
            shown: teamList.count === 0
            text: qsTr("No team saved yet.")
            color: Theme.mutedText
        }
        ListView {
            id: teamList
            objectName: "teamList"
            // Six whole rows: a row the list keeps out of sight would be one no finger reaches.
            x: 24; y: 308; width: 1032; height: 1320
            clip: true
            cacheBuffer: 0
            spacing: 24
            boundsBehavior: Flickable.StopAtBounds
            model: teams.teamRows
            delegate: TeamRow {
                width: ListView.view.width
            }
        }
        PushButton {
            id: openImport
            x: 24; y: 1676; width: 1032; height: 160
            caption: qsTr("Import from CSV")
            target: teams; handler: "openImportClick"
        }
    }

    Panel {
        id: importScreen
        anchors.fill: parent
        shown: false
        color: Theme.background

        PushButton {
            id: importBack
            x: 24; y: 144; width: 140; height: 140
            caption: qsTr("Back")
            pixelSize: Theme.smallCaptionSize
            target: teams; handler: "importBackClick"
        }
        TextLabel {
            x: 188; y: 144; width: 704; height: 140
            text: qsTr("IMPORT")
            pixelSize: Theme.titleSize
            bold: true
        }
        // What the last file gave, or why it was refused ("line 4: ...").
        WrappedLabel {
            id: importNote
            x: 24; y: 308; width: 1032; height: 140
            pixelSize: Theme.detailSize
            bold: false
            color: Theme.accent
            horizontalAlignment: Text.AlignLeft
        }
        ListView {
            id: importList
            objectName: "importList"
            // Six whole rows, as the other lists show whole rows.
            x: 24; y: 472; width: 1032; height: 960
            clip: true
            cacheBuffer: 0
            spacing: 24
            boundsBehavior: Flickable.StopAtBounds
            model: teams.importRows
            delegate: FileRow {
                width: ListView.view.width
            }
        }
        // A file anywhere else, through the platform's file picker.
        PushButton {
            id: importOther
            x: 24; y: 1456; width: 1032; height: 160
            caption: qsTr("Choose another file")
            target: teams; handler: "importOtherClick"
        }
    }

    Panel {
        id: editorScreen
        anchors.fill: parent
        shown: false
        color: Theme.background

        PushButton {
            id: editorBack
            x: 24; y: 144; width: 140; height: 140
            caption: qsTr("Back")
            pixelSize: Theme.smallCaptionSize
            target: teams; handler: "editorBackClick"
        }
        TextLabel {
            x: 188; y: 144; width: 704; height: 140
            text: qsTr("TEAM")
            pixelSize: Theme.titleSize
            bold: true
        }
        // The team's sheet into the documents folder, as a spreadsheet opens it.
        PushButton {
            id: exportTeam
            x: 916; y: 144; width: 140; height: 140
            caption: "CSV"
            Accessible.name: qsTr("Export as CSV")
            pixelSize: Theme.smallCaptionSize
            target: teams; handler: "exportTeamClick"
        }
        TextEntry {
            id: teamName
            x: 24; y: 308; width: 1032; height: 140
            hint: qsTr("Team name")
            maxLength: 25
            target: teams; handler: "teamNameEdit"
        }
        TextEntry {
            id: teamCode
            x: 24; y: 472; width: 240; height: 140
            hint: qsTr("Code")
            maxLength: 3
            target: teams; handler: "teamCodeEdit"
        }
        PushButton {
            id: shirtColour
            x: 288; y: 472; width: 372; height: 140
            caption: teams.shirtCaption
            pixelSize: Theme.smallCaptionSize
            target: teams; handler: "shirtClick"
            Rectangle {
                x: 40; y: 108; width: parent.width - 80; height: 12
                radius: 6
                color: teams.shirtShown
            }
        }
        PushButton {
            id: liberoShirtColour
            x: 684; y: 472; width: 372; height: 140
            caption: teams.liberoShirtCaption
            pixelSize: Theme.smallCaptionSize
            target: teams; handler: "liberoShirtClick"
            Rectangle {
                x: 40; y: 108; width: parent.width - 80; height: 12
                radius: 6
                color: teams.liberoShirtShown
            }
        }
        // The rule a change would break, in one line (the change was not made), or how a chosen
        // colour is drawn.
        WrappedLabel {
            id: editorNote
            x: 24; y: 636; width: 1032; height: 140
            pixelSize: Theme.detailSize
            bold: false
            color: Theme.accent
            horizontalAlignment: Text.AlignLeft
        }
        PushButton {
            id: memberKind
            x: 24; y: 800; width: 1032; height: 140
            caption: teams.kindCaption
            Accessible.name: qsTr("Player or staff: ") + teams.kindCaption
            target: teams; handler: "memberKindClick"
        }
        TextEntry {
            id: memberNumber
            x: 24; y: 964; width: 200; height: 140
            hint: qsTr("No.")
            maxLength: 2
        }
        TextEntry {
            id: memberName
            x: 248; y: 964; width: 560; height: 140
            hint: qsTr("Name")
            maxLength: 30
        }
        PushButton {
            id: memberSave
            x: 832; y: 964; width: 224; height: 140
            caption: teams.saveCaption
            fill: Theme.primaryFill
            target: teams; handler: "memberSaveClick"
        }
        MarkToggle {
            id: captainToggle
            x: 24; y: 1128; width: 504
            caption: qsTr("Captain")
            target: teams; handler: "captainClick"
        }
        MarkToggle {
            id: liberoToggle
            x: 552; y: 1128; width: 504
            caption: qsTr("Libero")
            target: teams; handler: "liberoClick"
        }
        ListView {
            id: memberList
            objectName: "memberList"
            // Three whole rows, as the teams' list shows whole rows.
            x: 24; y: 1292; width: 1032; height: 468
            clip: true
            cacheBuffer: 0
            spacing: 24
            boundsBehavior: Flickable.StopAtBounds
            model: teams.memberRows
            delegate: MemberRow {
                width: ListView.view.width
            }
        }
    }

    DialogPanel {
        id: deleteTeamScreen
        shown: false

        TextLabel {
            x: 40; y: 70; width: 820; height: 120
            text: qsTr("Delete team?")
            pixelSize: Theme.titleSize
            bold: true
        }
        WrappedLabel {
            id: deleteTeamText
            x: 40; y: 200; width: 820; height: 170
            pixelSize: Theme.bodySize
            bold: false
            color: Theme.mutedText
        }
        Row {
            x: 40; y: 400
            spacing: 40
            PushButton {
                id: deleteTeamYes
                width: 390; height: 180
                caption: qsTr("YES")
                pixelSize: Theme.captionSize
                target: teams; handler: "deleteTeamYesClick"
            }
            PushButton {
                id: deleteTeamNo
                width: 390; height: 180
                caption: qsTr("NO")
                pixelSize: Theme.captionSize
                target: teams; handler: "deleteTeamNoClick"
            }
        }
    }
}
