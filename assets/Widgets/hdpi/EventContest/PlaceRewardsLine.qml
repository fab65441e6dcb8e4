import QtQuick
import "../../../Common"

// One place range: a cup for the first places or the range as "4 - 10", then its prizes.
Rectangle {
    // What the caption says until a range is shown with the cups (a single range shows its
    // prizes only).
    property string caption: "-"
    property var components: ["EventContestRewardsPlaceView"]
    width: parent ? parent.width : 600
    height: 84
    radius: Theme.radiusMedium
    color: Theme.panelSoft
    Text {
        objectName: "_place"
        x: 10; width: 100
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: caption
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    VImage {
        objectName: "_cupImg"
        property var components: ["Image"]
        visible: false
        x: 30; width: 60; height: 60
        anchors.verticalCenter: parent.verticalCenter
    }
    Row {
        objectName: "_prizesPlace"
        x: 120
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
    }
}
