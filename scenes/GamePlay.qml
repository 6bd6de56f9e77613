import QtQuick
import Rallymark

// The GamePlay scene; its screens come with their controllers.
Widget {
    width: 1080
    height: 1920
}
