import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// The season pass's promo in four pages: the season, the coins to collect, the prizes, the
// premium's advantages; the last page leads to the pass screen.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassPromoMultipageDialogView"]
    panelWidth: 560
    panelHeight: 820
    Component.onCompleted: panel.z = 1

    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component PromoPicture: Rectangle {
        property alias objectNameOfPicture: picture.objectName
        radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#7b3fe4" }
            GradientStop { position: 1; color: "#c04fd8" }
        }
        clip: true
        Image {
            id: picture
            property var components: ["RawPicture", "RemoteRawImage"]
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
        }
    }

    component PromoDesign: Item {
        id: design
        property var components: ["VorlPassPromoMultipageDialogContent"]
        width: parent ? parent.width : 560; height: parent ? parent.height : 820

        CloseButton { objectName: "_closeButton"; visible: false; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
        Flickable {
            id: pager
            objectName: "_pager"
            property var components: ["HorizontalPager"]
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 60; bottom: parent.bottom; bottomMargin: 150 }
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width * 4
            contentHeight: height
            Item {
                objectName: "_pageItem1"; x: 0; width: pager.width; height: pager.height
                PromoPicture { objectNameOfPicture: "_page1Picture"; anchors { fill: parent; margins: 28; bottomMargin: 120 } }
                VText { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
                        text: "A new season of the Vorl Pass!"; font { pixelSize: Theme.fontTitle; bold: true } }
            }
            Item {
                objectName: "_pageItem2"; x: pager.width; width: pager.width; height: pager.height
                PromoPicture { objectNameOfPicture: "_page2Picture"; anchors { fill: parent; margins: 28; bottomMargin: 120 } }
                VText {
                    objectName: "_descriptionP2Text"
                    width: parent.width - 60
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                    font { pixelSize: Theme.fontTitle; bold: true }
                }
            }
            Item {
                objectName: "_pageItem3"; x: pager.width * 2; width: pager.width; height: pager.height
                PromoPicture { objectNameOfPicture: "_page3Picture"; anchors { fill: parent; margins: 28; bottomMargin: 120 } }
                VText { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
                        text: "Frames, bottles and backgrounds"; font { pixelSize: Theme.fontTitle; bold: true } }
            }
            Item {
                objectName: "_pageItem4"; x: pager.width * 3; width: pager.width; height: pager.height
                PromoPicture { id: page4; objectNameOfPicture: "_page4Picture"; anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28 }
                               height: 250 }
                PromoPicture { objectNameOfPicture: "_page4PictureMini"; width: 120; height: 120
                               anchors { right: page4.right; top: page4.top; margins: 10 } }
                VText {
                    objectName: "_descriptionP4Text"
                    width: parent.width - 60
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    anchors { horizontalCenter: parent.horizontalCenter; top: page4.bottom; topMargin: 16 }
                    text: "Premium gives more prizes on every level"
                    font { pixelSize: Theme.fontBody; bold: true }
                }
                W.VorlPassAdvantagePanelControl {
                    objectName: "_advantagePanelP4Control"
                    anchors { horizontalCenter: parent.horizontalCenter; top: page4.bottom; topMargin: 70 }
                    scale: 0.8
                    transformOrigin: Item.Top
                }
                W.VorlPassAdvantagePanel {
                    objectName: "_advantagePanelP4"
                    visible: false
                    anchors { horizontalCenter: parent.horizontalCenter; top: page4.bottom; topMargin: 16 }
                }
            }
        }
        Rectangle {
            objectName: "prevButton"
            property var components: ["Button"]
            width: 40; height: 40; radius: 20
            anchors { left: parent.left; leftMargin: 8; verticalCenter: pager.verticalCenter }
            color: Theme.surfaceRaised
            Text { anchors.centerIn: parent; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 28; bold: true } }
        }
        Rectangle {
            objectName: "nextButton"
            property var components: ["Button"]
            width: 40; height: 40; radius: 20
            anchors { right: parent.right; rightMargin: 8; verticalCenter: pager.verticalCenter }
            color: Theme.surfaceRaised
            Text { anchors.centerIn: parent; text: "›"; color: "white"; font { family: Theme.fontFamily; pixelSize: 28; bold: true } }
        }
        PillButton {
            objectName: "_getRewardButton"
            width: 320
            text: "Get prizes"
            baseColor: Theme.positive; edgeColor: Theme.positiveDark
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
        }
        W.VorlPassPopupInfo {
            objectName: "_popupInfo"
            visible: false
            z: 10
        }
    }

    property Component _content_default: Component { PromoDesign {} }
}
