import QtQuick
import "../../Common"

// Today's top winners of the roulette, opened from its panel.
AnimatedDialog {
    property var components: ["Animator", "FruitRouletteDailyWinnersTopDialogView"]
    panelWidth: 520
    panelHeight: 680
    Component.onCompleted: panel.z = 1
    Text {
        objectName: "_title"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 }
        width: 400; horizontalAlignment: Text.AlignHCenter
        color: Theme.textOnLight; textFormat: Text.StyledText
        font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
        text: "Top 10 winners of today"
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 80; bottomMargin: 24 }
        clip: true
        contentHeight: rows.height
        Column {
            id: rows
            objectName: "_contentPlaceholder"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
        }
    }
    VText {
        objectName: "_emptyStub"
        visible: false
        anchors.centerIn: parent
        color: Theme.textOnLightDim
        text: "Nobody has won yet today."
    }
    Text {
        objectName: "_spinner"
        visible: false
        anchors.centerIn: parent
        text: "⏳"; font.pixelSize: 48
    }
    // A list that did not come: it says so, and the button asks again.
    Column {
        objectName: "_failedStub"
        visible: false
        anchors.centerIn: parent
        spacing: 18
        VText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            color: Theme.textOnLightDim
            text: "Today's top could not be loaded."
        }
        PillButton {
            objectName: "_retryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240; height: 58
            text: "Try again"
        }
    }
}
