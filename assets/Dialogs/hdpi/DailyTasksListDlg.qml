import QtQuick
import "../../Common"
import "../../Widgets/hdpi"
import "../../Widgets/hdpi/EventContest"

// The task button's tabbed dialog: the day's tasks, the player's own tasks, the event contest's
// tasks and the two reward tracks' quests. The tabs' order follows the tab values (day, own,
// event, Ocean, Space); code shows the tabs that are on. A daily tab's head shows the medals and
// the time left, the super prize to take or the time until new tasks; its four cards are fixed.
AnimatedDialog {
    id: root
    property var components: ["Animator", "DailyTasksListDialogView"]
    panelWidth: 540
    // The head (title and tabs) below the counters, lifted over the list while a reward flies to
    // them, and the four cards still in full.
    panelHeight: 850
    panelOffsetY: 35
    Component.onCompleted: panel.z = 1

    component TabToggle: Rectangle {
        id: tab
        property bool checked: false
        property var components: ["Toggle"]
        property alias caption: tabCaption.text
        default property alias extra: tabExtra.data
        width: 94; height: 62
        radius: Theme.radiusMedium
        color: checked ? Theme.accent : Theme.surfaceDim
        MouseArea { anchors.fill: parent; onClicked: tab.checked = true }
        Text {
            id: tabCaption
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
            color: "white"
            font { family: Theme.fontFamily; pixelSize: 16; bold: tab.checked }
        }
        Item { id: tabExtra; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 4 } height: 24 }
    }

    component InfoDot: Rectangle {
        property var components: ["Button"]
        signal clicked()
        width: 36; height: 36; radius: 18
        color: "#33ffffff"
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 20; bold: true } }
    }

    component TabTimer: Rectangle {
        property var components: ["Timer"]
        anchors.horizontalCenter: parent.horizontalCenter
        width: 92; height: 24; radius: 12
        color: "#33000000"
        // A long time left shrinks to its tab rather than running past it.
        Text {
            objectName: "_text"
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            color: "white"
            font { family: Theme.fontFamily; pixelSize: 13; bold: true }
        }
    }

    component PrizeRow: Item {
        property var components: ["PrizesPanel"]
        width: 240; height: 56
        property Component _productPrefab: Component {
            Item {
                property var components: ["ProductViewAdditionalImage"]
                width: 110; height: 56
                EmojiIcon { anchors { left: parent.left; verticalCenter: parent.verticalCenter } text: "🎁"; pixelSize: 30 }
                Image {
                    objectName: "_icon"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    width: 40; height: 40
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "_countText"
                    anchors { left: parent.left; leftMargin: 46; verticalCenter: parent.verticalCenter }
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: 22; bold: true }
                }
            }
        }
        // Prizes past the row's width are cut at its edge, never laid over their neighbours.
        clip: true
        Row { objectName: "_productContent"; anchors { left: parent.left; verticalCenter: parent.verticalCenter } spacing: 8 }
    }

    // One task's info: its words, its reward, the gifts that count for it, back and go.
    component InfoPanel: Rectangle {
        property var components: ["DailyTaskInfoPanel"]
        property alias goCaption: goText.text
        property Component _giftItemPrefab: Component { GiftItem {} }
        radius: Theme.radiusMedium
        color: Theme.surface
        visible: false
        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
            spacing: 12
            Text {
                objectName: "_taskName"
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            Text {
                objectName: "_taskDesc"
                width: parent.width
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.textOnDarkDim
                font { family: Theme.fontFamily; pixelSize: 18 }
            }
            Item {
                objectName: "_rewardInfo"
                property var components: ["ProductViewAdditionalImage"]
                width: 140; height: 56
                EmojiIcon { anchors { left: parent.left; verticalCenter: parent.verticalCenter } text: "🎁"; pixelSize: 30 }
                Image {
                    objectName: "_icon"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    width: 40; height: 40
                    fillMode: Image.PreserveAspectFit
                }
                Text {
                    objectName: "_countText"
                    anchors { left: parent.left; leftMargin: 46; verticalCenter: parent.verticalCenter }
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: 22; bold: true }
                }
            }
            Flow { objectName: "_content"; width: parent.width; spacing: 8 }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spacing }
            spacing: 16
            PillButton { objectName: "_backButton"; width: 180; height: 56; text: "Back"; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim }
            Rectangle {
                objectName: "_goButton"
                property var components: ["Button"]
                signal clicked()
                width: 220; height: 56; radius: 28
                color: Theme.positive
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                Text {
                    id: goText
                    objectName: "_infoButtonText"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
                }
            }
        }
    }

    // A daily tab: its head (medals and time left; the super prize to take; the time until new
    // tasks), its four cards, its info panel and its tooltip.
    component DailyPanel: Item {
        property var components: ["DailyTaskPanel"]
        visible: false
        Rectangle {
            objectName: "_progressPanel"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 90; radius: Theme.radiusMedium
            color: Theme.surfaceDim
            Row {
                anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                spacing: 8
                EmojiIcon { text: "🏅"; pixelSize: 36 }
                Text {
                    objectName: "_progressText"
                    anchors.verticalCenter: parent.verticalCenter
                    color: "white"
                    font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
                }
                InfoDot { objectName: "_medalInfoButton"; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                spacing: 8
                Rectangle {
                    objectName: "_timer"
                    property var components: ["Timer"]
                    width: 170; height: 40; radius: 20
                    color: "#33000000"
                    Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
                }
                InfoDot { objectName: "_timerInfoButton"; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Rectangle {
            objectName: "_completePanel"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 90; radius: Theme.radiusMedium
            color: "#3d8f5c"
            visible: false
            Text {
                anchors { left: parent.left; leftMargin: Theme.spacing; top: parent.top; topMargin: 10 }
                text: "Super prize"
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            PrizeRow {
                objectName: "_superPrizePanelInCompletePanel"
                anchors { left: parent.left; leftMargin: Theme.spacing; right: takeSuperReward.left; rightMargin: 8; bottom: parent.bottom; bottomMargin: 8 }
            }
            PillButton {
                id: takeSuperReward
                objectName: "_takeSuperRewardButton"
                anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                width: 200; height: 60
                text: "Get prize"
            }
        }
        Rectangle {
            objectName: "_rewardPanel"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 90; radius: Theme.radiusMedium
            color: Theme.surfaceDim
            visible: false
            Text {
                anchors { left: parent.left; leftMargin: Theme.spacing; top: parent.top; topMargin: 10 }
                text: "Super prize taken! New tasks in"
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
            PrizesSlider {
                objectName: "_superPrizePanel"
                anchors { left: parent.left; leftMargin: Theme.spacing; bottom: parent.bottom; bottomMargin: 8 }
            }
            Rectangle {
                objectName: "_rewardPanelTimer"
                property var components: ["Timer"]
                anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
                width: 170; height: 40; radius: 20
                color: "#33000000"
                Text { objectName: "_text"; anchors.centerIn: parent; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
        }
        Column {
            objectName: "_contentPanel"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 100 }
            spacing: 10
            DailyTaskWidget { objectName: "_dailyTask0" }
            DailyTaskWidget { objectName: "_dailyTask1" }
            DailyTaskWidget { objectName: "_dailyTask2" }
            DailyTaskWidget { objectName: "_dailyTask3" }
        }
        InfoPanel {
            objectName: "_infoPanel"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 100; bottom: parent.bottom }
        }
        Rectangle {
            objectName: "_hint"
            property var components: ["OpacityGroup", "PopupWithText"]
            visible: false
            width: 320; height: 100
            radius: Theme.radiusMedium
            color: Theme.panel
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
            Text {
                objectName: "_description"
                anchors { fill: parent; margins: 14 }
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
            }
        }
    }

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
        font { pixelSize: Theme.fontTitle; bold: true }
        wrapMode: Text.NoWrap
        text: "Tasks"
    }
    Text {
        objectName: "_x2Icon"
        anchors { left: parent.left; top: parent.top; margins: 18 }
        visible: false
        text: "×2"
        color: Theme.positive
        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
    }
    Row {
        objectName: "_dailyToggle"
        property var components: ["TabView"]
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 66 }
        spacing: 4
        TabToggle {
            objectName: "_regularTaskButton"
            caption: "Daily"
            TabTimer { objectName: "_dailyTimer" }
        }
        TabToggle {
            objectName: "_noviceTaskButton"
            caption: "Mine"
            Text {
                objectName: "_noviceTasksCounter"
                anchors.horizontalCenter: parent.horizontalCenter
                color: "white"
                font { family: Theme.fontFamily; pixelSize: 18; bold: true }
            }
        }
        TabToggle {
            objectName: "_eventTaskButton"
            caption: "Event"
            TabTimer { objectName: "_dailyTimerEvent" }
        }
        TabToggle {
            objectName: "_rewardTrackOceanTaskButton"
            caption: "Ocean"
            TabTimer { objectName: "_dailyTimerRewardTrackOcean" }
        }
        TabToggle {
            objectName: "_rewardTrackSpaceTaskButton"
            caption: "Space"
            TabTimer { objectName: "_dailyTimerRewardTrackSpace" }
        }
    }
    Item {
        id: pages
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 140; margins: 20 }
        DailyPanel { objectName: "_dailyTaskPanel"; anchors.fill: parent }
        Item {
            objectName: "_noviceTaskPanel"
            property var components: ["NoviceTaskPanel"]
            property Component _taskCardPrefab: Component { NoviceTaskWidget {} }
            anchors.fill: parent
            visible: false
            Flickable {
                id: noviceScroll
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: switchToDaily.top; bottomMargin: 12 }
                contentHeight: noviceCards.height
                clip: true
                Column {
                    id: noviceCards
                    objectName: "_tasksContentPanel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                }
            }
            PillButton {
                id: switchToDaily
                objectName: "_switchToDailyButton"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 300; height: 60
                text: "Daily tasks"
            }
            InfoPanel {
                objectName: "_noviceTaskInfoPanel"
                components: ["NoviceTaskInfoPanel"]
                goCaption: "To the shop"
                anchors.fill: parent
            }
        }
        DailyPanel { objectName: "_dailyEventTaskPanel"; anchors.fill: parent }
        DailyPanel { objectName: "_rewardTrackOceanTaskPanel"; anchors.fill: parent }
        DailyPanel { objectName: "_rewardTrackSpaceTaskPanel"; anchors.fill: parent }
    }
}
