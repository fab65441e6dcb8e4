import QtQuick
import "../../Common"

// The reward flights' stage: the mover and the prize animator with their piece templates and the
// pictures products fly with. The sample around them (a coin counter and a chest) shows a flight.
Item {
    id: stage
    property var components: ["FlyingItemsAnimator", "FlyingPrizesAnimator"]
    width: 540; height: 560

    Item {
        objectName: "cachedImages"
        VImage {
            objectName: "coinsPicture"
            property var components: ["Image"]
            property int productType: 1
            property string targetType: "coins"
            width: 48; height: 48
            emoji: "🪙"
        }
        VImage {
            objectName: "chancesPicture"
            property var components: ["Image"]
            property int productType: 3
            property string targetType: "chances"
            width: 48; height: 48
            emoji: "🍀"
        }
    }
    VImage {
        objectName: "_imageItemTemplate"
        property var components: ["Image", "ImageFlyingItem"]
        width: 48; height: 48
    }
    VImage {
        objectName: "_remoteImageItemTemplate"
        property var components: ["RawImage", "RemoteRawImage", "RemoteImageFlyingItem"]
        width: 48; height: 48
    }
    Item { objectName: "_productCenterPlace"; anchors.centerIn: parent; width: 96; height: 96 }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
        width: coinsPill.implicitWidth + 20; height: 58; radius: 29
        color: "#33000000"
        Row {
            id: coinsPill
            anchors.centerIn: parent
            spacing: 10
            VImage {
                objectName: "coinsTarget"
                property var components: ["Image", "FlyingItemsTarget"]
                property string itemsType: "coins"
                width: 34; height: 34
                anchors.verticalCenter: parent.verticalCenter
                emoji: "🪙"
            }
            Text {
                objectName: "coinsValue"
                anchors.verticalCenter: parent.verticalCenter
                text: "1 250"
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
    Rectangle {
        objectName: "prizeStart"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: 120; height: 120; radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Text { anchors.centerIn: parent; text: "🎁"; font.pixelSize: 64 }
    }
}
