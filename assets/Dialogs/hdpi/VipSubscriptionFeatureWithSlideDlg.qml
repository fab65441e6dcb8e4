import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Lists"

// A feature for VIP players only, in the redesigned subscription: the feature's own slide, the
// subscription's benefits, the free trial sold on the spot and its renewal rules. No cross: only
// the refusal closes it.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipSubscriptionFeatureWithSlideDialogView"]
    panelWidth: 540
    panelHeight: 780

    component Slide: Item {
        property string glyph: "💎"
        property string caption: ""
        width: root.panelWidth; height: 220
        visible: false
        Rectangle {
            anchors.fill: parent; radius: Theme.radiusLarge
            gradient: Gradient {
                GradientStop { position: 0; color: "#3b2a6b" }
                GradientStop { position: 1; color: Theme.panel }
            }
        }
        Text { x: 0; y: 26; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: parent.glyph; font.pixelSize: 72 }
        VText {
            x: 30; y: 130; width: parent.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: parent.caption
            color: "white"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
    }

    Item {
        objectName: "_slides"
        width: root.panelWidth; height: 220
        Slide { objectName: "_slide_27"; glyph: "👀"; caption: "See who visited your profile" }
        Slide { objectName: "_slide_26"; glyph: "🎁"; caption: "Send the shop's VIP gifts" }
        Slide { objectName: "_slide_34"; glyph: "🖼"; caption: "Look through the players' photo galleries" }
        Slide { objectName: "_slide_29"; glyph: "📷"; caption: "Send pictures in messages" }
    }
    Card {
        objectName: "_loopBenefitsPanel"
        property var components: ["LoopBenefitsPanel"]
        x: 20; y: 236; width: root.panelWidth - 40; height: 170
        color: Theme.surfaceDim
        Column {
            anchors { fill: parent; margins: 12 }
            spacing: 10
            BenefitBand { objectName: "_topOsa"; width: parent.width }
            BenefitBand { objectName: "_bottomOsa"; width: parent.width }
        }
    }
    PillButton {
        objectName: "_buyButton"
        text: "Try for free"
        baseColor: Theme.positive
        edgeColor: Theme.positiveDark
        implicitWidth: 340; implicitHeight: 64
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 430 }
    }
    VText {
        objectName: "_buttonDescription"
        x: 30; y: 504; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.textOnLight
        font { pixelSize: Theme.fontSmall; bold: true }
    }
    VText {
        objectName: "_platformText"
        x: 30; y: 540; width: root.panelWidth - 60
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap; maximumLineCount: 4; elide: Text.ElideRight
        color: Theme.textOnLightDim
        font { pixelSize: 12 }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        spacing: 24
        VText {
            objectName: "_termsButton"
            property var components: ["Button"]
            text: "Terms of use"
            color: Theme.accent
            font { pixelSize: 13; underline: true }
            signal clicked()
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VText {
            objectName: "_policyButton"
            property var components: ["Button"]
            text: "Privacy policy"
            color: Theme.accent
            font { pixelSize: 13; underline: true }
            signal clicked()
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        VText {
            objectName: "_refuseButton"
            property var components: ["Button"]
            text: "No, thanks"
            color: Theme.textOnLightDim
            font { pixelSize: 13; underline: true }
            signal clicked()
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    Item {
        objectName: "_spinner"
        property var components: ["OpacityGroup", "LoadingSpinner"]
        anchors.fill: parent
        visible: false
        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; color: "#99ffffff" }
        MouseArea { anchors.fill: parent }
        Text { anchors.centerIn: parent; text: "⏳"; font.pixelSize: 48 }
    }
}
