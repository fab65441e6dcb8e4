import QtQuick
import "../../Common"

// The event's single offer: its title, the countdown to the event's end and its packs, each with
// its products, the old price and the store's price on its buy button.
AnimatedDialog {
    property var components: ["Animator", "EventContestSingleOfferDialogView"]
    panelWidth: 520
    panelHeight: 470
    Component.onCompleted: panel.z = 1
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#efe6ff"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "💎"; font.pixelSize: 60 }
    }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 14 } }
    VText {
        objectName: "_title"
        width: parent.width - 100
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    WidgetTimer { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 122 } }
    Row {
        objectName: "_offerItems"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        spacing: 20
        EventOfferPack { objectName: "_offer1"; components: ["EventContestSingleOfferPackView"] }
        EventOfferPack { objectName: "_offer2"; components: ["EventContestSingleOfferPackView"] }
    }
}
