import QtQuick
import "../../Common"

// The league tour's pass points: the points so far and the conditions for more, or how to enter
// the competition; a hint explains the rules.
Card {
    property var components: ["VorlPassPointsRewardLeaguePanel"]
    width: 500; height: 250
    Row {
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        spacing: 10
        Text { text: "🎟️"; font.pixelSize: 34 }
        Text {
            objectName: "_currentPointsText"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.textOnDark
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    Rectangle {
        objectName: "_hintButton"
        property var components: ["Button"]
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        width: 34; height: 34; radius: 17
        color: Theme.surfaceRaised
        Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 18; bold: true } }
        Item { objectName: "_hintTarget"; anchors.fill: parent }
    }
    Text {
        objectName: "_descriptionText"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 70; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        wrapMode: Text.WordWrap
        color: Theme.textOnDarkDim
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
    }
    Column {
        id: conditions
        objectName: "_conditionComponentContainer"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 70; leftMargin: Theme.spacing; rightMargin: Theme.spacing }
        spacing: 10
        Repeater {
            model: ["_firstPlaceComponent", "_maxPointsComponent"]
            Item {
                objectName: modelData
                property var components: ["ConditionCheckComponent"]
                property string successIcon: "emoji:✅"
                property string successColor: Theme.surfaceDim
                property string successTextColor: Theme.textOnDark
                property string successIconColor: "#ffffff"
                property string unSuccessIcon: ""
                property string unSuccessColor: Theme.surfaceDim
                property string unSuccessTextColor: Theme.textOnDark
                property string unSuccessIconColor: "#ffffff"
                width: conditions.width; height: 60
                Rectangle { objectName: "_background"; property var components: ["Image"]
                            anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.surfaceDim }
                Rectangle { x: 12; width: 38; height: 38; radius: 19; anchors.verticalCenter: parent.verticalCenter
                            color: "#33ffffff"
                            VImage { objectName: "_icon"; property var components: ["Image"]; anchors.centerIn: parent
                                     width: 24; height: 24 } }
                Text { objectName: "_text"; x: 64; width: parent.width - 76; anchors.verticalCenter: parent.verticalCenter
                       elide: Text.ElideRight; color: Theme.textOnDark
                       font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
        }
    }
    Rectangle {
        objectName: "_hintWithText"
        property var components: ["OpacityGroup", "PopupWithText"]
        visible: false
        width: 320; height: 110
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
