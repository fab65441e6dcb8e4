import QtQuick
import "../../Common"
import "Profile"

// The room tutorial's step over the profile screen: the shadow around the block it explains, the
// step card, a line on what the counters and the gifts tell, the hands at the next and back
// buttons, and a back button of its own above the shadow for the last card.
Item {
    id: panel
    property var components: ["ProfileTutorialPanel"]
    width: 540; height: 900
    MouseArea { anchors.fill: parent }

    component Hand: Text {
        visible: false
        text: "👆"
        font.pixelSize: 44
        SequentialAnimation on anchors.verticalCenterOffset {
            loops: Animation.Infinite
            running: visible
            NumberAnimation { from: 0; to: 10; duration: 450; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 10; to: 0; duration: 450; easing.type: Easing.InOutQuad }
        }
    }

    Item {
        objectName: "_shadow"
        property var components: ["TutorialShadowHole"]
        anchors.fill: parent
        Item { objectName: "shadowHole" }
        Rectangle { objectName: "leftShadow"; color: "#b3140626" }
        Rectangle { objectName: "rightShadow"; color: "#b3140626" }
        Rectangle { objectName: "topShadow"; color: "#b3140626" }
        Rectangle { objectName: "bottomShadow"; color: "#b3140626" }
    }
    Card {
        objectName: "_panel"
        color: Theme.panel
        width: Math.min(parent.width - 32, 480); height: 250
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
        Row {
            x: 24; y: 22; spacing: 10
            Text { objectName: "_stepNumber"; color: Theme.accent
                   font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            Text { objectName: "_stepName"; color: Theme.textOnLight
                   font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
        }
        Text {
            objectName: "_stepDescription"
            x: 24; y: 70; width: parent.width - 48
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        }
        Text {
            objectName: "statisticsInfoAnimator"
            visible: false
            x: 24; y: 110; width: parent.width - 48
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            text: "💋 vorls, 🏆 league points and 🎁 gifts show how popular a player is."
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        Text {
            objectName: "giftsInfoAnimator"
            visible: false
            x: 24; y: 110; width: parent.width - 48
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            text: "🎁 Every gift a player receives stays on the profile for all to see."
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        PillButton {
            objectName: "_nextButton"
            width: 220; height: 56
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            text: "Next"
        }
        Hand { objectName: "nextButtonHand"; x: parent.width / 2 + 70; y: parent.height - 50 }
    }
    RoundButton {
        objectName: "backButton"
        visible: false
        glyph: "‹"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
    }
    Hand { objectName: "backButtonHand"; x: Theme.spacing + 20; y: Theme.spacing + 52 }
}
