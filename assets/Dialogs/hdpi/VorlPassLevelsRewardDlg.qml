import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// A locked reward of the season pass: its prizes, one page each, and the way to them (the
// premium pass while it is not bought, else packs of levels). One design a content key.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassLevelsRewardDialogView"]
    panelWidth: 540
    panelHeight: 770
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component RewardDesign: Item {
        id: design
        property var components: ["VorlPassLevelsRewardDialogContent"]
        width: parent ? parent.width : 540; height: parent ? parent.height : 740
        // One prize page: the prize's visual and its title.
        property Component _rewardViewPrefab: Component { W.VorlPassRewardPreviewView {} }
        VText {
            objectName: "_titleText"
            width: parent.width - 100
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font { pixelSize: Theme.fontTitle; bold: true }
            text: "Vorl Pass Premium"
        }
        Item {
            id: pages
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 96; leftMargin: 24; rightMargin: 24 }
            height: 228
            Flickable {
                objectName: "_rewardPager"
                property var components: ["HorizontalPager"]
                anchors.fill: parent
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                contentWidth: width
                contentHeight: height
            }
            Rectangle {
                objectName: "prevButton"
                property var components: ["Button"]
                width: 36; height: 36; radius: 18
                anchors { left: parent.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: -20 }
                color: Theme.surfaceRaised
                Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 26; bold: true } }
            }
            Rectangle {
                objectName: "nextButton"
                property var components: ["Button"]
                width: 36; height: 36; radius: 18
                anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -20 }
                color: Theme.surfaceRaised
                Text { anchors.centerIn: parent; text: "›"; color: "white"; font { family: Theme.fontFamily; pixelSize: 26; bold: true } }
            }
        }
        Item {
            objectName: "_levelPanel"
            visible: false
            anchors { left: parent.left; right: parent.right; top: pages.bottom; bottom: parent.bottom; topMargin: 16 }
            VText {
                objectName: "_levelsDescriptionText"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                color: Theme.textOnLightDim
                text: "Or get a prize right now"
            }
            Grid {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 44 }
                columns: 2
                spacing: Theme.spacing
                W.VorlPassLevelsPack { objectName: "_levelPack0"; visible: false }
                W.VorlPassLevelsPack { objectName: "_levelPack1"; visible: false }
                W.VorlPassLevelsPack { objectName: "_levelPack2"; visible: false }
                W.VorlPassLevelsPack { objectName: "_levelPack3"; visible: false }
            }
        }
        Item {
            objectName: "_premiumPanel"
            visible: false
            anchors { left: parent.left; right: parent.right; top: pages.bottom; bottom: parent.bottom; topMargin: 16 }
            Rectangle {
                id: season
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; topMargin: 0 }
                height: 130
                radius: Theme.radiusLarge
                gradient: Gradient {
                    GradientStop { position: 0; color: "#7b3fe4" }
                    GradientStop { position: 1; color: "#c04fd8" }
                }
                VText { anchors.centerIn: parent; text: "Premium prizes on every level"; color: "white"; font { pixelSize: 24; bold: true } }
                Image {
                    objectName: "_seasonImage"
                    property var components: ["RawPicture", "RemoteRawImage"]
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectCrop
                }
            }
            Rectangle {
                objectName: "_saleSticker"
                visible: false
                width: 84; height: 34; radius: 17
                color: Theme.accent
                anchors { left: season.left; top: season.top; margins: 10 }
                VText { anchors.centerIn: parent; text: "SALE"; color: "white"; font { pixelSize: 14; bold: true } }
            }
            Column {
                anchors { horizontalCenter: parent.horizontalCenter; top: season.bottom; topMargin: 16 }
                spacing: Theme.spacing
                W.VorlPassPack { objectName: "_premiumPack0"; visible: false }
                W.VorlPassPack { objectName: "_premiumPack1"; visible: false }
            }
        }
        W.VorlPassPopupInfo {
            objectName: "_popupInfo"
            visible: false
            z: 10
        }
    }

    property Component _content_default: Component { RewardDesign {} }
    property Component _content_iteration51: Component { RewardDesign {} }
}
