import QtQuick
import Rallymark
import "../components/Theme.js" as Theme

// The officials' desk over the scoring screen: its panel for a team's substitutions, liberos and
// sanctions, the libero's forced exit that the scorer confirms, and the notice of a player out for
// the match in a set's starting line-up, which opens the line-up panel. The button that opens it,
// the change of ends' notice, the libero marks, the timeout buttons and the line-up panel stand
// lower in the screen, under every panel, and are handed in.
Widget {
    id: root
    property GamePlayManager gameManager
    property Sound btnClickSound
    property Button openOfficiating
    property Button changeEndsNotice
    property Widget liberoMark1
    property Widget liberoMark2
    property Button tOut1Team1
    property Button tOut2Team1
    property Button tOut1Team2
    property Button tOut2Team2
    property Widget lineupPanel
    property RotationGamePlay lineupEditor
    property MatchDetailsPage details
    property alias desk: desk

    OfficiatingManager {
        id: desk
        btnClickSound: root.btnClickSound
        gameManager: root.gameManager
        openOfficiating: root.openOfficiating
        officiatingPanel: officiatingPanel
        officiatingTeam1: officiatingTeam1
        officiatingTeam2: officiatingTeam2
        officiatingTeam1Name: officiatingTeam1Name
        officiatingTeam2Name: officiatingTeam2Name
        subsTeam1: subsTeam1
        subsTeam2: subsTeam2
        courtPlayer1: courtPlayer1
        courtPlayer2: courtPlayer2
        courtPlayer3: courtPlayer3
        courtPlayer4: courtPlayer4
        courtPlayer5: courtPlayer5
        courtPlayer6: courtPlayer6
        courtPlayer1Name: courtPlayer1.name
        courtPlayer2Name: courtPlayer2.name
        courtPlayer3Name: courtPlayer3.name
        courtPlayer4Name: courtPlayer4.name
        courtPlayer5Name: courtPlayer5.name
        courtPlayer6Name: courtPlayer6.name
        playerEntry: playerEntry
        exceptionalButton: exceptional
        memberPlayer: memberPlayer
        memberCoach: memberCoach
        memberTeam: memberTeam
        officiatingMessage: officiatingMessage
        liberoExitPanel: liberoExitPanel
        liberoExitMessage: liberoExitPanel.message
        changeEndsNotice: root.changeEndsNotice
        liberoMark1: root.liberoMark1
        liberoMark2: root.liberoMark2
        tOut1Team1: root.tOut1Team1
        tOut2Team1: root.tOut2Team1
        tOut1Team2: root.tOut1Team2
        tOut2Team2: root.tOut2Team2
        lineupPanel: root.lineupPanel
        lineupEditor: root.lineupEditor
        barredStarterPanel: barredStarterPanel
        barredStarterMessage: barredStarterPanel.message
    }

    // A team's substitutions, liberos and sanctions: the team, a player on court, a player typed,
    // then what the officials decided. A refusal says why and changes nothing.
    Panel {
        id: officiatingPanel
        anchors.fill: parent
        shown: false
        TextLabel { x: 40; y: 150; width: 1000; height: 90; text: qsTr("Officiating"); pixelSize: Theme.titleSize; bold: true }
        ChoiceRow {
            x: 24; y: 250
            OptionButton {
                id: officiatingTeam1
                width: 504; height: 140
                Accessible.name: qsTr("Team 1")
                target: desk; handler: "officiatingTeam1Click"
                WrappedLabel { id: officiatingTeam1Name; anchors.fill: parent; anchors.margins: 16; pixelSize: Theme.bodySize; color: officiatingTeam1.picked ? Theme.background : Theme.teamOne }
            }
            OptionButton {
                id: officiatingTeam2
                width: 504; height: 140
                Accessible.name: qsTr("Team 2")
                target: desk; handler: "officiatingTeam2Click"
                WrappedLabel { id: officiatingTeam2Name; anchors.fill: parent; anchors.margins: 16; pixelSize: Theme.bodySize; color: officiatingTeam2.picked ? Theme.background : Theme.teamTwo }
            }
        }
        TextLabel { id: subsTeam1; x: 24; y: 400; width: 504; height: 60; pixelSize: Theme.detailSize; color: Theme.teamOne }
        TextLabel { id: subsTeam2; x: 552; y: 400; width: 504; height: 60; pixelSize: Theme.detailSize; color: Theme.teamTwo }
        ChoiceRow {
            id: courtPicks
            x: 30; y: 480
            // A side of fewer than six shares the six places' row, so its players' names have room.
            readonly property int players: root.gameManager ? root.gameManager.courtPlayers : 6
            readonly property real pickWidth: players >= 6 || players < 1 ? 150 : (6 * 150 + (6 - players) * spacing) / players
            CourtPick { id: courtPlayer1; width: courtPicks.pickWidth; Accessible.name: qsTr("Player in slot 1"); target: desk; handler: "pickPlayer1" }
            CourtPick { id: courtPlayer2; width: courtPicks.pickWidth; Accessible.name: qsTr("Player in slot 2"); target: desk; handler: "pickPlayer2" }
            CourtPick { id: courtPlayer3; width: courtPicks.pickWidth; Accessible.name: qsTr("Player in slot 3"); target: desk; handler: "pickPlayer3" }
            CourtPick { id: courtPlayer4; width: courtPicks.pickWidth; Accessible.name: qsTr("Player in slot 4"); target: desk; handler: "pickPlayer4" }
            CourtPick { id: courtPlayer5; width: courtPicks.pickWidth; Accessible.name: qsTr("Player in slot 5"); target: desk; handler: "pickPlayer5" }
            CourtPick { id: courtPlayer6; width: courtPicks.pickWidth; Accessible.name: qsTr("Player in slot 6"); target: desk; handler: "pickPlayer6" }
        }
        TextEntry { id: playerEntry; x: 24; y: 644; width: 1032; hint: qsTr("Player entering, libero or sanctioned"); maxLength: 25; target: desk; handler: "playerEntryEdit" }
        PushButton { id: substitute; x: 24; y: 808; width: 328; height: 140; caption: qsTr("Substitute"); target: desk; handler: "substituteClick" }
        PushButton { id: exceptional; x: 376; y: 808; width: 328; height: 140; caption: qsTr("Exceptional", "An exceptional substitution of an injured player"); target: desk; handler: "exceptionalClick" }
        PushButton { id: libero; x: 728; y: 808; width: 328; height: 140; caption: qsTr("Libero", "The defensive specialist player of volleyball"); target: desk; handler: "liberoClick" }
        PushButton { id: nameLibero; x: 24; y: 972; width: 328; height: 140; caption: qsTr("Name libero", "Names a team's libero player"); target: desk; handler: "nameLiberoClick" }
        PushButton { id: warning; x: 376; y: 972; width: 328; height: 140; caption: qsTr("Warning"); target: desk; handler: "warningClick" }
        PushButton { id: penalty; x: 728; y: 972; width: 328; height: 140; caption: qsTr("Penalty"); fill: Theme.warning; target: desk; handler: "penaltyClick" }
        PushButton { id: expulsion; x: 24; y: 1136; width: 328; height: 140; caption: qsTr("Expulsion"); fill: Theme.warning; target: desk; handler: "expulsionClick" }
        PushButton { id: disqualify; x: 376; y: 1136; width: 328; height: 140; caption: qsTr("Disqualify"); fill: Theme.warning; target: desk; handler: "disqualifyClick" }
        PushButton { id: delay; x: 728; y: 1136; width: 328; height: 140; caption: qsTr("Delay", "A delay sanction"); target: desk; handler: "delayClick" }
        ChoiceRow {
            x: 24; y: 1300
            OptionButton { id: memberPlayer; width: 328; height: 140; caption: qsTr("Player"); target: desk; handler: "memberPlayerClick" }
            OptionButton { id: memberCoach; width: 328; height: 140; caption: qsTr("Coach"); target: desk; handler: "memberCoachClick" }
            OptionButton { id: memberTeam; width: 328; height: 140; caption: qsTr("Team"); target: desk; handler: "memberTeamClick" }
        }
        TextLabel { id: officiatingMessage; x: 40; y: 1464; width: 1000; height: 228; pixelSize: Theme.detailSize; wrapMode: Text.WordWrap; color: Theme.accent }
        PushButton { id: officiatingClose; x: 330; y: 1716; width: 420; height: 160; caption: qsTr("Close"); target: desk; handler: "officiatingCloseClick" }
        // The picked team's players, offered under the player field while it is being edited.
        RosterPicks {
            id: deskPicks
            side: officiatingTeam2.picked ? 2 : 1
            source: RosterPicks.MatchInPlay
            btnClickSound: root.btnClickSound
            rosterList: deskRoster
            fields: [playerEntry]
        }
        RosterList { id: deskRoster; prefix: "deskRoster"; x: 24; y: 800; width: 1032; height: 892; players: deskPicks.players; onPicked: (row) => deskPicks.rosterPick(row) }
        MatchDetailsButton { id: deskMatchDetails; x: 774; y: 1716; width: 282; page: root.details }
    }

    OfficiatingNotice { id: liberoExitPanel; target: desk; handler: "liberoExitOkClick" }
    OfficiatingNotice { id: barredStarterPanel; target: desk; handler: "barredStarterOkClick" }
}
