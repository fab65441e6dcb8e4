import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"
import "../../Widgets/hdpi" as W

// The carrom tasks: the token balance, a header (or the short-of-tokens one), the super prize
// with its striker over the task rows; the placeholder with the time until the next tasks once
// nothing is left.
AnimatedDialog {
    id: root
    property var components: ["Animator", "CarromTasksDialogView"]
    panelWidth: 580
    panelHeight: 760
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.panel
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 10 } }
    Rectangle {
        objectName: "_tokensPanel"
        anchors { left: parent.left; top: parent.top; margins: 16 }
        width: tokensRow.width + 28; height: 40
        radius: height / 2
        color: Theme.surfaceRaised
        Row {
            id: tokensRow
            anchors.centerIn: parent
            spacing: 6
            Text { text: "🪙"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "_tokensAmount"
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    Column {
        objectName: "_defaultHeader"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
        spacing: 4
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🎯"; font.pixelSize: 48 }
        VText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Carrom tasks"
            color: Theme.textOnLight
            font { pixelSize: Theme.fontTitle; bold: true }
        }
    }
    Column {
        objectName: "_noEnoughTokensHeader"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 }
        width: parent.width - 80
        spacing: 4
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🪙"; font.pixelSize: 48 }
        VText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Not enough tokens"
            color: Theme.textOnLight
            font { pixelSize: Theme.fontTitle; bold: true }
        }
    }
    VText {
        objectName: "_noEnoughTokensPanel"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 164 }
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: "Complete the tasks to win tokens for the stake."
        color: Theme.textOnLightDim
    }
    Image {
        objectName: "_strikerImage"
        property var components: ["RawPicture", "RemoteRawImage"]
        visible: false
        width: 72; height: 72
        anchors { right: parent.right; top: parent.top; topMargin: 64; rightMargin: 30 }
        fillMode: Image.PreserveAspectFit
    }
    Flickable {
        objectName: "_scrollRect"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 216; bottom: parent.bottom; bottomMargin: 24; leftMargin: 40; rightMargin: 40 }
        contentHeight: tasksPanel.height
        clip: true
        W.DailyTasksPanelWithSuperPrize {
            id: tasksPanel
            objectName: "_tasksPanel"
            width: parent.width
        }
    }
    Column {
        objectName: "_placeholder"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 80 }
        width: parent.width - 80
        spacing: 12
        Text { anchors.horizontalCenter: parent.horizontalCenter; text: "✨"; font.pixelSize: 48 }
        VText {
            objectName: "_noEnoughTokensHeaderDescription"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "All tasks are done! New tasks come in:"
            color: Theme.textOnLightDim
        }
        Text {
            objectName: "_timer"
            property var components: ["TimerEx"]
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    // The reward tutorial: the list shaded but for the collect button of a task done, which alone
    // takes the finger, with the hand and the hint pointing at it.
    Item {
        objectName: "_hardLockTutorialPanel"
        anchors.fill: parent
        visible: false
        z: 2
        Item {
            objectName: "_hole"
            property var components: ["TutorialShadowHole"]
            anchors.fill: parent
            Item { id: rewardCut; objectName: "shadowHole" }
            Rectangle { id: rewardShade; anchors.fill: parent; radius: Theme.radiusLarge; color: "#b3140626"; visible: false }
            Item {
                id: rewardCutShape
                anchors.fill: parent
                visible: false
                Rectangle {
                    x: rewardCut.x - 4; y: rewardCut.y - 4
                    width: rewardCut.width + 8; height: rewardCut.height + 8
                    radius: Math.min(Theme.radiusMedium, Math.min(width, height) / 2)
                    color: "black"
                }
            }
            OpacityMask { anchors.fill: parent; source: rewardShade; maskSource: rewardCutShape; invert: true }
            // Clear strips around the hole stop the taps on the shade; a tap in the hole reaches
            // the collect button.
            Rectangle { objectName: "leftShadow"; color: "transparent"; MouseArea { anchors.fill: parent } }
            Rectangle { objectName: "rightShadow"; color: "transparent"; MouseArea { anchors.fill: parent } }
            Rectangle { objectName: "topShadow"; color: "transparent"; MouseArea { anchors.fill: parent } }
            Rectangle { objectName: "bottomShadow"; color: "transparent"; MouseArea { anchors.fill: parent } }
        }
        Text { objectName: "_hand"; text: "👆"; font.pixelSize: 56; x: parent.width - 140; y: 300 }
        Rectangle {
            width: parent.width - 80; height: rewardHint.implicitHeight + 32
            radius: Theme.radiusMedium
            color: Theme.surfaceRaised
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            Text {
                id: rewardHint
                objectName: "_hintText"
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
            }
        }
    }
}
