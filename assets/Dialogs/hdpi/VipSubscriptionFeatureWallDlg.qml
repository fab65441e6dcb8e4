import QtQuick
import "../../Common"

// A feature for VIP players only: its big icon and the line that says so, the subscription's
// other benefits, and the way to the VIP screen.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipSubscriptionFeatureWallDialogView"]
    panelWidth: 520
    panelHeight: 640

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 150; radius: Theme.radiusLarge
        gradient: Gradient {
            GradientStop { position: 0; color: "#3b2a6b" }
            GradientStop { position: 1; color: Theme.panel }
        }
    }
    CloseButton {
        objectName: "_closeButton"
        glyphColor: "white"
        anchors { right: parent.right; top: parent.top; margins: 12 }
    }
    VImage {
        objectName: "_bigIcon"
        property var components: ["Image"]
        width: 100; height: 100
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 28 }
        emoji: "👑"
    }
    VText {
        objectName: "_bigIconText"
        x: 30; y: 146; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLight
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    VText {
        x: 30; y: 256; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        text: "VIP also gives"
        color: Theme.textOnLightDim
        font { pixelSize: Theme.fontSmall; bold: true }
    }
    Flow {
        objectName: "_benefitsPlaceholder"
        x: 24; y: 284; width: root.panelWidth - 48; height: 230
        spacing: 10
        clip: true
    }
    property Component _benefitViewPrefab: Component {
        Rectangle {
            property var components: ["BenefitView"]
            width: 225; height: 52; radius: 26
            color: "#3b2a6b"
            VImage { objectName: "_image"; property var components: ["Image"]; x: 10; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter; emoji: "💎" }
            VText {
                objectName: "_description"
                anchors { left: parent.left; leftMargin: 48; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                color: "white"
                font { pixelSize: 14; bold: true }
            }
            Item {
                objectName: "_previewButton"
                property var components: ["Button"]
                signal clicked()
                anchors.fill: parent
            }
        }
    }
    PillButton {
        objectName: "_getVipButton"
        text: "Get VIP"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 320; implicitHeight: 64
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
    }
}
