import QtQuick
import "../../Common"

// The tour's header: title, description, the main prize with its hint button.
Card {
    property var components: ["WinStreakHeader"]
    width: 500; height: 200
    Column {
        anchors { left: parent.left; right: prize.left; top: parent.top; margins: Theme.spacing }
        spacing: Theme.spacingSmall
        Text {
            objectName: "_titleText"
            width: parent.width
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        }
        Text {
            objectName: "_descriptionText"
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            maximumLineCount: 4
            elide: Text.ElideRight
            color: Theme.textOnDarkDim
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
    Rectangle {
        id: prize
        objectName: "_productView"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.spacing }
        width: 140; height: 140
        radius: Theme.radiusMedium
        color: Theme.surfaceRaised
        Text {
            objectName: "_productIcon"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
            font.pixelSize: 64
        }
        Text {
            objectName: "_productCount"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
        Rectangle {
            objectName: "_infoButton"
            property var components: ["Button"]
            anchors { right: parent.right; top: parent.top; margins: -10 }
            width: 40; height: 40; radius: 20
            color: Theme.accent
            Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            Item { objectName: "_targetRectHint"; anchors.fill: parent }
        }
    }
    Rectangle {
        objectName: "_popupWithText"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 320; height: 96
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 14 }
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
