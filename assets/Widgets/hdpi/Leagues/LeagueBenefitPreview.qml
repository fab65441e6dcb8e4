import QtQuick
import "../../../Common"
import ".."

// The preview of a league benefit on the player's own avatar and name, with the league it comes
// from, in a bubble beside the pressed benefit.
Rectangle {
    property var components: ["OpacityGroup", "PopupWithArrow", "LeagueBenefitPreviewProvider"]
    width: 340; height: 300
    radius: Theme.radiusMedium
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Rectangle {
        objectName: "_arrow"
        width: 22; height: 22; rotation: 45
        color: Theme.panel
        x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5
    }
    Column {
        anchors { fill: parent; margins: 14 }
        spacing: 8
        Text { objectName: "_title"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
               textFormat: Text.PlainText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        Item {
            objectName: "_preview"
            property var components: ["BenefitPreview"]
            width: parent.width; height: 170
            Item {
                objectName: "_avatarWithBadge"
                property var components: ["PlayerAvatarWithBadge"]
                anchors.centerIn: parent
                width: 120; height: 120
                visible: false
                Rectangle { anchors.fill: parent; radius: 60; color: "#ffd6e4" }
                Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop }
                Image { objectName: "_badge"; property var components: ["Image"]; width: 48; height: 48
                        anchors { right: parent.right; bottom: parent.bottom } }
            }
            Image { objectName: "_goodsImage"; property var components: ["Image"]; anchors.centerIn: parent; width: 120; height: 120; visible: false }
            Item {
                objectName: "_coloredPreviewBlock"
                property var components: ["ColoredBenefitPreviewBlock"]
                anchors.fill: parent
                visible: false
                Rectangle { x: 10; y: 20; width: 64; height: 64; radius: 32; color: "#ffd6e4" }
                Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; x: 10; y: 20; width: 64; height: 64
                        fillMode: Image.PreserveAspectCrop }
                Item {
                    objectName: "_name"
                    property var components: ["NameWithColor"]
                    x: 84; y: 22; width: 200; height: 30
                    Text { objectName: "_nameText"; textFormat: Text.PlainText; color: Theme.textOnLight
                           font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                }
                Rectangle {
                    objectName: "_messageFrame"
                    x: 80; y: 56; width: 210; height: 52; radius: 18
                    color: "transparent"; border { color: Theme.gold; width: 3 }
                    visible: false
                }
                Item {
                    objectName: "_messageGradient"
                    property var components: ["NameWithColor"]
                    x: 96; y: 68; width: 180; height: 30
                    visible: false
                    Text { objectName: "_nameText"; text: "Hi! 👋"; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
                }
            }
            Text { objectName: "_previewText"; anchors.fill: parent; wrapMode: Text.WordWrap; visible: false
                   horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; textFormat: Text.PlainText
                   color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
            Image { objectName: "_imagePreview"; property var components: ["Image"]; anchors.centerIn: parent; width: 120; height: 120; visible: false }
            Row {
                objectName: "_goodsBlock"
                property var components: ["BenefitsPreviewGoodsBlock"]
                anchors.centerIn: parent
                spacing: 10
                visible: false
                Repeater {
                    model: 3
                    Image { objectName: "_goods" + index; property var components: ["RawPicture", "RemoteRawImage"]; width: 96; height: 96
                            fillMode: Image.PreserveAspectFit }
                }
            }
        }
        Text { objectName: "_leagueAvailableText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
               color: Theme.accent; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
    }
}
