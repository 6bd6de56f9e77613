import QtQuick
import Rallymark

// A scene with an ads controller, placed as the app's screens place theirs.
Widget {
    width: 1080
    height: 1920
    Widget {
        id: adsHolder
        FacebookAds {
            id: ads
        }
    }
}
