import QtQuick
import Rallymark
import RallymarkTest

// A scene with a handler its target does not have, a button without a target and a controller
// whose required reference is unset: loading it must report all three.
Widget {
    width: 1080
    height: 1920
    Widget {
        EngineProbe {
            id: probe
            btnClickSound: click
        }
        Sound { id: click }
        PushButton { id: misnamed; target: probe; handler: "noSuchHandler" }
        PushButton { id: untargeted; handler: "countClick" }
    }
}
