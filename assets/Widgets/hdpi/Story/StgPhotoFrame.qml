import QtQuick
import Qt5Compat.GraphicalEffects
import "../../../Common"

// A story photo: the picture (veiled while locked or for sale) and its price.
Item {
    property var components: ["StgPhotoView"]
    width: 150; height: 200
    Rectangle {
        objectName: "_photoButton"
        property var components: ["Button"]
        signal clicked()
        anchors.fill: parent
        radius: Theme.radiusMedium
        opacity: enabled ? 1 : 0.6
        gradient: Gradient {
            GradientStop { position: 0; color: "#f7a8c8" }
            GradientStop { position: 1; color: "#7a3d8f" }
        }
        Text { anchors.centerIn: parent; text: "📷"; font.pixelSize: 60 }
        // The photo from the content host, over the placeholder.
        Image {
            id: picture
            objectName: "_photo"
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors { fill: parent; margins: 3 }
            fillMode: Image.PreserveAspectCrop
        }
        MouseArea { anchors.fill: parent; enabled: parent.enabled; onClicked: parent.clicked() }
    }
    // The veil of a photo not yet the player's: the picture blurred in place of the clear one
    // (which it hides), under a tint that stays where the renderer has no shaders.
    Item {
        objectName: "_photoEffect"
        anchors.fill: parent
        FastBlur {
            x: picture.x; y: picture.y; width: picture.width; height: picture.height
            source: picture
            radius: 64
            visible: parent.visible
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusMedium
            color: GraphicsInfo.api === GraphicsInfo.Software ? "#ff3a1d5c" : "#b03a1d5c"
        }
    }
    Rectangle {
        objectName: "_costContainer"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: 110; height: 36; radius: 18
        color: "#ffc83d"
        Row {
            anchors.centerIn: parent
            spacing: 4
            Text { text: "🪙"; font.pixelSize: 20 }
            Text {
                objectName: "_costText"
                color: "#3a1d5c"
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
        }
    }
}
