import QtQuick
import "../../../Common"

// A page quoting a player's review.
Item {
    property var components: ["OpacityGroup", "FadingPageComponent", "ReviewPageView"]
    anchors.fill: parent
    PageBackground {}

    PageCard {
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "⭐⭐⭐⭐⭐"; font.pixelSize: 40 }
        PageTitle { objectName: "_commentText"; text: "“Met my best friend here!”"; font.italic: true }
        PageText { objectName: "_authorText"; text: "Marta, 24"; font.bold: true }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320; height: 44; radius: 22
            color: Theme.panelSoft
            Text {
                objectName: "_labelText"
                anchors.centerIn: parent
                text: "4.8 ★ in the store"
                color: Theme.accent
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true }
            }
        }
        DatingAppButton { objectName: "_button"; text: "Continue" }
    }
}
