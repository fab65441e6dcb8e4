import QtQuick
import "../../Common"

// A user task card: its medal and title, one row per step, the reward, and the take button of a
// finished task or the league buttons of the league task; a task that may be given up has a cross.
Card {
    id: card
    property var components: ["UserTaskWidget"]
    width: 500; height: 96 + steps.height + 70
    VImage {
        objectName: "_medalImage"
        property var components: ["Image"]
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        width: 56; height: 56
    }
    Text {
        objectName: "_titleText"
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 86; rightMargin: 40; topMargin: 22 }
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.textOnDark
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
    }
    Column {
        id: steps
        objectName: "_subtasksTransform"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 86; leftMargin: 28; rightMargin: 28 }
        spacing: 4
    }
    Row {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spacing }
        spacing: 8
        Image {
            objectName: "_rewardIcon"
            property var components: ["RawPicture", "RemoteRawImage"]
            width: 44; height: 44
            fillMode: Image.PreserveAspectFit
            Text { anchors.centerIn: parent; text: "🪙"; font.pixelSize: 30; z: -1 }
        }
        Text {
            objectName: "_rewardCountText"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            color: Theme.gold
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
    Item {
        objectName: "_takeRewardContainer"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        width: 130; height: 48
        PillButton {
            objectName: "_takeButton"
            anchors.fill: parent
            text: "Take"
        }
    }
    Row {
        objectName: "_leagueButtonsContainer"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        spacing: 8
        PillButton { objectName: "_leagueRulesButton"; width: 110; height: 44; baseColor: Theme.surfaceRaised; edgeColor: Theme.surfaceDim; text: "Rules" }
        PillButton { objectName: "_myLeagueButton"; width: 130; height: 44; baseColor: Theme.positive; edgeColor: Theme.positiveDark; text: "My league" }
    }
    Rectangle {
        objectName: "_skipButton"
        property var components: ["Button"]
        anchors { right: parent.right; top: parent.top; margins: 10 }
        width: 34; height: 34; radius: 17
        color: Theme.surfaceDim
        Text { anchors.centerIn: parent; text: "✕"; color: Theme.textOnDark; font { pixelSize: 16; bold: true } }
    }
}
