import QtQuick
import "../../Common"

// A tutorial step: shadow around a hole and the step card.
Item {
    property var components: ["TutorialPanel"]
    width: 540; height: 900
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
        width: 460; height: 230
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
            x: 24; y: 74; width: parent.width - 48
            wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        }
        PillButton {
            objectName: "_nextButton"
            width: 220; height: 56
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            text: "Next"
        }
    }
}
