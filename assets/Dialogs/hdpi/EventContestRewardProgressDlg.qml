import QtQuick
import "../../Common"

// The progress-points event: the currency the player holds, the track of reward points with the
// bar filled up to it, and the claimable boxes glowing.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "EventContestRewardProgressDialogView"]
    panelWidth: 520
    panelHeight: 420
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🏁"; font.pixelSize: 60 }
    }
    VText {
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        text: "Event progress"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 76 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        objectName: "_currencyText"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLightDim
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 124 }
    }
    Item {
        objectName: "_progressPanel"
        property var components: ["EventContestProgressPanel"]
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 160; leftMargin: 24; rightMargin: 24 }
        height: 150
        Flickable {
            id: flick
            objectName: "_scrollRect"
            property var components: ["ScrollPane"]
            anchors.fill: parent
            contentWidth: track.width
            clip: true
            Item {
                id: track
                width: Math.max(row.width + 40, flick.width)
                height: 150
                Item {
                    objectName: "_progressView"
                    property var components: ["EventContestProgressView"]
                    x: 0; y: 100; width: track.width; height: 14
                    Rectangle { objectName: "_backgroundRect"; anchors.fill: parent; radius: 7; color: "#e6dcf2" }
                    Rectangle { objectName: "_progressRect"; width: 0; height: parent.height; radius: 7; color: Theme.positive }
                }
                Row {
                    id: row
                    objectName: "_content"
                    x: 17; y: 0
                    spacing: 0
                    Rectangle {
                        objectName: "_prefab"
                        property var components: ["Button", "EventContestProgressItemView"]
                        signal clicked()
                        width: 80; height: 96
                        color: "transparent"
                        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                        Rectangle {
                            objectName: "_particles"
                            visible: false
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 64; height: 64; radius: 32
                            color: "#55ffd54f"
                        }
                        Text {
                            objectName: "_boxImage"
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                            text: "🎁"; font.pixelSize: 40
                        }
                        VText {
                            objectName: "_pointsText"
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
                            font.pixelSize: 14
                            wrapMode: Text.NoWrap
                        }
                    }
                }
            }
        }
    }
    PillButton {
        objectName: "_closeButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Close" }
    }
}
