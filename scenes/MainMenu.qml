import QtQuick
import Rallymark
import "components/Theme.js" as Theme

// The match set-up: the name page, the toss, the two choice pages and the line-up question, with
// the quit confirmation and the network notice above them. The top 140 px are the ad banner's.
Widget {
    id: root
    width: 1080
    height: 1920

    readonly property int margin: 60
    readonly property int contentWidth: 960
    readonly property int pageTop: 180
    readonly property int okTop: 1690

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Manager_mainMenu {
        id: manager
        resumeOffer: resumeOffer
        editText1: editText1
        editText2: editText2
        btnClickSound: btnClickSound
        set1: set1
        set3: set3
        set5: set5
        points15: points15
        points25: points25
        confirmationScreen: confirmationScreen
        confirmationText: confirmationText
        rotationScreen: rotationScreen
        roatationDetails: roatationDetails
        serveScreen: serveScreen
        team1Name: team1Name
        team2Name: team2Name
        serveTeam1: serveTeam1
        serveTeam2: serveTeam2
        serveOkBtn: serveOkBtn
        choice1Screen: choice1Screen
        choice2Screen: choice2Screen
        choice1Screentitle: choice1Screentitle
        choice2Screentitle: choice2Screentitle
        toss1Image: toss1Image
        toss2Image: toss2Image
        serve1Image: serve1Image
        receive1Image: receive1Image
        court1Image: court1Image
        serve2Image: serve2Image
        receive2Image: receive2Image
        court2Image: court2Image
        choice2ServeName: choice2ServeName
        choice2ServeTick: choice2ServeTick
        choice2ReceiverName: choice2ReceiverName
        choice2ReceiverTick: choice2ReceiverTick
        choice2CourtName: choice2CourtName
        choice2CourtTick: choice2CourtTick
        choice1OkBtn: choice1OkBtn
        choice2OkBtn: choice2OkBtn
        internetMenu: internetMenu
        internetOk: internetOk
        nameScreen: nameScreen
        history: history.controller
        teams: teamsScreen.page
        rules: rulesControl.choice
        details: matchDetails.controller
        signing: signing.controller
        inter: ads
        preferencesScreen: preferencesScreen
    }
    Sound {
        id: btnClickSound
        source: "qrc:/sounds/click.wav"
    }
    // The music keeper: the first one stays for the life of the app, later copies leave at once.
    // Nothing in it refers to the scene, which it outlives.
    Widget {
        id: musicKeeper
        MusicPlayer {
            id: musicPlayer
            music: music
        }
        Sound {
            id: music
            source: "qrc:/sounds/music.wav"
            autoPlay: true
            loops: true
            volume: 0.3
            channel: Sound.Music
        }
    }
    Widget {
        id: adsHolder
        FacebookAds {
            id: ads
        }
    }

    // The name page: names, format, Ready.
    Panel {
        id: nameScreen
        anchors.fill: parent
        color: Theme.background

        TextLabel {
            x: root.margin; y: root.pageTop; width: root.contentWidth; height: 100
            text: qsTr("MATCH SET-UP")
            pixelSize: Theme.titleSize
            bold: true
        }
        TextLabel {
            x: root.margin; y: 290; width: root.contentWidth; height: 64
            text: qsTr("TEAM 1")
            color: Theme.teamOne
            bold: true
            horizontalAlignment: Text.AlignLeft
        }
        TextEntry {
            id: editText1
            x: root.margin; y: 360; width: root.contentWidth; height: 140
            hint: qsTr("Name of team 1")
            maxLength: 25
            target: manager; handler: "WhitePlayer"
        }
        TextLabel {
            x: root.margin; y: 516; width: root.contentWidth; height: 64
            text: qsTr("TEAM 2")
            color: Theme.teamTwo
            bold: true
            horizontalAlignment: Text.AlignLeft
        }
        TextEntry {
            id: editText2
            x: root.margin; y: 586; width: root.contentWidth; height: 140
            hint: qsTr("Name of team 2")
            maxLength: 25
            target: manager; handler: "BlackPlayer"
        }
        TextLabel {
            x: root.margin; y: 744; width: root.contentWidth; height: 64
            text: qsTr("SETS IN THE MATCH")
            color: Theme.mutedText
            horizontalAlignment: Text.AlignLeft
        }
        ChoiceRow {
            x: root.margin; y: 812
            spacing: 30
            OptionButton {
                id: set1
                caption: qsTr("1 SET")
                target: manager; handler: "OneSet"
            }
            // The scene starts on the match reset's format: three sets of 25 points.
            OptionButton {
                id: set3
                caption: qsTr("3 SETS")
                availability: Button.Blocked
                target: manager; handler: "ThreeSet"
            }
            OptionButton {
                id: set5
                caption: qsTr("5 SETS")
                target: manager; handler: "FiveSet"
            }
        }
        TextLabel {
            x: root.margin; y: 988; width: root.contentWidth; height: 64
            text: qsTr("POINTS PER SET")
            color: Theme.mutedText
            horizontalAlignment: Text.AlignLeft
        }
        ChoiceRow {
            x: root.margin; y: 1056
            spacing: 30
            OptionButton {
                id: points15
                width: 465
                caption: qsTr("15 POINTS")
                target: manager; handler: "FifteenPoints"
            }
            OptionButton {
                id: points25
                width: 465
                caption: qsTr("25 POINTS")
                availability: Button.Blocked
                target: manager; handler: "TwentyFivePoints"
            }
        }
        TextLabel {
            x: root.margin; y: 1226; width: root.contentWidth; height: 100
            text: qsTr("A deciding set of a 3- or 5-set match\ncan be played to 15.")
            color: Theme.mutedText
            pixelSize: Theme.noteSize
        }
        PushButton {
            id: readyBtn
            x: root.margin; y: 1340; width: root.contentWidth; height: 160
            caption: qsTr("READY")
            shortcuts: ["Return", "Enter"]
            fill: Theme.primaryFill
            pixelSize: Theme.captionSize
            target: manager; handler: "OnReadyClick"
        }
        // The maker's links and a screenshot share.
        LinkRow {
            x: 24; y: 1572
            shareImage: sharePanel
        }
        // Shown only when a restart left a match unfinished.
        PushButton {
            id: resumeMatch
            x: 808; y: 184; width: 248; height: 140
            shown: false
            caption: qsTr("Resume")
            pixelSize: Theme.bodySize
            target: resumeOffer; handler: "resumeMatchClick"
        }
        // One line for the names of most matches; the longest wrap and shrink to fit the gap.
        WrappedLabel {
            id: resumeLine
            x: root.margin; y: 1502; width: root.contentWidth; height: 66
            shown: false
            pixelSize: Theme.smallestSize
            minimumPixelSize: Theme.squeezedSize
            bold: false
            color: Theme.mutedText
        }
        // The match history, in the corner the saving notice leaves free.
        PushButton {
            id: openHistory
            x: 24; y: 144; width: 140; height: 140
            caption: qsTr("History")
            pixelSize: Theme.smallestSize
            target: history.controller; handler: "openHistoryClick"
        }
        // The preferences, in the corner the history's page keeps for them too. A match left to
        // resume takes that corner; the history's page leads there meanwhile.
        PushButton {
            id: namePreferences
            x: 916; y: 144; width: 140; height: 140
            shown: !resumeMatch.shown
            caption: "\u2699"
            Accessible.name: qsTr("Preferences")
            pixelSize: Theme.gearCaptionSize
            target: preferencesScreen.page; handler: "openPreferencesClick"
        }
        // Saved teams whose names start with what a name field holds, under it after an edit;
        // they may cover the page while they show.
        TeamSuggestions {
            id: suggestions
            btnClickSound: btnClickSound
            editText1: editText1
            editText2: editText2
            suggestions1: suggestions1
            suggestions2: suggestions2
        }
        SuggestionList {
            id: suggestions1
            side: 1
            x: root.margin; y: 508; width: root.contentWidth
            names: suggestions.names1
            onPicked: (row) => suggestions.suggestion1Click(row)
        }
        SuggestionList {
            id: suggestions2
            side: 2
            x: root.margin; y: 734; width: root.contentWidth
            names: suggestions.names2
            onPicked: (row) => suggestions.suggestion2Click(row)
        }
    }

    // The toss page.
    Panel {
        id: serveScreen
        anchors.fill: parent
        color: Theme.background
        shown: false

        TextLabel {
            x: root.margin; y: root.pageTop; width: root.contentWidth; height: 100
            text: qsTr("WHO WON THE TOSS?")
            pixelSize: Theme.titleSize
            bold: true
        }
        PushButton {
            id: serveTeamABtn
            x: root.margin; y: 380; width: root.contentWidth; height: 260
            target: manager; handler: "serveTeamAClick"
            WrappedLabel {
                id: serveTeam1
                x: 40; y: 30; width: 690; height: 200
                color: Theme.teamOne
                pixelSize: Theme.tossNameSize
                bold: true
                horizontalAlignment: Text.AlignLeft
            }
            TickBox {
                x: 760; y: 45
                Mark {
                    id: toss1Image
                    anchors.centerIn: parent
                    width: 130; height: 130
                    color: Theme.teamOne
                    switchedOn: false
                }
            }
        }
        PushButton {
            id: serveTeamBBtn
            x: root.margin; y: 680; width: root.contentWidth; height: 260
            target: manager; handler: "serveTeamBClick"
            WrappedLabel {
                id: serveTeam2
                x: 40; y: 30; width: 690; height: 200
                color: Theme.teamTwo
                pixelSize: Theme.tossNameSize
                bold: true
                horizontalAlignment: Text.AlignLeft
            }
            TickBox {
                x: 760; y: 45
                Mark {
                    id: toss2Image
                    anchors.centerIn: parent
                    width: 130; height: 130
                    color: Theme.teamTwo
                    switchedOn: false
                }
            }
        }
        TextLabel {
            x: root.margin; y: 1000; width: root.contentWidth; height: 80
            text: qsTr("Tap the team that won the toss.")
            color: Theme.mutedText
        }
        PushButton {
            id: serveOkBtn
            x: root.margin; y: root.okTop; width: root.contentWidth; height: 180
            caption: qsTr("OK")
            shortcuts: ["Return", "Enter"]
            fill: Theme.primaryFill
            pixelSize: Theme.captionSize
            shown: false
            target: manager; handler: "serveOkClick"
        }
        // Under the rules' panel, which covers the whole page.
        MatchDetailsButton { id: openMatchDetails; x: 552; y: 1160; page: matchDetails.controller }
        RulesControl { id: rulesControl; btnClickSound: btnClickSound }
    }

    // Choice page 1: the toss winner picks.
    Panel {
        id: choice1Screen
        anchors.fill: parent
        color: Theme.background
        shown: false

        WrappedLabel {
            id: choice1Screentitle
            x: root.margin; y: root.pageTop; width: root.contentWidth; height: 240
        }
        Column {
            x: root.margin; y: 480
            spacing: 40
            Row {
                spacing: 30
                PushButton {
                    id: choice1ServeBtn
                    width: 760; height: 170
                    caption: qsTr("SERVE")
                    target: manager; handler: "choice1ServeClick"
                }
                TickBox {
                    Mark { id: serve1Image; anchors.centerIn: parent; width: 130; height: 130; switchedOn: false }
                }
            }
            Row {
                spacing: 30
                PushButton {
                    id: choice1ReceiveBtn
                    width: 760; height: 170
                    caption: qsTr("RECEIVE")
                    target: manager; handler: "choice1ReceiverClick"
                }
                TickBox {
                    Mark { id: receive1Image; anchors.centerIn: parent; width: 130; height: 130; switchedOn: false }
                }
            }
            Row {
                spacing: 30
                PushButton {
                    id: choice1CourtBtn
                    width: 760; height: 170
                    caption: qsTr("COURT SIDE")
                    target: manager; handler: "choice1CourtClick"
                }
                TickBox {
                    Mark { id: court1Image; anchors.centerIn: parent; width: 130; height: 130; switchedOn: false }
                }
            }
        }
        PushButton {
            id: choice1OkBtn
            x: root.margin; y: root.okTop; width: root.contentWidth; height: 180
            caption: qsTr("OK")
            shortcuts: ["Return", "Enter"]
            fill: Theme.primaryFill
            pixelSize: Theme.captionSize
            shown: false
            target: manager; handler: "choice1OkClick"
        }
    }

    // Choice page 2: the other team picks from what the winner left.
    Panel {
        id: choice2Screen
        anchors.fill: parent
        color: Theme.background
        shown: false

        WrappedLabel {
            id: choice2Screentitle
            x: root.margin; y: root.pageTop; width: root.contentWidth; height: 240
        }
        Column {
            x: root.margin; y: 480
            spacing: 40
            Row {
                spacing: 30
                visible: choice2ServeName.shown || choice2ServeTick.shown
                PushButton {
                    id: choice2ServeName
                    width: 760; height: 170
                    caption: qsTr("SERVE")
                    target: manager; handler: "choice2ServeClick"
                }
                TickBox {
                    id: choice2ServeTick
                    Mark { id: serve2Image; anchors.centerIn: parent; width: 130; height: 130; switchedOn: false }
                }
            }
            Row {
                spacing: 30
                visible: choice2ReceiverName.shown || choice2ReceiverTick.shown
                PushButton {
                    id: choice2ReceiverName
                    width: 760; height: 170
                    caption: qsTr("RECEIVE")
                    target: manager; handler: "choice2ReceiverClick"
                }
                TickBox {
                    id: choice2ReceiverTick
                    Mark { id: receive2Image; anchors.centerIn: parent; width: 130; height: 130; switchedOn: false }
                }
            }
            Row {
                spacing: 30
                visible: choice2CourtName.shown || choice2CourtTick.shown
                PushButton {
                    id: choice2CourtName
                    width: 760; height: 170
                    caption: qsTr("COURT SIDE")
                    target: manager; handler: "choice2CourtClick"
                }
                TickBox {
                    id: choice2CourtTick
                    Mark { id: court2Image; anchors.centerIn: parent; width: 130; height: 130; switchedOn: false }
                }
            }
        }
        PushButton {
            id: choice2OkBtn
            x: root.margin; y: root.okTop; width: root.contentWidth; height: 180
            caption: qsTr("OK")
            shortcuts: ["Return", "Enter"]
            fill: Theme.primaryFill
            pixelSize: Theme.captionSize
            shown: false
            target: manager; handler: "choice2OkClick"
        }
    }

    // The line-up question.
    Panel {
        id: rotationScreen
        anchors.fill: parent
        color: Theme.background
        shown: false

        TextLabel {
            x: root.margin; y: root.pageTop; width: root.contentWidth; height: 100
            text: qsTr("STARTING LINE-UPS")
            pixelSize: Theme.titleSize
            bold: true
        }
        WrappedLabel {
            x: root.margin; y: 360; width: root.contentWidth; height: 260
            text: qsTr("Enter the six starting players of each team now?")
            pixelSize: Theme.questionSize
            bold: false
        }
        Row {
            x: root.margin; y: 700
            spacing: 30
            PushButton {
                id: rotationYesBtn
                width: 465; height: 200
                caption: qsTr("YES")
                pixelSize: Theme.captionSize
                target: manager; handler: "rotationYesClick"
            }
            PushButton {
                id: rotationNoBtn
                width: 465; height: 200
                caption: qsTr("NO")
                pixelSize: Theme.captionSize
                target: manager; handler: "rotationNoClick"
            }
        }
        TextLabel {
            x: root.margin; y: 1560; width: root.contentWidth; height: 100
            text: qsTr("Start over forgets the names and every pick.")
            color: Theme.mutedText
            pixelSize: Theme.detailSize
        }
        PushButton {
            id: rotationBackBtn
            x: root.margin; y: root.okTop; width: root.contentWidth; height: 180
            caption: qsTr("START OVER")
            target: manager; handler: "rotationBackClick"
        }
    }

    // The line-up entry panel: the six starting players of each team, typed where they stand on
    // the court, team 1 above the net and team 2 below it. Every field starts empty.
    Panel {
        id: roatationDetails
        anchors.fill: parent
        color: Theme.background
        shown: false

        RotationScript {
            id: lineupEntry
            btnClickSound: btnClickSound
            teamAbtn: teamAbtn
            teamBbtn: teamBbtn
            doneBtn: doneBtn
            serveOrderA1: serveOrderA1
            serveOrderA2: serveOrderA2
            serveOrderB1: serveOrderB1
            serveOrderB2: serveOrderB2
            // QML reads a name with a capital first letter as an attached property, so these
            // fields are set from script.
            Component.onCompleted: {
                TeamA1 = teamA1Field
                TeamA2 = teamA2Field
                TeamA3 = teamA3Field
                TeamA4 = teamA4Field
                TeamA5 = teamA5Field
                TeamA6 = teamA6Field
                TeamB1 = teamB1Field
                TeamB2 = teamB2Field
                TeamB3 = teamB3Field
                TeamB4 = teamB4Field
                TeamB5 = teamB5Field
                TeamB6 = teamB6Field
            }
        }

        TextLabel {
            x: root.margin; y: 150; width: root.contentWidth; height: 100
            text: qsTr("STARTING LINE-UPS")
            pixelSize: Theme.titleSize
            bold: true
        }
        WrappedLabel {
            id: team1Name
            x: root.margin; y: 270; width: 780; height: 140
            color: Theme.teamOne
            pixelSize: Theme.lineupNameSize
            bold: true
        }
        // Ticked while all six of the team's slots hold an entry; it has no action of its own.
        PushButton {
            id: teamAbtn
            x: 880; y: 270; width: 140; height: 140
            caption: "\u2713"
            pixelSize: Theme.tickCaptionSize
            availability: Button.Blocked
        }
        Rectangle {
            id: courtDrawing
            x: 90; y: 420; width: 900; height: 1140
            radius: 12
            color: "transparent"
            border.color: Theme.mutedText
            border.width: 6
            Rectangle {
                // The net.
                width: parent.width + 40; height: 10
                anchors.centerIn: parent
                color: Theme.text
            }
            Repeater {
                // The attack lines, 3 m from the net on each side.
                model: [parent.height / 2 - 190, parent.height / 2 + 190]
                Rectangle {
                    required property real modelData
                    x: 0; y: modelData - 2; width: parent.width; height: 4
                    color: Theme.mutedText
                }
            }
            CourtEntry { id: teamA1Field; team: 1; slot: 1; target: lineupEntry; handler: "teamA1Click" }
            CourtEntry { id: teamA2Field; team: 1; slot: 2; target: lineupEntry; handler: "teamA2Click" }
            CourtEntry { id: teamA3Field; team: 1; slot: 3; target: lineupEntry; handler: "teamA3Click" }
            CourtEntry { id: teamA4Field; team: 1; slot: 4; target: lineupEntry; handler: "teamA4Click" }
            CourtEntry { id: teamA5Field; team: 1; slot: 5; target: lineupEntry; handler: "teamA5Click" }
            CourtEntry { id: teamA6Field; team: 1; slot: 6; target: lineupEntry; handler: "teamA6Click" }
            CourtEntry { id: teamB1Field; team: 2; slot: 1; target: lineupEntry; handler: "teamB1Click" }
            CourtEntry { id: teamB2Field; team: 2; slot: 2; target: lineupEntry; handler: "teamB2Click" }
            CourtEntry { id: teamB3Field; team: 2; slot: 3; target: lineupEntry; handler: "teamB3Click" }
            CourtEntry { id: teamB4Field; team: 2; slot: 4; target: lineupEntry; handler: "teamB4Click" }
            CourtEntry { id: teamB5Field; team: 2; slot: 5; target: lineupEntry; handler: "teamB5Click" }
            CourtEntry { id: teamB6Field; team: 2; slot: 6; target: lineupEntry; handler: "teamB6Click" }
            // A pair's serve order, beside its two fields where a side of six has its others.
            TextLabel { id: serveOrderA1; x: 315; y: 120; width: 570; height: 140; shown: false; color: Theme.teamOne; pixelSize: Theme.detailSize }
            TextLabel { id: serveOrderA2; x: 315; y: 405; width: 570; height: 140; shown: false; color: Theme.teamOne; pixelSize: Theme.detailSize }
            TextLabel { id: serveOrderB1; x: 15; y: 880; width: 570; height: 140; shown: false; color: Theme.teamTwo; pixelSize: Theme.detailSize }
            TextLabel { id: serveOrderB2; x: 15; y: 595; width: 570; height: 140; shown: false; color: Theme.teamTwo; pixelSize: Theme.detailSize }
        }
        WrappedLabel {
            id: team2Name
            x: root.margin; y: 1570; width: 780; height: 140
            color: Theme.teamTwo
            pixelSize: Theme.lineupNameSize
            bold: true
        }
        PushButton {
            id: teamBbtn
            x: 880; y: 1570; width: 140; height: 140
            caption: "\u2713"
            pixelSize: Theme.tickCaptionSize
            availability: Button.Blocked
        }
        PushButton {
            id: doneBtn
            x: root.margin; y: 1736; width: root.contentWidth; height: 160
            caption: qsTr("DONE")
            shortcuts: ["Return", "Enter"]
            fill: Theme.primaryFill
            pixelSize: Theme.captionSize
            availability: Button.Blocked
            target: lineupEntry; handler: "DoneClick"
        }
        // A saved team's players, offered over the other team's half of the court and its name
        // while one of the team's fields is being edited.
        RosterPicks {
            id: rosterPicksA
            side: 1
            btnClickSound: btnClickSound
            rosterList: rosterListA
            fields: [teamA1Field, teamA2Field, teamA3Field, teamA4Field, teamA5Field, teamA6Field]
        }
        RosterPicks {
            id: rosterPicksB
            side: 2
            btnClickSound: btnClickSound
            rosterList: rosterListB
            fields: [teamB1Field, teamB2Field, teamB3Field, teamB4Field, teamB5Field, teamB6Field]
        }
        RosterList {
            id: rosterListA
            prefix: "rosterA"
            x: 90; y: 990; width: 900; height: 744
            players: rosterPicksA.players
            onPicked: (row) => rosterPicksA.rosterPick(row)
        }
        RosterList {
            id: rosterListB
            prefix: "rosterB"
            x: 90; y: 270; width: 900; height: 744
            players: rosterPicksB.players
            onPicked: (row) => rosterPicksB.rosterPick(row)
        }
    }

    // The quit confirmation, over the name page.
    DialogPanel {
        id: confirmationScreen
        shown: false

        TextLabel {
            id: confirmationText
            x: 40; y: 70; width: 820; height: 120
            text: qsTr("Quit Rallymark?")
            pixelSize: Theme.titleSize
            bold: true
        }
        TextLabel {
            x: 40; y: 210; width: 820; height: 80
            text: qsTr("The match set-up is not kept.")
            color: Theme.mutedText
        }
        Row {
            x: 40; y: 400
            spacing: 40
            PushButton {
                id: confirmationYesBtn
                width: 390; height: 180
                caption: qsTr("YES")
                pixelSize: Theme.captionSize
                target: manager; handler: "confirmationYesClick"
            }
            PushButton {
                id: confirmationNoBtn
                width: 390; height: 180
                caption: qsTr("NO")
                pixelSize: Theme.captionSize
                target: manager; handler: "confirmationNoClick"
            }
        }
    }

    // The network notice, above everything while the network is down.
    DialogPanel {
        id: internetMenu
        shown: false

        TextLabel {
            x: 40; y: 70; width: 820; height: 120
            text: qsTr("No connection")
            pixelSize: Theme.titleSize
            bold: true
        }
        WrappedLabel {
            x: 40; y: 200; width: 820; height: 170
            text: qsTr("Rallymark cannot reach the network. Check the connection.")
            pixelSize: Theme.bodySize
            bold: false
            color: Theme.mutedText
        }
        PushButton {
            id: internetOk
            x: 250; y: 410; width: 400; height: 180
            caption: qsTr("OK")
            shortcuts: ["Return", "Enter"]
            pixelSize: Theme.captionSize
            target: manager; handler: "InternetOkClick"
        }
    }

    // Shown by the link row's share button; on top of every page.
    SharePanel {
        id: sharePanel
    }

    // Before a new match replaces the unfinished one.
    DialogPanel {
        id: abandonScreen
        shown: false

        TextLabel {
            x: 40; y: 70; width: 820; height: 120
            text: qsTr("Start a new match?")
            pixelSize: Theme.titleSize
            bold: true
        }
        WrappedLabel {
            x: 40; y: 200; width: 820; height: 170
            text: qsTr("The unfinished match is kept in the history as abandoned.")
            pixelSize: Theme.bodySize
            bold: false
            color: Theme.mutedText
        }
        Row {
            x: 40; y: 400
            spacing: 40
            PushButton {
                id: abandonYes
                width: 390; height: 180
                caption: qsTr("YES")
                pixelSize: Theme.captionSize
                target: resumeOffer; handler: "abandonYesClick"
            }
            PushButton {
                id: abandonNo
                width: 390; height: 180
                caption: qsTr("NO")
                pixelSize: Theme.captionSize
                target: resumeOffer; handler: "abandonNoClick"
            }
        }
    }

    MatchResume {
        id: resumeOffer
        btnClickSound: btnClickSound
        resumeMatch: resumeMatch
        resumeLine: resumeLine
        abandonScreen: abandonScreen
    }

    // The history and the scoresheet its rows open, over every page of the set-up.
    HistoryPage {
        id: history
        namePage: nameScreen
        sheetView: menuSheet.view
        preferences: preferencesScreen.page
    }
    ScoresheetPage { id: menuSheet }

    // The scorer's preferences, over every page, the history's too.
    PreferencesPanel {
        id: preferencesScreen
        btnClickSound: btnClickSound
        teams: teamsScreen.page
    }
    // The saved teams, opened from the preferences, over them.
    TeamsPanel {
        id: teamsScreen
        btnClickSound: btnClickSound
    }
    // The match's details and the signatures before it, opened from the toss page.
    MatchDetailsPanel {
        id: matchDetails
        btnClickSound: btnClickSound
        signing: signing.controller
    }
    SigningPanel {
        id: signing
        btnClickSound: btnClickSound
        beforeOpening: true
    }

    // What the store's file was like at start, over the name page until OK is tapped.
    DialogPanel {
        id: noticeScreen
        look: DialogPanel.Notice
        shown: false

        // Two notices and a long path shrink to the smallest size that keeps them whole.
        TextLabel {
            id: noticeText
            x: 40; y: 30; width: 820; height: 340
            pixelSize: Theme.bodySize
            minimumPixelSize: Theme.squeezedSize
            bold: false
            wrapMode: Text.Wrap
        }
        PushButton {
            id: noticeOk
            x: 280; y: 380; width: 340; height: 140
            caption: qsTr("OK")
            shortcuts: ["Return", "Enter"]
            pixelSize: Theme.captionSize
            target: storeNoticeKeeper; handler: "noticeOkClick"
        }
    }
    StoreNotice {
        id: storeNoticeKeeper
        btnClickSound: btnClickSound
        noticeScreen: noticeScreen
        noticeText: noticeText
    }

    // While saving fails, above every page, between the banner and the pages' first buttons, right
    // of the history button.
    SavingNoticeBar {
        id: savingNotice
        x: 188; y: 140; width: 704; height: 40
    }
}
