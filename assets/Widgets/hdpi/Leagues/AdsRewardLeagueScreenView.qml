import QtQuick
import "../../../Common"

// The league screen's rewarded video: a reward for watching, under the tour.
Card {
    property var components: ["AdsRewardLeagueScreenView"]
    width: 510; height: 110
    color: Theme.panelSoft
    Rectangle {
        objectName: "_rewardButton"
        property var components: ["Button", "OpacityGroup", "AdsRewardButton"]
        signal clicked()
        anchors.centerIn: parent
        width: 420; height: 72; radius: 36
        color: Theme.positive
        Row {
            anchors.centerIn: parent
            spacing: 12
            Image { objectName: "_image"; width: 44; height: 44; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "_label"
                anchors.verticalCenter: parent.verticalCenter
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
}
