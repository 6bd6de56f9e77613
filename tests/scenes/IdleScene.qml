import QtQuick
import Rallymark
import RallymarkTest

// One controller on an otherwise empty canvas: the engine's own cost per frame.
Widget {
    width: 1080
    height: 1920
    Widget {
        anchors.fill: parent
        EngineProbe {
            btnClickSound: click
            counterLabel: counter
        }
        Sound { id: click }
        TextLabel { id: counter; text: "0" }
    }
}
