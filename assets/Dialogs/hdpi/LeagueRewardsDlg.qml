import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Leagues"

// A finished league tour: the league's cup with the player's place, what the place says, the
// prizes and the button that takes them (or closes when there is none). The season pass panel
// takes the button's place when the pass has a reward waiting.
AnimatedDialog {
    id: root
    property var components: ["Animator", "LeagueRewardDialogView"]
    panelWidth: 520
    panelHeight: 700
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component ProductSlot: Item {
        property var components: ["ProductRewardSlot"]
        width: 120; height: 48
        Rectangle { anchors.fill: parent; radius: 24; color: Theme.accent }
        Row {
            anchors.centerIn: parent
            spacing: 6
            Item {
                width: 34; height: 34
                Text { objectName: "_glyph"; anchors.centerIn: parent; text: "🪙"; font.pixelSize: 26 }
                Image { objectName: "_image"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
            }
            Text { objectName: "_textCountComponent"; anchors.verticalCenter: parent.verticalCenter
                   color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
        }
    }

    component RewardDesign: Item {
        property var components: ["LeagueRewardDialogContent"]
        // Only the league benefits' design shows the tour's benefit.
        property bool withBenefit: false
        width: parent ? parent.width : 520; height: parent ? parent.height : 700
        property Component _productSlotPrefab: Component { ProductSlot {} }
        property Component _goodsPrefab: Component { PrizeIcon {} }
        property Component _newGiftsPrefab: Component { PrizeIcon {} }
        property Component _effectPrefab: Component { LeagueRewardEffect {} }

        VText {
            objectName: "_captionText"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 }
            font { pixelSize: Theme.fontTitle; bold: true }
            wrapMode: Text.NoWrap
            text: "Your reward"
        }
        Rectangle {
            width: 140; height: 140; radius: 70
            color: "#efe6ff"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }
            Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 72 }
            Image {
                objectName: "_cupImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
            }
            Rectangle {
                width: 54; height: 54; radius: 27
                color: Theme.accent
                border { color: "white"; width: 3 }
                anchors { right: parent.right; bottom: parent.bottom }
                VText {
                    objectName: "_cupsCountText"
                    anchors.centerIn: parent
                    color: "white"; wrapMode: Text.NoWrap
                    font { pixelSize: Theme.fontTitle; bold: true }
                    text: "1"
                }
            }
        }
        VText {
            objectName: "_placeRewardText"
            width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 228 }
            font.pixelSize: Theme.fontBody
            text: ""
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 330 }
            spacing: Theme.spacingSmall
            Item {
                objectName: "_productsPanel"
                width: 460; height: 56
                Row { objectName: "_productsContainer"; anchors.centerIn: parent; spacing: Theme.spacingSmall }
            }
            Rectangle {
                objectName: "_specialRewardsPanel"
                width: 460; height: specialRow.height + 16
                radius: Theme.radiusMedium
                color: "#3a2a5c"
                visible: false
                Row {
                    id: specialRow
                    anchors.centerIn: parent
                    spacing: Theme.spacingSmall
                    Row { objectName: "_goodsPanel"; Row { objectName: "_goodsContainer"; spacing: Theme.spacingSmall } }
                    Row { objectName: "_newGiftsPanel"; Row { objectName: "_newGiftsContainer"; spacing: Theme.spacingSmall } }
                    Item {
                        objectName: "_petBoxPanel"
                        width: 96; height: 96; visible: false
                        Text { anchors.centerIn: parent; text: "📦"; font.pixelSize: 48 }
                        Image { objectName: "_petBoxImg"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.fill: parent; fillMode: Image.PreserveAspectFit }
                    }
                }
            }
            Item {
                objectName: "_effectsBlock"
                width: 460; height: 100; visible: false
                Row { objectName: "_effectContainer"; anchors.centerIn: parent; spacing: Theme.spacingSmall }
                Rectangle {
                    objectName: "_effectsInfoButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors { right: parent.right; top: parent.top }
                    width: 30; height: 30; radius: 15; color: "#33000000"
                    Text { anchors.centerIn: parent; text: "?"; color: "white"; font.bold: true }
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                    Item { objectName: "_effectsHelpTarget"; anchors.fill: parent }
                }
                Rectangle {
                    objectName: "_effectsHelpPopup"
                    property var components: ["OpacityGroup", "PopupWithArrow"]
                    visible: false
                    z: 10
                    width: 300; height: 60; radius: Theme.radiusSmall; color: "#e0000000"
                    Rectangle { objectName: "_arrow"; width: 16; height: 16; rotation: 45; color: "#e0000000"; z: -0.5
                                x: parent.width / 2 - 8; y: parent.height / 2 - 8 }
                    VText { anchors.centerIn: parent; width: parent.width - 20; color: "white"; font.pixelSize: Theme.fontSmall
                            text: "Effects are shown to the whole room when you enter, leave or are chosen" }
                }
            }
            AdditionalPrizePanel { objectName: "_additionalPrizePanel"; visible: false; anchors.horizontalCenter: parent.horizontalCenter }
            // The benefit the tour brings, on the player's own avatar.
            // The preview's bubble is drawn smaller here, so that it stays clear of the button.
            Item {
                width: benefitPreview.width * benefitPreview.scale; height: benefitPreview.height * benefitPreview.scale
                anchors.horizontalCenter: parent.horizontalCenter
                LeagueBenefitPreview { id: benefitPreview; objectName: withBenefit ? "_benefitPreviewProvider" : ""; visible: false
                                       scale: 0.64; transformOrigin: Item.TopLeft }
            }
        }
        Column {
            objectName: "_bottomPanel"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
            spacing: Theme.spacingSmall
            Rectangle {
                objectName: "_successPanel"
                property var components: ["Button"]
                signal clicked()
                visible: false
                width: 440; height: 44; radius: 22; color: "#fff4d6"
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                VText { objectName: "_successText"; anchors.centerIn: parent; width: parent.width - 20
                        horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.fontSmall; text: "" }
            }
            PillButton {
                objectName: "_okButton"
                width: 300
                anchors.horizontalCenter: parent.horizontalCenter
                VText {
                    objectName: "_buttonText"
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -2
                    color: "white"; font.bold: true; wrapMode: Text.NoWrap
                    text: "Get reward"
                }
            }
        }
        Rectangle {
            objectName: "_vorlPassPanel"
            visible: false
            width: 440; height: 110; radius: Theme.radiusMedium; color: "#2e1f4d"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
            VText { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
                    color: "white"; font.bold: true; text: "Vorl Pass" }
            PillButton {
                objectName: "_vorlPassButton"
                width: 260
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
                VText { anchors.centerIn: parent; color: "white"; font.bold: true; text: "To the pass" }
            }
        }
    }

    property Component _content_default: Component { RewardDesign {} }
    property Component _content_leagueBenefit: Component { RewardDesign { withBenefit: true } }
}
