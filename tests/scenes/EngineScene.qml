import QtQuick
import Rallymark
import RallymarkTest

// A scene for the engine's own tests: a probe controller inside a panel inside another, buttons
// and a field bound to it, and a button under a cover.
Widget {
    id: root
    width: 1080
    height: 1920

    Panel {
        id: outer
        anchors.fill: parent

        Panel {
            id: holder
            anchors.fill: parent
            EngineProbe {
                id: probe
                btnClickSound: click
                counterLabel: counter
                field: nameField
            }
            Sound {
                id: click
            }
            TextLabel {
                id: counter
                x: 100; y: 100; width: 400; height: 100
            }
            PushButton {
                id: countButton
                x: 100; y: 300
                caption: "Count"
                target: probe; handler: "countClick"
            }
            TextEntry {
                id: nameField
                x: 100; y: 500
                hint: "Name"
                maxLength: 5
                target: probe; handler: "fieldEdited"
            }
            Mark {
                id: tick
                x: 100; y: 700
                switchedOn: false
            }
            PushButton {
                id: coveredButton
                x: 100; y: 900
                caption: "Covered"
                target: probe; handler: "countClick"
            }
            Panel {
                id: cover
                x: 50; y: 850; width: 500; height: 300
            }
            PushButton {
                id: dimmedButton
                x: 100; y: 1300
                interactable: false
                target: probe; handler: "countClick"
            }
            Widget {
                id: rows
                x: 600; y: 100; width: 400; height: 400
                Column {
                    TextLabel { id: firstRowLabel; text: "first"; width: 400; height: 100 }
                    TextLabel { id: secondRowLabel; text: "second"; width: 400; height: 100 }
                }
            }
        }
    }
    Widget {
        id: keeper
        EngineProbe {
            id: keptProbe
            objectName: "keptProbe"
            btnClickSound: music
            counterLabel: keptLabel
            keepAliveOnCreation: true
        }
        Sound {
            id: music
            autoPlay: true
            loops: true
        }
        TextLabel {
            id: keptLabel
        }
    }
}
