import QtQuick
import QtQuick.Layouts
import "../../../../assets/Common"

// A reward dialog in the shared look, used by the engine's own tests.
DialogFrame {
    id: dialog
    panelWidth: 460
    panelHeight: 560

    Rectangle {
        objectName: "_icon"
        width: 120; height: 120; radius: 60
        color: "#ffe4ec"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 64 }
    }
    CloseButton {
        objectName: "_closeButton"
        anchors { right: parent.right; top: parent.top; margins: 14 }
    }
    VText {
        objectName: "_titleText"
        text: "Congratulations!"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        font { pixelSize: Theme.fontTitle; bold: true }
        wrapMode: Text.NoWrap
    }
    VText {
        objectName: "_descriptionText"
        text: "You get a reward"
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 128 }
        color: Theme.textOnLightDim
    }
    Row {
        objectName: "_rewardsGrid"
        spacing: 10
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 180 }
        RewardCell { objectName: "_coinsCell"; icon: "🪙"; amount: "×150" }
        RewardCell { icon: "🌹"; amount: "×3" }
        RewardCell { icon: "👑"; amount: "7 d" }
    }
    VProgressBar {
        objectName: "_progress"
        width: parent.width - 80
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 324 }
        value: 0.25
    }
    VInputField {
        objectName: "_nameInput"
        width: parent.width - 80
        placeholderText: "Write a message"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 356 }
    }
    VToggle {
        objectName: "_soundToggle"
        anchors { right: parent.right; rightMargin: 40; top: parent.top; topMargin: 420 }
    }
    Rectangle {
        objectName: "_hiddenHint"
        visible: false
        width: 100; height: 30
        color: Theme.gold
        Text { objectName: "_hintText"; text: "hint" }
        Rectangle { objectName: "_hintBadge"; visible: false; width: 8; height: 8 }
    }
    PillButton {
        objectName: "_collectButton"
        text: "Collect"
        width: 300
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    }
    Item {
        id: animated
        objectName: "_animatedPanel"
        property var components: ["Animator"]
        property QtObject params: null
        property int special: params ? (params.special || 0) : 0
        property int specialPlays: 0
        onSpecialChanged: specialPlays++
        width: 10; height: 10
        opacity: 0
        states: State {
            name: "shown"
            when: animated.params ? animated.params.visible === true : false
            PropertyChanges { target: animated; opacity: 1 }
        }
        transitions: Transition {
            NumberAnimation { property: "opacity"; duration: 300 }
        }
    }
    property Component _cellPrefab: Component {
        RewardCell { icon: "⭐"; amount: "×1"; property var components: ["OpacityGroup"] }
    }
}
