import QtQuick
import "../../Common"

// The reward flights' stage: the mover and the prize animator with their piece templates and the
// pictures products fly with. Its catch-all target at the top middle takes a flight whose own
// counter is not on screen; the pieces fade out there. A screen lays the stage over its content.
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
        VImage {
            objectName: "wheelSpinsPicture"
            property var components: ["Image"]
            property int productType: 14
            property string targetType: "wheelSpins"
            width: 48; height: 48
            emoji: "🎡"
        }
        VImage {
            objectName: "leaguePointsPicture"
            property var components: ["Image"]
            property int productType: 16
            property string targetType: "leaguePoints"
            width: 48; height: 48
            emoji: "🏆"
        }
    }
    VImage {
        objectName: "_imageItemTemplate"
        property var components: ["Image", "ImageFlyingItem"]
        width: 48; height: 48
    }
    VImage {
        objectName: "_remoteImageItemTemplate"
        property var components: ["RawPicture", "RemoteRawImage", "RemoteImageFlyingItem"]
        width: 48; height: 48
    }
    Item { objectName: "_productCenterPlace"; anchors.centerIn: parent; width: 96; height: 96 }
    Item {
        objectName: "_catchAllTarget"
        property var components: ["FlyingItemsTarget"]
        property string itemsType: "all"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        width: 48; height: 48
    }
}
