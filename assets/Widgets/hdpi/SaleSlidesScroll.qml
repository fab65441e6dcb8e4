import QtQuick
import "../../Common"

// The sale strip under the lobby's header: one slide a page, each a picture with its title and
// countdown. The slides are made from the item template at run time.
Flickable {
    id: strip
    property var components: ["HorizontalPager", "SaleSlidesScroll"]
    width: 500; height: 170
    clip: true
    flickableDirection: Flickable.HorizontalFlick
    contentWidth: width * 3
    contentHeight: height
    Row { objectName: "_saleContainer"; spacing: 0 }
    property Component _itemTemplate: Component {
        Rectangle {
            id: slide
            property var components: ["Button", "SaleSlidesItem"]
            signal clicked()
            width: strip.width; height: strip.height; radius: Theme.radiusLarge
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#7b3fe4" }
                GradientStop { position: 1; color: "#ff3d77" }
            }
            MouseArea { anchors.fill: parent; onClicked: slide.clicked() }
            Text {
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                text: "🎁"
                font.pixelSize: 72
            }
            Image {
                objectName: "_remoteRawImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectCrop
            }
            Text {
                objectName: "_titleWithImage"
                x: 24; y: 18; width: parent.width - 150
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: ""
                color: "white"
                font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true }
            }
            Rectangle {
                objectName: "_timer"
                property var components: ["Timer"]
                x: 24; anchors { bottom: parent.bottom; bottomMargin: 14 }
                width: timerText.implicitWidth + 24; height: 30; radius: 15
                color: "#40000000"
                Text {
                    id: timerText
                    objectName: "_text"
                    anchors.centerIn: parent
                    text: ""
                    color: Theme.gold
                    font { family: Theme.fontFamily; pixelSize: 15; bold: true }
                }
            }
            Rectangle {
                objectName: "_saleSticker"
                visible: false
                anchors { right: parent.right; top: parent.top; margins: 10 }
                width: 64; height: 28; radius: 14
                color: Theme.gold
                Text { anchors.centerIn: parent; text: "SALE"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: 14; bold: true } }
            }
            Rectangle {
                objectName: "_saleAdsX2"
                visible: false
                anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                width: 44; height: 28; radius: 14
                color: Theme.accent
                Text { anchors.centerIn: parent; text: "x2"; color: "white"; font { family: Theme.fontFamily; pixelSize: 15; bold: true } }
            }
        }
    }
}
