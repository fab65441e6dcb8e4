import QtQuick
import "../../Common"

// A reward track's ladder, the first level at the bottom, with the character that walks up to
// the level reached.
Rectangle {
    id: track
    property var components: ["RewardTrackView"]
    // The event's look: its colours and the character that climbs.
    property color topColor: "#2b6fb8"
    property color bottomColor: "#123a6b"
    property string character: "🐠"
    width: 500; height: 640
    radius: Theme.radiusLarge
    gradient: Gradient {
        GradientStop { position: 0; color: track.topColor }
        GradientStop { position: 1; color: track.bottomColor }
    }
    clip: true
    Flickable {
        id: ladder
        objectName: "_scroll"
        property var components: ["ScrollPane"]
        anchors.fill: parent
        contentHeight: rows.height + 40
        clip: true
        Item {
            width: ladder.width; height: rows.height + 40
            // Bottom up: the first row is the lowest.
            Column {
                id: rows
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 20 }
                spacing: 0
                Repeater {
                    model: 8
                    Item {
                        objectName: "_level" + (7 - index)
                        property var components: ["RewardTrackLevelView"]
                        width: rows.width; height: 138
                        VImage {
                            objectName: "_background"
                            property var components: ["Image"]
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 24 }
                            width: 54; height: 54
                            opacity: 0.5
                        }
                        Rectangle {
                            anchors { left: parent.left; leftMargin: 40; top: parent.top; bottom: parent.bottom }
                            width: 14; color: "#33000000"
                            VImage {
                                id: levelBar
                                objectName: "_progressBar"
                                property var components: ["Image"]
                                anchors.fill: parent
                                fillHorizontal: false
                                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.height * levelBar.fillAmount; color: Theme.gold }
                            }
                        }
                        Rectangle {
                            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                            width: 46; height: 46; radius: 23
                            color: Theme.surfaceDim
                            border { color: "white"; width: 2 }
                            Text { objectName: "_levelNumber"; anchors.centerIn: parent; textFormat: Text.PlainText; color: "white"
                                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                        }
                        TrackPrizeView {
                            objectName: "_prizeView"
                            kind: "RewardTrackPrizeViewMove"
                            anchors { left: parent.left; leftMargin: 100; verticalCenter: parent.verticalCenter }
                        }
                        Text { objectName: "_particleEffect"; visible: false; text: "✨"; font.pixelSize: 30
                               anchors { left: parent.left; leftMargin: 230; top: parent.top; topMargin: 14 } }
                        PillButton {
                            objectName: "_collectButton"
                            visible: false
                            anchors { right: parent.right; rightMargin: 90; verticalCenter: parent.verticalCenter }
                            width: 120; height: 46
                            text: "Collect"
                        }
                        Text { objectName: "_receivedMark"; visible: false; text: "✅"; font.pixelSize: 34
                               anchors { right: parent.right; rightMargin: 130; verticalCenter: parent.verticalCenter } }
                    }
                }
            }
            Item {
                objectName: "_character"
                property var components: ["RewardTrackAnimationCharacter"]
                anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 20; leftMargin: 8 }
                width: 80; height: 110
                Text { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                       text: track.character; font.pixelSize: 44 }
            }
        }
    }
}
