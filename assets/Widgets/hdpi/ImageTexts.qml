import QtQuick
import "../../Common"

// A captioned picture, a name cut to its length, a content picture with a count and a gift with
// its amount and text.
Card {
    width: 500; height: 250
    Row {
        x: 20; y: 20; spacing: 14
        Rectangle {
            objectName: "_imageWithText"
            property var components: ["ImageWithText"]
            width: 140; height: 140; radius: Theme.radiusMedium; color: Theme.surfaceRaised
            VImage { objectName: "_image"; property var components: ["Image"]; emoji: "🏆"
                     width: 64; height: 64; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } }
            Text { objectName: "_text"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
        Rectangle {
            objectName: "_remoteImageWithCount"
            property var components: ["RemoteImageWithCount"]
            width: 140; height: 140; radius: Theme.radiusMedium; color: Theme.surfaceRaised
            Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]
                    width: 80; height: 80; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                    fillMode: Image.PreserveAspectFit }
            Text { objectName: "_countText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
        Rectangle {
            objectName: "_giftWithText"
            property var components: ["GiftWithText"]
            width: 160; height: 140; radius: Theme.radiusMedium; color: Theme.panel
            Item {
                objectName: "_imageWithCount"
                property var components: ["RemoteImageWithCount"]
                width: parent.width; height: 100
                Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]
                        width: 64; height: 64; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                        fillMode: Image.PreserveAspectFit }
                Text { objectName: "_countText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                       color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
            Text { objectName: "_text"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                   color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
        }
    }
    Rectangle {
        x: 20; y: 176; width: 460; height: 54; radius: 27; color: "#33000000"
        Text { x: 18; anchors.verticalCenter: parent.verticalCenter; text: "👤"; font.pixelSize: 24 }
        Text {
            objectName: "_croppedText"
            property var components: ["CroppedText"]
            x: 56; anchors.verticalCenter: parent.verticalCenter
            color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
        }
    }
}
