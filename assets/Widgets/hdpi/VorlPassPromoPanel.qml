import QtQuick
import "../../Common"

// The season pass's small promo banner, loaded from the season's pictures.
Card {
    property var components: ["Button", "VorlPassPromoPanel"]
    width: 500; height: 140
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: "#8e5bd6" }
        GradientStop { position: 1; color: "#ff3d77" }
    }
    Row {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: 20 }
        spacing: 12
        Text { text: "🎟️"; font.pixelSize: 54 }
        Text { anchors.verticalCenter: parent.verticalCenter; text: "Vorl Pass"; color: "white"
               font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
    }
    Image {
        objectName: "_banner"
        property var components: ["RawPicture", "RemoteRawImage"]
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }
}
