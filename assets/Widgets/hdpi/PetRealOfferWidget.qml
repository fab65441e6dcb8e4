import QtQuick
import "../../Common"

// The timed pets offer's widget: its title, the countdown, the content with its purchase and the
// button that leads to the offer's dialog where the widget does not sell.
Rectangle {
    id: widget
    property var components: ["PetRealOfferWidgetView"]
    width: 460; height: 236
    color: Theme.panel; radius: Theme.radiusMedium
    VText { objectName: "_titleText"; x: 16; y: 12; width: parent.width - 140; elide: Text.ElideRight
            font { pixelSize: Theme.fontBody; bold: true } }
    WidgetTimer { anchors { right: parent.right; top: parent.top; margins: 10 } }
    PetRealOfferWidgetContentItem {
        objectName: "_contentItem"
        width: parent.width - 32
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
    }
    Rectangle {
        objectName: "_goToPopupButton"
        property var components: ["Button"]
        visible: false
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        width: 150; height: 42; radius: 21
        color: Theme.accent
        Text { anchors.centerIn: parent; text: "Look"; textFormat: Text.PlainText; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
    }
}
