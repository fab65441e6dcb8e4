import QtQuick
import "../../Common"

// A profile's photos full screen, one page per photo.
Item {
    id: root
    property var components: ["Animator", "PhotoGalleryDialogView"]
    property QtObject params: null
    anchors.fill: parent
    opacity: params && params.visible === true ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 200 } }
    // A page: the photo over its placeholder; the view loads the photo into the page's image.
    property Component _photoPrefab: Component {
        Rectangle {
            anchors.fill: parent
            color: "#1e1333"
            Text { anchors.centerIn: parent; text: "🖼️"; font.pixelSize: 96 }
            Image {
                objectName: "_photo"
                property var components: ["RawPicture"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
        }
    }
    Rectangle { anchors.fill: parent; color: "#f0140626" }
    MouseArea { anchors.fill: parent }
    Item {
        objectName: "_pager"
        anchors { fill: parent; topMargin: 90; bottomMargin: 90 }
        Item { objectName: "_content"; anchors.fill: parent }
    }
    CloseButton { objectName: "_closeButton"; glyphColor: "white"; anchors { right: parent.right; top: parent.top; margins: 20 } }
    Rectangle {
        width: 64; height: 64; radius: 32; color: "#40ffffff"
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        Text { anchors.centerIn: parent; text: "‹"; color: "white"; font.pixelSize: 44 }
        MouseArea { objectName: "_previousButton"; anchors.fill: parent }
    }
    Rectangle {
        width: 64; height: 64; radius: 32; color: "#40ffffff"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        Text { anchors.centerIn: parent; text: "›"; color: "white"; font.pixelSize: 44 }
        MouseArea { objectName: "_nextButton"; anchors.fill: parent }
    }
}
