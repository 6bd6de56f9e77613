import QtQuick
import Rallymark
import "components/Theme.js" as Theme

// The first scene: who brings the app, its mark and its name, one after another; then the menu.
// The splash sound is the controller's own object, switched on with the second panel.
Widget {
    id: root
    width: 1080
    height: 1920

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Sound {
        id: splashSound
        source: "qrc:/sounds/splash.wav"
        autoPlay: true
        switchedOn: false

        SplashScript {
            id: splashScript
            brought: brought
            myCompany: myCompany
            myLogo: myLogo
            develop: develop
        }
    }

    Widget {
        id: brought
        shown: false
        x: 60; y: 360; width: 960; height: 80
        TextLabel {
            anchors.fill: parent
            text: qsTr("brought to you by")
            color: Theme.mutedText
        }
    }
    Widget {
        id: myCompany
        shown: false
        x: 60; y: 450; width: 960; height: 100
        TextLabel {
            anchors.fill: parent
            text: qsTr("the Rallymark makers, courtside scorers")
            pixelSize: Theme.headingSize
        }
    }
    Widget {
        id: myLogo
        shown: false
        x: 0; y: 620; width: 1080; height: 640
        BallMark {
            anchors.centerIn: parent
            ball: 380
        }
    }
    Widget {
        id: develop
        shown: false
        x: 60; y: 1330; width: 960; height: 320
        TextLabel {
            x: 0; y: 0; width: parent.width; height: 180
            text: "RALLYMARK"
            pixelSize: Theme.splashNameSize
            bold: true
            color: Theme.accent
        }
        TextLabel {
            x: 0; y: 200; width: parent.width; height: 80
            text: qsTr("Volleyball scoring at the side of the court")
            color: Theme.mutedText
        }
    }
}
