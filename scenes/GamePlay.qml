import QtQuick
import Rallymark
import "components/Theme.js" as Theme

// The scoring screen, loaded afresh for every set. Team 1 plays on the left, team 2 on the right.
// The top 140 px are left to the ad banner. In a window wider than tall it turns the canvas to
// landscape (the "landscape" state): the same widgets, the teams side by side under a band with the
// header, the line-ups and the score sheet in a band below; its panels keep their portrait pages.
Widget {
    id: root
    readonly property bool landscape: Window.width > Window.height
    // On its side the canvas takes the window's shape, 1080 high, from 16:10 to 21:9; a narrower
    // window (to 4:3) keeps 16:10's width and gives the scores the height it has to spare. Beyond
    // those shapes the canvas is bordered.
    readonly property real windowAspect: Window.height > 0 ? Window.width / Window.height : 16 / 9
    width: landscape ? Math.round(Math.min(2520, Math.max(1728, 1080 * windowAspect))) : 1080
    height: landscape ? Math.round(Math.min(1296, Math.max(1080, width / windowAspect))) : 1920
    // The turned layout's measures, from the canvas's width and height.
    readonly property real extraHeight: height - 1080
    readonly property real pointWidth: Math.min(240, 140 + (width - 1728) / 2)
    readonly property real nameWidth: (width - 936) / 2
    readonly property real headerMiddle: 232 + nameWidth
    readonly property real scoreWidth: width / 2 - 236
    readonly property real countdownWidth: Math.min(204, width - 1244 - 2 * pointWidth)
    readonly property real countdownX: (width - countdownWidth - 164) / 2
    readonly property real buttonsY: 680 + extraHeight
    readonly property real bandY: 844 + extraHeight
    readonly property real courtWidth: (width - 988) / 2
    // Before the first rally of every set but the first, each court offers the coach's new
    // starting line-up.
    // Each team's colour: a saved team's shirt as it reads here, else the screen's own.
    readonly property color teamOneColour: teamLooks.colour1 !== "" ? teamLooks.colour1 : Theme.teamOne
    readonly property color teamTwoColour: teamLooks.colour2 !== "" ? teamLooks.colour2 : Theme.teamTwo
    readonly property bool nextSetLineup: (setOwnTeam1.text !== "0" || setOwnTeam2.text !== "0") && team1ScoreText.text === "0" && team2ScoreText.text === "0"

    GamePlayManager {
        id: manager
        btnClickSound: click
        timeOutSound: whistle
        team1Name: team1Name
        team2Name: team2Name
        description: description
        finalResultScreen: finalResultScreen
        matchSummary: matchSummary
        currentSet: currentSet
        team1ScoreText: team1ScoreText
        team2ScoreText: team2ScoreText
        scoreDisplay1: scoreDisplay1
        scoreDisplay2: scoreDisplay2
        scoreDisplay3: scoreDisplay3
        scoreDisplay4: scoreDisplay4
        scoreDisplay5: scoreDisplay5
        team1Add: team1Add
        team2Add: team2Add
        team1Minus: team1Minus
        team2Minus: team2Minus
        resultDisplay: resultDisplay
        shareScreen: shareScreen
        setOwnTeam1: setOwnTeam1
        setOwnTeam2: setOwnTeam2
        time: 0
        hrLabel: hrLabel
        minLabel: minLabel
        secLabel: secLabel
        showDateTxt: showDateTxt
        matchBetween: matchBetween
        setAndDate: setAndDate
        finalResult: finalResult
        scoreShare1: set1.score
        scoreShare2: set2.score
        scoreShare3: set3.score
        scoreShare4: set4.score
        scoreShare5: set5.score
        set1: set1
        set2: set2
        set3: set3
        set4: set4
        set5: set5
        finalSet1AScore: finalSet1AScore
        finalSet1BScore: finalSet1BScore
        finalSet2AScore: finalSet2AScore
        finalSet2BScore: finalSet2BScore
        finalSet3AScore: finalSet3AScore
        finalSet3BScore: finalSet3BScore
        finalSet4AScore: finalSet4AScore
        finalSet4BScore: finalSet4BScore
        finalSet5AScore: finalSet5AScore
        finalSet5BScore: finalSet5BScore
        shareDetails: shareDetails
        mainMenuBtnOnFinal: mainMenuBtnOnFinal
        shareBtnOnFinal: shareBtnOnFinal
        tOut1Team1: tOut1Team1
        tOut2Team1: tOut2Team1
        tOut1Team2: tOut1Team2
        tOut2Team2: tOut2Team2
        timeOutTeam1Txt: timeOutTeam1Txt
        timeOutTeam2Txt: timeOutTeam2Txt
        teamNA1: leftCourt.cover
        teamNA2: rightCourt.cover
        pointsSelection: pointsSelection
        pointSelectionMsg: pointSelectionMsg
        rotationLeft1: leftCourt.slot1
        rotationLeft2: leftCourt.slot2
        rotationLeft3: leftCourt.slot3
        rotationLeft4: leftCourt.slot4
        rotationLeft5: leftCourt.slot5
        rotationLeft6: leftCourt.slot6
        rotationRight1: rightCourt.slot1
        rotationRight2: rightCourt.slot2
        rotationRight3: rightCourt.slot3
        rotationRight4: rightCourt.slot4
        rotationRight5: rightCourt.slot5
        rotationRight6: rightCourt.slot6
        rotationScreen: rotationScreen
        rotateGamePlay: lineupEditor
        serveScreen: serveScreen
        serveTxtA: serveTxtA
        serveTxtB: serveTxtB
        serveOkBtn: serveOkBtn
        serve1Image: serve1Image
        serve2Image: serve2Image
        serveTeamAName: serveTeamAName
        serveTeamBName: serveTeamBName
        confirmationScreen: confirmationScreen
        inter: ads
        technicalTimeoutTxt: technicalTimeoutTxt
        // QML reads a name with a capital first letter as an attached property, so these fields
        // are set from script.
        Component.onCompleted: {
            TimeDisplaySet1 = set1.duration
            TimeDisplaySet2 = set2.duration
            TimeDisplaySet3 = set3.duration
            TimeDisplaySet4 = set4.duration
            TimeDisplaySet5 = set5.duration
        }
    }
    Sound { id: click; source: "qrc:/sounds/click.wav"; volume: 0.6 }
    Sound { id: whistle; source: "qrc:/sounds/whistle.wav" }
    KeepScreenOn { shareScreen: shareScreen }
    // The back key closes the keys' help or the panel on top; the scoring screen itself stays.
    BackCloses {
        topmost: keyHelp
        closers: ["officiatingCloseClick", "liveCloseClick", "sheetBackClick", "onBackClick", "confirmationNoBtn", "detailsDoneClick", "signingDoneClick"]
    }
    Widget {
        id: adsHolder
        FacebookAds { id: ads }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        // The window is cleared in this colour before every frame: painting it again would cost a
        // pass over the whole screen each time the clock ticks, for the same pixels.
        visible: !Window.window || !Qt.colorEqual(Window.window.color, color)
    }

    // Header: the way back, the set and format, the match clock.
    PushButton {
        id: mainMenuButton
        x: 24; y: 150; width: 160; height: 140
        caption: qsTr("Menu")
        pixelSize: Theme.smallCaptionSize
        target: manager; handler: "mainMenuBtn"
    }
    TextLabel { id: currentSet; x: 208; y: 150; width: 470; height: 80; pixelSize: Theme.headingSize; bold: true }
    TextLabel { id: description; x: 208; y: 230; width: 470; height: 60; pixelSize: Theme.smallestSize; color: Theme.mutedText }
    Row {
        id: clock
        x: 700; y: 150; height: 90
        TextLabel { id: hrLabel; width: 110; height: 90; pixelSize: Theme.clockSize; text: "00" }
        TextLabel { text: ":"; width: 24; height: 90; pixelSize: Theme.clockSize }
        TextLabel { id: minLabel; width: 110; height: 90; pixelSize: Theme.clockSize; text: "00" }
        TextLabel { text: ":"; width: 24; height: 90; pixelSize: Theme.clockSize }
        TextLabel { id: secLabel; width: 110; height: 90; pixelSize: Theme.clockSize; text: "00" }
    }
    TeamLooks { id: teamLooks; background: Theme.background }
    TextLabel { id: showDateTxt; x: 700; y: 240; width: 356; height: 50; pixelSize: Theme.smallestSize; color: Theme.mutedText }

    // Names and sets won, each count in its team's colour; a long name takes a second line. The
    // two halves are 24 px apart, as every pair of neighbouring buttons.
    WrappedLabel { id: team1Name; x: 24; y: 296; width: 440; height: 96; pixelSize: Theme.teamNameSize; color: root.teamOneColour }
    TextLabel { id: setOwnTeam1; x: 464; y: 296; width: 64; height: 96; pixelSize: Theme.headingSize; text: "0"; color: root.teamOneColour }
    TextLabel { id: setOwnTeam2; x: 552; y: 296; width: 64; height: 96; pixelSize: Theme.headingSize; text: "0"; color: root.teamTwoColour }
    WrappedLabel { id: team2Name; x: 616; y: 296; width: 440; height: 96; pixelSize: Theme.teamNameSize; color: root.teamTwoColour }
    // What the counts are: under both of them in portrait, under each in landscape.
    SetsCaption { id: setsCaption1; x: 464; y: 392; width: 152 }
    SetsCaption { id: setsCaption2; x: 552; y: 392; width: 64; visible: false }

    // Scores, a divider between them, and the marker of the team that serves, clear of every digit.
    TextLabel { id: team1ScoreText; x: 24; y: 400; width: 504; height: 400; text: "0"; acrossOnly: true; pixelSize: Theme.scoreSize; bold: true; color: root.teamOneColour }
    TextLabel { id: team2ScoreText; x: 552; y: 400; width: 504; height: 400; text: "0"; acrossOnly: true; pixelSize: Theme.scoreSize; bold: true; color: root.teamTwoColour }
    Rectangle { id: scoreDivider; objectName: "scoreDivider"; x: 536; y: 460; width: 8; height: 300; radius: 4; color: Theme.mutedText }
    Widget {
        id: serveTxtA
        x: 24; y: 400; width: 220; height: 48
        shown: false
        Rectangle { anchors.fill: parent; radius: 24; color: root.teamOneColour }
        TextLabel { anchors.fill: parent; text: qsTr("SERVE", "The team that serves (volleyball service)"); pixelSize: Theme.noteSize; bold: true; color: Theme.background }
    }
    Widget {
        id: serveTxtB
        x: 836; y: 400; width: 220; height: 48
        shown: false
        Rectangle { anchors.fill: parent; radius: 24; color: root.teamTwoColour }
        TextLabel { anchors.fill: parent; text: qsTr("SERVE", "The team that serves (volleyball service)"); pixelSize: Theme.noteSize; bold: true; color: Theme.background }
    }

    // Point buttons. A set opens at nothing, so neither minus takes a tap before the frame step
    // first decides it from the scores.
    PushButton { id: team1Add; x: 24; y: 810; width: 300; height: 180; caption: "+1"; Accessible.name: qsTr("Point for team 1"); pixelSize: Theme.pointCaptionSize; fill: Theme.teamOnePointFill; target: manager; handler: "addTeam1"; shortcuts: ["A", "Left"] }
    PushButton { id: team1Minus; x: 348; y: 810; width: 180; height: 180; caption: "\u22121"; Accessible.name: qsTr("Take back a point from team 1"); pixelSize: Theme.takeBackCaptionSize; target: manager; handler: "lessTeam1"; interactable: false; shortcuts: ["Z", "Shift+Left"] }
    PushButton { id: team2Minus; x: 552; y: 810; width: 180; height: 180; caption: "\u22121"; Accessible.name: qsTr("Take back a point from team 2"); pixelSize: Theme.takeBackCaptionSize; target: manager; handler: "lessTeam2"; interactable: false; shortcuts: ["M", "Shift+Right"] }
    PushButton { id: team2Add; x: 756; y: 810; width: 300; height: 180; caption: "+1"; Accessible.name: qsTr("Point for team 2"); pixelSize: Theme.pointCaptionSize; fill: Theme.teamTwoPointFill; target: manager; handler: "addTeam2"; shortcuts: ["L", "Right"] }

    // Timeouts and their countdowns. Where the rules give three, a team's second button takes
    // its third once the second is used.
    PushButton { id: tOut1Team1; x: 24; y: 1014; width: 150; height: 140; caption: qsTr("T/O 1", "A team's first timeout, short for time-out"); Accessible.name: qsTr("First timeout of team 1"); pixelSize: Theme.smallCaptionSize; target: manager; handler: "timeOut1team1"; shortcuts: ["Q"] }
    PushButton { id: tOut2Team1; x: 198; y: 1014; width: 150; height: 140; caption: manager.secondTimeouts[0] === 3 ? qsTr("T/O 3", "A team's third timeout, short for time-out") : qsTr("T/O 2", "A team's second timeout, short for time-out"); Accessible.name: manager.secondTimeouts[0] === 3 ? qsTr("Third timeout of team 1") : qsTr("Second timeout of team 1"); pixelSize: Theme.smallCaptionSize; target: manager; handler: "timeOut2team1"; shortcuts: ["W"] }
    // A running timeout's countdown, in the place it shares with the other team's, the technical
    // one's and the change of ends' notice, beside the desk's button: the number in its team's
    // colour with a bar of that colour beside it, so that whose it is reads at a glance.
    TextLabel {
        id: timeOutTeam1Txt
        x: 372; y: 1014; width: 172; height: 140
        pixelSize: Theme.countdownSize; bold: true; color: root.teamOneColour
        Rectangle { objectName: "countdownBar1"; x: 0; y: 20; width: 16; height: parent.height - 40; radius: 8; color: root.teamOneColour; visible: parent.text !== "" }
    }
    TextLabel {
        id: timeOutTeam2Txt
        x: 372; y: 1014; width: 172; height: 140
        pixelSize: Theme.countdownSize; bold: true; color: root.teamTwoColour
        Rectangle { objectName: "countdownBar2"; x: parent.width - 16; y: 20; width: 16; height: parent.height - 40; radius: 8; color: root.teamTwoColour; visible: parent.text !== "" }
    }
    PushButton { id: tOut1Team2; x: 732; y: 1014; width: 150; height: 140; caption: qsTr("T/O 1", "A team's first timeout, short for time-out"); Accessible.name: qsTr("First timeout of team 2"); pixelSize: Theme.smallCaptionSize; target: manager; handler: "timeOut1team2"; shortcuts: ["O"] }
    PushButton { id: tOut2Team2; x: 906; y: 1014; width: 150; height: 140; caption: manager.secondTimeouts[1] === 3 ? qsTr("T/O 3", "A team's third timeout, short for time-out") : qsTr("T/O 2", "A team's second timeout, short for time-out"); Accessible.name: manager.secondTimeouts[1] === 3 ? qsTr("Third timeout of team 2") : qsTr("Second timeout of team 2"); pixelSize: Theme.smallCaptionSize; target: manager; handler: "timeOut2team2"; shortcuts: ["P"] }
    // The officials' desk, between the teams' timeouts and beside the countdowns' place, so that
    // it stays at hand during a timeout and while the ends wait to change; every panel covers it.
    // The change of ends' notice stands in the countdowns' place until the scorer confirms it,
    // and play goes on meanwhile.
    PushButton { id: openOfficiating; x: 568; y: 1014; width: 140; height: 140; caption: qsTr("Ref", "Short for referee: opens the officials' desk"); Accessible.name: qsTr("Substitutions, liberos and sanctions"); pixelSize: Theme.smallCaptionSize; target: officiating.desk; handler: "openOfficiatingClick" }
    PushButton { id: changeEndsNotice; x: 372; y: 1014; width: 172; height: 140; caption: qsTr("Change ends"); shown: false; pixelSize: Theme.compactCaptionSize; wrapMode: Text.WordWrap; fill: Theme.primaryFill; target: officiating.desk; handler: "changeEndsOkClick" }
    // A technical timeout's countdown takes the same place: it belongs to neither team. Its three
    // lines take a few pixels more than the row, clear of the buttons above and below.
    WrappedLabel { id: technicalTimeoutTxt; x: 372; y: 1010; width: 172; height: 148; shown: false; pixelSize: Theme.smallestSize; bold: false; color: Theme.accent }

    // The line-ups on the court; the net is in the middle.
    HalfCourt { id: leftCourt; x: 24; y: 1178; width: 504; height: 330; teamColor: root.teamOneColour; playerNames: teamLooks.names1; offersLineup: root.nextSetLineup; accessibleName: "Line-up of team 1"; target: manager; handler: "onLeftRotationClick" }
    HalfCourt { id: rightCourt; x: 552; y: 1178; width: 504; height: 330; facingLeft: true; teamColor: root.teamTwoColour; playerNames: teamLooks.names2; offersLineup: root.nextSetLineup; accessibleName: "Line-up of team 2"; target: manager; handler: "onRightRotationClick" }
    // A side of fewer than six lays out its players alone, and a pair's server is marked.
    Binding { target: leftCourt; property: "players"; value: manager.courtPlayers }
    Binding { target: rightCourt; property: "players"; value: manager.courtPlayers }
    Binding { target: leftCourt; property: "serving"; value: serveTxtA.shown }
    Binding { target: rightCourt; property: "serving"; value: serveTxtB.shown }
    LiberoMark { id: liberoMark1 }
    LiberoMark { id: liberoMark2 }

    // The score sheet: the set rows on the left, each set's running score on the right.
    Column {
        id: setRows
        property real rowHeight: 76
        x: 24; y: 1528; width: 420
        SetRow { id: scoreDisplay1; width: setRows.width; height: setRows.rowHeight }
        SetRow { id: scoreDisplay2; width: setRows.width; height: setRows.rowHeight }
        SetRow { id: scoreDisplay3; width: setRows.width; height: setRows.rowHeight }
        SetRow { id: scoreDisplay4; width: setRows.width; height: setRows.rowHeight }
        SetRow { id: scoreDisplay5; width: setRows.width; height: setRows.rowHeight }
    }
    // One line a team and set; in landscape the two teams of a set side by side.
    Grid {
        id: runningScores
        property real cellWidth: 596
        property real cellHeight: 38
        x: 460; y: 1528
        columns: 1
        columnSpacing: 24
        RunningScore { id: finalSet1AScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamOne }
        RunningScore { id: finalSet1BScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamTwo }
        RunningScore { id: finalSet2AScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamOne }
        RunningScore { id: finalSet2BScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamTwo }
        RunningScore { id: finalSet3AScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamOne }
        RunningScore { id: finalSet3BScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamTwo }
        RunningScore { id: finalSet4AScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamOne }
        RunningScore { id: finalSet4BScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamTwo }
        RunningScore { id: finalSet5AScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamOne }
        RunningScore { id: finalSet5BScore; width: runningScores.cellWidth; height: runningScores.cellHeight; color: Theme.teamTwo }
    }

    // The live page's switch, where the set rows of a match of one or three sets leave room.
    LiveSwitch {
        id: liveSwitch
        btnClickSound: click
        liveButton: liveButton
        livePanel: livePanel
        liveAddress: livePanel.liveAddress
        liveQr: livePanel.liveQr
        boardPanel: livePanel.boardPanel
    }
    PushButton { id: liveButton; x: 24; y: 1766; width: 200; height: 140; caption: qsTr("Live"); Accessible.name: qsTr("Live score page"); pixelSize: Theme.compactCaptionSize; target: liveSwitch; handler: "liveClick" }
    BoardSwitch {
        id: boardSwitch
        btnClickSound: click
        brokerHost: livePanel.brokerHost
        brokerPort: livePanel.brokerPort
        courtName: livePanel.courtName
        brokerUser: livePanel.brokerUser
        brokerPassword: livePanel.brokerPassword
        boardStatus: livePanel.boardStatus
        boardOffline: boardOffline
        boardTlsMark: livePanel.boardTlsMark
    }
    TextLabel { id: boardOffline; x: 248; y: 1766; width: 196; height: 140; shown: false; bold: true; color: Theme.accent }
    // While nothing can be saved, on the strip over the saving notice, under every panel: the
    // match is kept in memory, and a copy of it is written into the documents folder.
    MemoryCopy { id: memoryCopy; memoryNotice: memoryNotice }
    TextLabel {
        id: memoryNotice
        x: 460; y: 1832; width: 620; height: 44
        shown: false
        pixelSize: Theme.smallestSize
        Rectangle { anchors.fill: parent; z: -1; color: Theme.warning }
    }

    // The in-match line-up panel: who stands in each slot now, and a correction for any of them,
    // team 1 on the left and team 2 on the right as on the court. Back drops the corrections.
    Panel {
        id: rotationScreen
        anchors.fill: parent
        shown: false
        RotationGamePlay {
            id: lineupEditor
            btnClickSound: click
            team1Name: lineupTeam1Name
            team2Name: lineupTeam2Name
            gameManager: manager
            teamAbtn: lineupTeamA
            teamBbtn: lineupTeamB
            doneBtn: lineupDone
            // QML reads a name with a capital first letter as an attached property, so these
            // fields are set from script.
            Component.onCompleted: {
                TeamA1 = slotA1.field
                TeamA2 = slotA2.field
                TeamA3 = slotA3.field
                TeamA4 = slotA4.field
                TeamA5 = slotA5.field
                TeamA6 = slotA6.field
                TeamB1 = slotB1.field
                TeamB2 = slotB2.field
                TeamB3 = slotB3.field
                TeamB4 = slotB4.field
                TeamB5 = slotB5.field
                TeamB6 = slotB6.field
                TeamA1Saved = slotA1.saved
                TeamA2Saved = slotA2.saved
                TeamA3Saved = slotA3.saved
                TeamA4Saved = slotA4.saved
                TeamA5Saved = slotA5.saved
                TeamA6Saved = slotA6.saved
                TeamB1Saved = slotB1.saved
                TeamB2Saved = slotB2.saved
                TeamB3Saved = slotB3.saved
                TeamB4Saved = slotB4.saved
                TeamB5Saved = slotB5.saved
                TeamB6Saved = slotB6.saved
            }
        }
        TextLabel { x: 40; y: 160; width: 1000; height: 90; text: qsTr("Line-ups"); pixelSize: Theme.titleSize; bold: true }
        WrappedLabel { id: lineupTeam1Name; x: 24; y: 262; width: 500; height: 96; pixelSize: Theme.teamNameSize; color: Theme.teamOne }
        WrappedLabel { id: lineupTeam2Name; x: 556; y: 262; width: 500; height: 96; pixelSize: Theme.teamNameSize; color: Theme.teamTwo }
        // Every correction is valid here, so the team buttons have nothing to show.
        PushButton { id: lineupTeamA; shown: false }
        PushButton { id: lineupTeamB; shown: false }
        LineupSlot { id: slotA1; x: 24; y: 366; width: 500; slot: 1; teamColor: Theme.teamOne; target: lineupEditor; handler: "teamA1Click" }
        LineupSlot { id: slotA2; x: 24; y: 590; width: 500; slot: 2; teamColor: Theme.teamOne; target: lineupEditor; handler: "teamA2Click" }
        LineupSlot { id: slotA3; x: 24; y: 814; width: 500; slot: 3; teamColor: Theme.teamOne; target: lineupEditor; handler: "teamA3Click" }
        LineupSlot { id: slotA4; x: 24; y: 1038; width: 500; slot: 4; teamColor: Theme.teamOne; target: lineupEditor; handler: "teamA4Click" }
        LineupSlot { id: slotA5; x: 24; y: 1262; width: 500; slot: 5; teamColor: Theme.teamOne; target: lineupEditor; handler: "teamA5Click" }
        LineupSlot { id: slotA6; x: 24; y: 1486; width: 500; slot: 6; teamColor: Theme.teamOne; target: lineupEditor; handler: "teamA6Click" }
        LineupSlot { id: slotB1; x: 556; y: 366; width: 500; slot: 1; teamColor: Theme.teamTwo; target: lineupEditor; handler: "teamB1Click" }
        LineupSlot { id: slotB2; x: 556; y: 590; width: 500; slot: 2; teamColor: Theme.teamTwo; target: lineupEditor; handler: "teamB2Click" }
        LineupSlot { id: slotB3; x: 556; y: 814; width: 500; slot: 3; teamColor: Theme.teamTwo; target: lineupEditor; handler: "teamB3Click" }
        LineupSlot { id: slotB4; x: 556; y: 1038; width: 500; slot: 4; teamColor: Theme.teamTwo; target: lineupEditor; handler: "teamB4Click" }
        LineupSlot { id: slotB5; x: 556; y: 1262; width: 500; slot: 5; teamColor: Theme.teamTwo; target: lineupEditor; handler: "teamB5Click" }
        LineupSlot { id: slotB6; x: 556; y: 1486; width: 500; slot: 6; teamColor: Theme.teamTwo; target: lineupEditor; handler: "teamB6Click" }
        PushButton { id: rotationBack; x: 24; y: 1716; width: 420; height: 160; caption: qsTr("Back"); target: manager; handler: "onBackClick" }
        PushButton { id: lineupDone; x: 636; y: 1716; width: 420; height: 160; caption: qsTr("Done"); fill: Theme.primaryFill; target: lineupEditor; handler: "onDoneRotationGameplayClick"; shortcuts: ["Return", "Enter"] }
        // A saved team's players, offered over the other team's slots while one of the team's
        // fields is being edited.
        RosterPicks {
            id: correctionPicksA
            side: 1
            source: RosterPicks.MatchInPlay
            btnClickSound: click
            rosterList: correctionListA
            fields: [slotA1.field, slotA2.field, slotA3.field, slotA4.field, slotA5.field, slotA6.field]
        }
        RosterPicks {
            id: correctionPicksB
            side: 2
            source: RosterPicks.MatchInPlay
            btnClickSound: click
            rosterList: correctionListB
            fields: [slotB1.field, slotB2.field, slotB3.field, slotB4.field, slotB5.field, slotB6.field]
        }
        RosterList { id: correctionListA; prefix: "correctionA"; x: 556; y: 366; width: 500; height: 1324; columns: 1; players: correctionPicksA.players; onPicked: (row) => correctionPicksA.rosterPick(row) }
        RosterList { id: correctionListB; prefix: "correctionB"; x: 24; y: 366; width: 500; height: 1324; columns: 1; players: correctionPicksB.players; onPicked: (row) => correctionPicksB.rosterPick(row) }
    }

    // The main-menu confirmation.
    DialogPanel {
        id: confirmationScreen
        look: DialogPanel.Covering
        shown: false
        Card {
            TextLabel { x: 40; y: 40; width: 820; height: 260; text: qsTr("Leave this match and go back to the menu? The match will be lost."); wrapMode: Text.WordWrap }
            PushButton { id: confirmationYes; x: 80; y: 360; width: 340; height: 140; caption: qsTr("Yes"); target: manager; handler: "confirmationYesBtn" }
            PushButton { id: confirmationNo; x: 480; y: 360; width: 340; height: 140; caption: qsTr("No"); target: manager; handler: "confirmationNoBtn" }
        }
    }

    // The result of a set.
    DialogPanel {
        id: resultDisplay
        look: DialogPanel.Notice
        shown: false
        Card {
            TextLabel { id: resultMessage; x: 40; y: 40; width: 820; height: 280; pixelSize: Theme.messageSize; bold: true; wrapMode: Text.WordWrap }
            PushButton { id: resultOK; x: 280; y: 380; width: 340; height: 140; caption: qsTr("OK"); target: manager; handler: "resultOKBtn"; shortcuts: ["Return", "Enter"] }
            PushButton { id: resultUndo; x: 644; y: 380; width: 216; height: 140; caption: qsTr("Undo"); target: manager; handler: "resultUndoBtn" }
        }
    }

    // The final summary.
    Panel {
        id: shareScreen
        anchors.fill: parent
        shown: false
        Column {
            x: 40; y: 170; width: 1000; spacing: 12
            TextLabel { id: finalResult; width: 1000; height: 150; pixelSize: Theme.messageSize; bold: true; wrapMode: Text.WordWrap }
            WrappedLabel { id: matchBetween; width: 1000; height: 120; pixelSize: Theme.teamNameSize }
            TextLabel { id: finalResultScreen; width: 1000; height: 70; color: Theme.mutedText }
            TextLabel { id: setAndDate; width: 1000; height: 70; color: Theme.mutedText }
            TextLabel { id: matchSummary; width: 1000; height: 130; wrapMode: Text.WordWrap }
            SummaryRow { id: set1; width: 1000; place: 1 }
            SummaryRow { id: set2; width: 1000; place: 2 }
            SummaryRow { id: set3; width: 1000; place: 3 }
            SummaryRow { id: set4; width: 1000; place: 4 }
            SummaryRow { id: set5; width: 1000; place: 5 }
        }
        PushButton { id: mainMenuBtnOnFinal; x: 80; y: 1700; width: 420; height: 150; caption: qsTr("Main menu"); target: manager; handler: "mainMenuFinalBtn" }
        PushButton { id: shareBtnOnFinal; x: 580; y: 1700; width: 420; height: 150; caption: qsTr("Share"); target: manager; handler: "shareBtn" }
        // The share panel: in the picture it takes the place of the two buttons above.
        Widget {
            id: shareDetails
            anchors.fill: parent
            shown: false
            ShareAppScore {
                mainMenuBtn: mainMenuBtnOnFinal
                shareBtn: shareBtnOnFinal
            }
            MouseArea {
                anchors.fill: parent
            }
            TextLabel {
                x: 80; y: 1700; width: 920; height: 150
                text: qsTr("Scored with Rallymark")
                pixelSize: Theme.headingSize
                bold: true
                color: Theme.accent
            }
        }
        // Under the set rows, clear of the two buttons; gone from the shared picture.
        PushButton {
            id: openScoresheet
            x: 80; y: 1526; width: 920; height: 150
            shown: !shareDetails.shown
            caption: qsTr("Scoresheet")
            target: summarySheet.view; handler: "openScoresheetClick"
        }
        ScoresheetPage { id: summarySheet }
        // Between the set rows and the scoresheet button; gone from the shared picture, and under
        // the scoresheet's page.
        PushButton {
            id: openSigningAfter
            z: -1
            x: 80; y: 1342; width: 920; height: 160
            shown: !shareDetails.shown
            caption: qsTr("Signatures")
            target: signing.controller; handler: "openSigningClick"
        }
    }

    // The deciding set: its points, then who serves first.
    DialogPanel {
        id: pointsSelection
        look: DialogPanel.Covering
        shown: false
        Card {
            TextLabel { id: pointSelectionMsg; x: 40; y: 40; width: 820; height: 280; pixelSize: Theme.messageSize; bold: true; wrapMode: Text.WordWrap }
            PushButton { id: pointsOK; x: 280; y: 380; width: 340; height: 140; caption: qsTr("OK"); target: manager; handler: "resultPointsOKBtn"; shortcuts: ["Return", "Enter"] }
        }
    }
    Panel {
        id: serveScreen
        anchors.fill: parent
        shown: false
        TextLabel { x: 40; y: 200; width: 1000; height: 120; text: qsTr("Who serves first?"); pixelSize: Theme.titleSize; bold: true }
        PushButton {
            id: serveTeamA
            x: 60; y: 420; width: 960; height: 220
            Accessible.name: qsTr("Team 1 serves first")
            target: manager; handler: "serveTeamAClick"
            WrappedLabel { id: serveTeamAName; x: 40; width: 740; height: parent.height; pixelSize: Theme.headingSize; color: Theme.teamOne; horizontalAlignment: Text.AlignLeft }
            Mark { id: serve1Image; x: 820; y: 62; switchedOn: false }
        }
        PushButton {
            id: serveTeamB
            x: 60; y: 680; width: 960; height: 220
            Accessible.name: qsTr("Team 2 serves first")
            target: manager; handler: "serveTeamBClick"
            WrappedLabel { id: serveTeamBName; x: 40; width: 740; height: parent.height; pixelSize: Theme.headingSize; color: Theme.teamTwo; horizontalAlignment: Text.AlignLeft }
            Mark { id: serve2Image; x: 820; y: 62; switchedOn: false }
        }
        PushButton { id: serveOkBtn; x: 370; y: 1000; width: 340; height: 140; caption: qsTr("OK"); shown: false; target: manager; handler: "serveOkClick"; shortcuts: ["Return", "Enter"] }
    }

    // The live page's address and its QR code, and the broker that tournament boards read from.
    LivePanel {
        id: livePanel
        liveSwitch: liveSwitch
        boardSwitch: boardSwitch
    }

    // The officials' desk's panels and notices, over every panel of the screen's own.
    Officiating {
        id: officiating
        anchors.fill: parent
        gameManager: manager
        btnClickSound: click
        openOfficiating: openOfficiating
        changeEndsNotice: changeEndsNotice
        liberoMark1: liberoMark1
        liberoMark2: liberoMark2
        tOut1Team1: tOut1Team1
        tOut2Team1: tOut2Team1
        tOut1Team2: tOut1Team2
        tOut2Team2: tOut2Team2
        lineupPanel: rotationScreen
        lineupEditor: lineupEditor
        details: matchDetails.controller
    }
    // The match's details, from the desk, and the signatures, from them or from the summary.
    MatchDetailsPanel {
        id: matchDetails
        btnClickSound: click
        signing: signing.controller
    }
    SigningPanel {
        id: signing
        btnClickSound: click
    }

    // While saving fails, above every panel, below the lowest buttons and beside the live switch;
    // the top is the banner's.
    SavingNoticeBar {
        id: savingNotice
        x: 460; y: 1876; width: 620; height: 44
    }
    // Above every panel and notice, as it explains the keys of all of them.
    KeyHelp { id: keyHelp }

    // The landscape canvas, under the banner's 140 px: a band with the way back, the names, the set
    // and the clock; the scores side by side, each with its serve marker and sets won on its outer
    // side; the point and timeout buttons under their team, the countdowns' place and the desk
    // between them; a band with the line-ups, the set rows, the running scores and the live switch.
    // Every measure follows the canvas's width (and, below 16:10, its height), so each shape from
    // 4:3 to 21:9 is laid out for itself with every button 24 px from its neighbours.
    states: State {
        name: "landscape"
        when: root.landscape
        PropertyChanges { target: mainMenuButton; x: 24; y: 148 }
        PropertyChanges { target: team1Name; x: 208; y: 144; width: root.nameWidth; height: 148 }
        PropertyChanges { target: currentSet; x: root.headerMiddle; y: 148; width: 254; height: 80 }
        PropertyChanges { target: description; x: root.headerMiddle; y: 238; width: 400; height: 50 }
        PropertyChanges { target: clock; x: root.headerMiddle + 278; y: 148 }
        PropertyChanges { target: showDateTxt; x: root.headerMiddle + 424; y: 238; width: 232; height: 50 }
        PropertyChanges { target: team2Name; x: root.width - 24 - root.nameWidth; y: 144; width: root.nameWidth; height: 148 }
        PropertyChanges { target: serveTxtA; x: 24; y: 316; width: 160 }
        PropertyChanges { target: setOwnTeam1; x: 56; y: 400; width: 96; height: 92 }
        PropertyChanges { target: setsCaption1; x: 56; y: 492; width: 96 }
        PropertyChanges { target: team1ScoreText; x: 208; y: 292; width: root.scoreWidth; height: 388 + root.extraHeight; pixelSize: Theme.landscapeScoreSize + 0.45 * root.extraHeight }
        PropertyChanges { target: scoreDivider; x: root.width / 2 - 4; y: 322; height: 300 + root.extraHeight }
        PropertyChanges { target: team2ScoreText; x: root.width / 2 + 28; y: 292; width: root.scoreWidth; height: 388 + root.extraHeight; pixelSize: Theme.landscapeScoreSize + 0.45 * root.extraHeight }
        PropertyChanges { target: serveTxtB; x: root.width - 184; y: 316; width: 160 }
        PropertyChanges { target: setOwnTeam2; x: root.width - 152; y: 400; width: 96; height: 92 }
        PropertyChanges { target: setsCaption2; x: root.width - 152; y: 492; width: 96; visible: true }
        PropertyChanges { target: team1Add; x: 24; y: root.buttonsY; width: root.pointWidth; height: 140 }
        PropertyChanges { target: team1Minus; x: 48 + root.pointWidth; y: root.buttonsY; width: 140; height: 140 }
        PropertyChanges { target: tOut1Team1; x: 212 + root.pointWidth; y: root.buttonsY; width: 140 }
        PropertyChanges { target: tOut2Team1; x: 376 + root.pointWidth; y: root.buttonsY; width: 140 }
        PropertyChanges { target: timeOutTeam1Txt; x: root.countdownX; y: root.buttonsY; width: root.countdownWidth }
        PropertyChanges { target: timeOutTeam2Txt; x: root.countdownX; y: root.buttonsY; width: root.countdownWidth }
        PropertyChanges { target: changeEndsNotice; x: root.countdownX; y: root.buttonsY; width: root.countdownWidth }
        PropertyChanges { target: technicalTimeoutTxt; x: root.countdownX; y: root.buttonsY; width: root.countdownWidth; height: 140 }
        PropertyChanges { target: openOfficiating; x: root.countdownX + root.countdownWidth + 24; y: root.buttonsY }
        PropertyChanges { target: tOut1Team2; x: root.width - 516 - root.pointWidth; y: root.buttonsY; width: 140 }
        PropertyChanges { target: tOut2Team2; x: root.width - 352 - root.pointWidth; y: root.buttonsY; width: 140 }
        PropertyChanges { target: team2Minus; x: root.width - 188 - root.pointWidth; y: root.buttonsY; width: 140; height: 140 }
        PropertyChanges { target: team2Add; x: root.width - 24 - root.pointWidth; y: root.buttonsY; width: root.pointWidth; height: 140 }
        PropertyChanges { target: leftCourt; x: 24; y: root.bandY; width: root.courtWidth; height: 224 }
        PropertyChanges { target: setRows; x: 48 + root.courtWidth; y: root.bandY; width: 280; rowHeight: 38 }
        PropertyChanges { target: runningScores; x: 352 + root.courtWidth; y: root.bandY; columns: 2; cellWidth: 200; cellHeight: 38 }
        PropertyChanges { target: liveButton; x: 800 + root.courtWidth; y: root.bandY; width: 140 }
        PropertyChanges { target: boardOffline; x: 800 + root.courtWidth; y: root.bandY + 152; width: 140; height: 48 }
        PropertyChanges { target: rightCourt; x: root.width - 24 - root.courtWidth; y: root.bandY; width: root.courtWidth; height: 224 }
        PropertyChanges { target: savingNotice; x: 48 + root.courtWidth; y: root.height - 44; width: 892 }
        PropertyChanges { target: memoryNotice; x: 48 + root.courtWidth; y: root.height - 88; width: 892 }
    }
}
