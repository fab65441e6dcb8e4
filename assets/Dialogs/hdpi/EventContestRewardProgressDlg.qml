import QtQuick
import "../../Common"

// The progress-points event: the currency the player holds, the track of reward points with the
// bar filled up to it, the claimable boxes glowing, and the event's tasks with their rewards.
AnimatedDialog {
    id: dialog
    property var components: ["Animator", "EventContestRewardProgressDialogView"]
    panelWidth: 520
    panelHeight: 800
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
        // One box of the track, copied for each point.
        property Component _prefab: Component {
            Rectangle {
                objectName: "_prefab"
                property var components: ["Button", "EventContestProgressItemView"]
                signal clicked()
                // The track's layout units are twice these: boxes 80 apart, the first centred 57 in.
                width: 40; height: 96
                color: "transparent"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                Rectangle {
                    objectName: "_particles"
                    visible: false
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40; height: 40; radius: 20
                    color: "#55ffd54f"
                }
                // The event's chest picture over a drawn stand-in (a glyph a box cost more than
                // the rest of the box to draw).
                Item {
                    objectName: "_boxImage"
                    property var components: ["OpacityGroup"]
                    width: 32; height: 32
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                    Rectangle { anchors { fill: parent; topMargin: 8 } radius: 5; color: "#ff7aa2" }
                    Rectangle { width: parent.width; height: 10; radius: 3; color: "#ff4f86" }
                    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 6; height: parent.height; color: "#ffd54f" }
                    Image {
                        objectName: "_chestImage"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                    }
                }
                // Where a taken reward flies from.
                Item { objectName: "_targetRectTransform"; anchors.centerIn: parent; width: 32; height: 32 }
                // The mark under the box pointing at its place on the bar.
                Item {
                    objectName: "_arrowImage"
                    property var components: ["OpacityGroup"]
                    width: 10; height: 10
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
                    Rectangle { anchors.centerIn: parent; width: 8; height: 8; rotation: 45; color: "#b39ddb" }
                }
                VText {
                    objectName: "_pointsText"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 48 }
                    font.pixelSize: 12
                    wrapMode: Text.NoWrap
                }
            }
        }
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
                    property var components: ["Button", "EventContestProgressView"]
                    signal clicked()
                    x: 0; y: 80; width: track.width; height: 12
                    Rectangle { objectName: "_backgroundRect"; anchors.fill: parent; radius: 7; color: "#e6dcf2" }
                    Rectangle { id: progressFill; objectName: "_progressRect"; width: 0; height: parent.height; radius: 7; color: Theme.positive }
                    // Where the bubble of the points still missing points at: the filled part's end.
                    Item { objectName: "_rectForHint"; x: Math.max(0, progressFill.width - 10); width: 20; height: parent.height }
                    // The bar is thin: its press reaches a little above and below it.
                    MouseArea { anchors { fill: parent; topMargin: -14; bottomMargin: -14 } onClicked: parent.clicked() }
                }
                Row {
                    id: row
                    objectName: "_content"
                    x: 8.5; y: 0
                    spacing: 0
                }
            }
        }
    }
    // The event's top rewards beside the track, faded once received.
    Item {
        objectName: "_topRewardPanel"
        property var components: ["EventContestProgressTopRewardPanel"]
        property Component _prefab: Component {
            Rectangle {
                property var components: ["OpacityGroup", "EventContestProgressTopRewardItemView"]
                width: 200; height: 110; radius: 16
                color: "#fff4d6"
                Row { objectName: "_itemPlaceholder"; anchors.centerIn: parent; spacing: 6 }
            }
        }
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 560; leftMargin: 24; rightMargin: 24 }
        height: 120
        Row { objectName: "_content"; anchors.horizontalCenter: parent.horizontalCenter; spacing: 10 }
    }
    Item {
        objectName: "_taskPanel"
        property var components: ["EventContestTasksPanel"]
        // One task: its description with the stages done, its reward, and the play button that
        // leads to where it is done, or the take button once done. The card slides out and back.
        property Component _prefab: Component {
            Item {
                objectName: "_prefab"
                property var components: ["EventContestTaskItemView"]
                width: 472; height: 64
                clip: true
            Rectangle {
                objectName: "_animatedContainer"
                width: parent.width; height: parent.height; radius: 16
                color: "#f4eefb"
                VText {
                    objectName: "_description"
                    anchors { left: parent.left; leftMargin: 16; right: reward.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    font.pixelSize: 16
                    elide: Text.ElideRight
                }
                Item {
                    id: reward
                    objectName: "_reward"
                    property var components: ["PrizesPanel"]
                    property Component _productPrefab: Component {
                        Item {
                            property var components: ["ProductViewAdditionalImage"]
                            width: 80; height: 48
                            Text { anchors { left: parent.left; verticalCenter: parent.verticalCenter } text: "🎁"; font.pixelSize: 26 }
                            Image {
                                objectName: "_icon"
                                property var components: ["RawPicture", "RemoteRawImage"]
                                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                                width: 32; height: 32
                                fillMode: Image.PreserveAspectFit
                            }
                            Text {
                                objectName: "_countText"
                                anchors { left: parent.left; leftMargin: 36; verticalCenter: parent.verticalCenter }
                                color: Theme.gold
                                font { family: Theme.fontFamily; pixelSize: 18; bold: true }
                            }
                        }
                    }
                    width: 80; height: 48
                    anchors { right: take.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    Item { objectName: "_productContent"; anchors.fill: parent }
                }
                PillButton {
                    id: take
                    objectName: "_rewardButton"
                    width: 96; height: 44
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                            text: "Take" }
                }
                PillButton {
                    objectName: "_playButton"
                    visible: false
                    width: 96; height: 44
                    baseColor: Theme.positive; edgeColor: Theme.positiveDark
                    anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                            text: "Play" }
                }
            }
            }
        }
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 320; leftMargin: 24; rightMargin: 24 }
        height: 220
        VText {
            objectName: "_allCompleteText"
            visible: false
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLightDim
            text: "All tasks are done"
        }
        Column {
            objectName: "_content"
            width: parent.width
            spacing: 8
        }
    }
    PillButton {
        objectName: "_closeButton"
        width: 320
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        VText { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true; wrapMode: Text.NoWrap
                text: "Close" }
    }
    // The bubble of the points still missing to the next reward.
    Rectangle {
        objectName: "_hint"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        z: 30
        width: 260; height: 64
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 18; height: 18; rotation: 45; color: Theme.panel; x: parent.width / 2 - 9; y: parent.height / 2 - 9; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 12 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
