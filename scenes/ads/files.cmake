# QML files of the desktop advertising network.
set(RALLYMARK_ADS_QML_FILES
    scenes/ads/AdBanner.qml
    scenes/ads/AdInterstitial.qml
)
