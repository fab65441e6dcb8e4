import QtQuick
import "../../Common"
import "../../Widgets/hdpi" as W

// The season's four best prizes on three pages (a bottle and two frames, the season's picture, a
// further cosmetic), and the way to the pass screen.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VorlPassFullScreenPromoDialogView"]
    panelWidth: 560
    panelHeight: 900
    Component.onCompleted: panel.z = 1

    CloseButton { objectName: "_closeCrossBtn"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 } }
    Flickable {
        id: pager
        objectName: "_pager"
        property var components: ["HorizontalPager"]
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; bottomMargin: 110 }
        contentWidth: width * 3
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Item {
            objectName: "_pageItem1"; x: 0; width: pager.width; height: pager.height
            VText { objectName: "_p1Title"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                    horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.fontTitle; bold: true } }
            W.VorlPassFullscreenRewardView { objectName: "_p1bottle"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 } }
            Row {
                spacing: 16
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 450 }
                W.VorlPassFullscreenRewardView { objectName: "_p1frame1"; scale: 0.8 }
                W.VorlPassFullscreenRewardView { objectName: "_p1frame2"; scale: 0.8 }
            }
        }
        Item {
            objectName: "_pageItem2"; x: pager.width; width: pager.width; height: pager.height
            VText { objectName: "_p2Title"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                    horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.fontTitle; bold: true } }
            Image {
                objectName: "_p2PromoImage"
                property var components: ["RawPicture", "RemoteRawImage"]
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24; topMargin: 130 }
                height: 500
                fillMode: Image.PreserveAspectFit
            }
        }
        Item {
            objectName: "_pageItem3"; x: pager.width * 2; width: pager.width; height: pager.height
            VText { objectName: "_p3Title"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                    horizontalAlignment: Text.AlignHCenter; font { pixelSize: Theme.fontTitle; bold: true } }
            W.VorlPassFullscreenRewardView { objectName: "_p3frame"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 130 } }
        }
    }
    PillButton {
        objectName: "_goToVpButton"
        width: 320
        text: "To the Vorl Pass"
        baseColor: Theme.positive; edgeColor: Theme.positiveDark
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
    }
}
