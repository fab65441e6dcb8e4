import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Lists"
import "../../Widgets/hdpi/Vip"

// The super-VIP promotion: the daily coins and the league's reward, the benefits band, the packs
// the store sells with their buy buttons and the store's rules. One design a content key.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipPromoDialogView"]
    panelWidth: 560
    panelHeight: 820
    Component.onCompleted: panel.z = 1

    // On the light top of the gradient: backed like the help button beside it.
    CloseButton { objectName: "_closeButton"; z: 2; anchors { right: parent.right; top: parent.top; margins: 14 }
                  glyphColor: "white"; backColor: "#33000000" }
    Rectangle {
        objectName: "_helpButton"
        property var components: ["Button"]
        z: 2
        anchors { left: parent.left; top: parent.top; margins: 14 }
        width: 44; height: 44; radius: 22
        color: "#33000000"
        signal clicked()
        Text { anchors.centerIn: parent; text: "?"; color: "white"; font { family: Theme.fontFamily; pixelSize: 24; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component PromoDesign: Item {
        id: design
        property var components: ["VipPromoDialogContent"]
        property string heading: "Super VIP"
        width: parent ? parent.width : 560; height: parent ? parent.height : 820
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 200; radius: Theme.radiusLarge
            gradient: Gradient {
                GradientStop { position: 0; color: "#5a3b12" }
                GradientStop { position: 1; color: Theme.panel }
            }
        }
        Text { x: 0; y: 20; width: design.width; horizontalAlignment: Text.AlignHCenter; text: "👑"; font.pixelSize: 64 }
        VText {
            x: 30; y: 102; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            text: design.heading
            color: "white"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 }
            spacing: 8
            Text { text: "🪙"; font.pixelSize: 22; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "_dailyRewardAmount"
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                color: Theme.gold
                font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true }
            }
            VText { text: "every day"; color: "white"; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: Theme.fontSmall }
            Rectangle {
                objectName: "_hintButton"
                property var components: ["Button"]
                anchors.verticalCenter: parent.verticalCenter
                width: 28; height: 28; radius: 14
                color: Theme.accent
                signal clicked()
                Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: 16; bold: true } }
                MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
            }
        }
        Card {
            objectName: "_loopBenefitsPanel"
            property var components: ["LoopBenefitsPanel"]
            x: 20; y: 204; width: design.width - 40; height: 150
            color: Theme.surfaceDim
            Column {
                anchors { fill: parent; margins: 12 }
                spacing: 10
                // Two bands inside the panel, clear of the league's line under it.
                BenefitBand { objectName: "_topOsa"; width: parent.width; height: 58 }
                BenefitBand { objectName: "_bottomOsa"; width: parent.width; height: 58 }
            }
        }
        VText {
            objectName: "_leagueMaxRewardText"
            x: 30; y: 364; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { pixelSize: Theme.fontSmall }
        }
        Item {
            objectName: "_vorlPointsAdvantageView"
            x: 30; y: 396; width: design.width - 60; height: 26
            VText { anchors.centerIn: parent; text: "✨ More VIP points for every gift"; color: Theme.accent; font { pixelSize: Theme.fontSmall; bold: true } }
        }
        Item { objectName: "_todPointsAdvantageView"; visible: false; width: 1; height: 1 }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 432 }
            spacing: 14
            VipPackTile { objectName: "_pack1" }
            VipPackTile { objectName: "_pack2" }
            VipPackTile { objectName: "_pack3" }
        }
        VText {
            objectName: "_trialTextInfo"
            visible: false
            x: 30; y: 672; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            text: "Try the subscription for free first"
            color: Theme.positiveDark
            font { pixelSize: Theme.fontSmall; bold: true }
        }
        VText {
            objectName: "_platformText"
            x: 30; y: 700; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap; maximumLineCount: 3; elide: Text.ElideRight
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
        }
        Rectangle {
            objectName: "_hint"
            property var components: ["OpacityGroup", "PopupWithText"]
            visible: false
            width: 300; height: 100
            radius: Theme.radiusMedium
            color: Theme.panel
            SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
            Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
            Text {
                objectName: "_description"
                anchors { fill: parent; margins: 14 }
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textOnLight
                font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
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

    property Component _content_superVip: Component { PromoDesign {} }
    property Component _content_vipSubscription: Component { PromoDesign { heading: "VIP subscription" } }
}
