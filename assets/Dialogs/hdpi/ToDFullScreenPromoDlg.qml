import QtQuick
import "../../Common"

// The full-screen introduction to truth or dare: a story told in three stages over the skeleton
// stand-in (its clips named by stage, the current one shown as its emoji), the thirteen captions
// of the story, the stage's line and the one button that moves it on.
AnimatedDialog {
    id: root
    property var components: ["Animator", "ToDFullScreenPromoDialogView"]
    panelWidth: 600
    panelHeight: 1000
    Component.onCompleted: panel.z = 1

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#3a1468" }
            GradientStop { position: 1; color: "#c2185b" }
        }
    }
    Item {
        objectName: "_starsGraphic"
        property var components: ["SkeletonAnimation"]
        property bool drawsSkeleton: false
        property var animations: ({"twinkle": 2.0})
        anchors.fill: parent
        Text { visible: !parent.drawsSkeleton; anchors { right: parent.right; top: parent.top; margins: 30 } text: "✨"; font.pixelSize: 54 }
    }
    Item {
        id: story
        objectName: "_skeletonGraphic"
        property var components: ["SkeletonAnimation"]
        property bool drawsSkeleton: false
        property string animationName: ""
        property var animations: ({"state_1": 2.37, "state_2": 5.0, "state_2_loop": 2.0, "state_3": 3.8})
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
        width: 360; height: 360
        Text {
            visible: !parent.drawsSkeleton
            anchors.centerIn: parent
            font.pixelSize: 150
            text: story.animationName === "state_3" ? "🏆" : story.animationName.indexOf("state_2") === 0 ? "🍾" : "💬"
        }
    }
    // The story's captions, in their places around the picture.
    Grid {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 460 }
        columns: 2; columnSpacing: 16; rowSpacing: 8
        Repeater {
            model: ["Truth?", "Truth or dare? 😉", "Dare!", "Truth or dare? 😉", "Dare! I'm ready", "Sing a song to the whole table 🎤",
                    "", "La-la-la… 🎶", "Great answer!", "+10", "Bravo! Five stars ⭐⭐⭐⭐⭐", "Top of the table", "Let's play"]
            VText {
                objectName: "_text" + index
                width: 260
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: modelData
                color: "white"
                font { pixelSize: Theme.fontBody; bold: index % 2 === 0 }
            }
        }
    }
    VText {
        objectName: "_stageText"
        width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        color: "white"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 140 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Item {
        objectName: "_buttonCanvas"
        property var components: ["OpacityGroup"]
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
        width: 320; height: 72
        PillButton {
            objectName: "_goToRoomButton"
            anchors.fill: parent
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            VText { objectName: "_buttonText"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: "white"; font.bold: true
                    wrapMode: Text.NoWrap; textFormat: Text.PlainText; text: "Next" }
        }
    }
}
