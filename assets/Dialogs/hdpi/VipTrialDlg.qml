import QtQuick
import "../../Common"
import "../../Widgets/hdpi/Lists"

// The super-VIP trial: the free days and the price after them on the button, the store's renewal
// rules, the subscription's benefits and the refusal. One design a content key; the two designs
// that ask for an answer have no close cross, only the refusal.
AnimatedDialog {
    id: root
    property var components: ["Animator", "VipTrialDialogView"]
    panelWidth: 540
    panelHeight: 760
    Component.onCompleted: panel.z = 1

    Item {
        objectName: "_contentContainer"
        anchors.fill: parent
    }

    component TrialDesign: Item {
        id: design
        property var components: ["VipTrialDialogContent", "VipTrialDialogStatSender"]
        // The cross closes the designs that may be closed; the others refuse with a text button.
        property bool closable: true
        property bool redesign: false
        property string heading: "Super VIP for free"
        width: parent ? parent.width : 540; height: parent ? parent.height : 760
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 230; radius: Theme.radiusLarge
            gradient: Gradient {
                GradientStop { position: 0; color: design.redesign ? "#3b2a6b" : "#5a3b12" }
                GradientStop { position: 1; color: Theme.panel }
            }
        }
        Rectangle {
            objectName: "_refuseButton"
            property var components: ["Button"]
            visible: design.closable
            anchors { right: parent.right; top: parent.top; margins: 14 }
            width: 44; height: 44; radius: 22
            color: "#33000000"
            signal clicked()
            Text { anchors.centerIn: parent; text: "✕"; color: "white"; font.pixelSize: 22 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        // The design's slides, turning by themselves until the player swipes them.
        Flickable {
            id: slides
            objectName: "_pager"
            property var components: ["HorizontalPager", "PagerAutoScroller"]
            x: 0; y: 14; width: design.width; height: 100
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width * 3
            contentHeight: height
            Item { objectName: "_slide0"; x: 0; width: slides.width; height: slides.height
                   Text { anchors.centerIn: parent; text: "👑"; font.pixelSize: 72 } }
            Item { objectName: "_slide1"; x: slides.width; width: slides.width; height: slides.height
                   Text { anchors.centerIn: parent; text: "🪙"; font.pixelSize: 72 } }
            Item { objectName: "_slide2"; x: slides.width * 2; width: slides.width; height: slides.height
                   Text { anchors.centerIn: parent; text: "🏆"; font.pixelSize: 72 } }
        }
        VText {
            x: 30; y: 120; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            text: design.heading
            color: "white"
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 170 }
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
        }
        Card {
            objectName: "_loopBenefitsPanel"
            property var components: ["LoopBenefitsPanel"]
            x: 20; y: 240; width: design.width - 40; height: 170
            color: Theme.surfaceDim
            Column {
                anchors { fill: parent; margins: 12 }
                spacing: 10
                BenefitBand { objectName: "_topOsa"; width: parent.width }
                BenefitBand { objectName: "_bottomOsa"; width: parent.width }
            }
        }
        VText {
            objectName: "_leagueMaxRewardText"
            x: 30; y: 424; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { pixelSize: Theme.fontSmall }
        }
        Item {
            objectName: "_vorlPointsAdvantageView"
            x: 30; y: 462; width: design.width - 60; height: 26
            VText { anchors.centerIn: parent; text: "✨ More VIP points for every gift"; color: Theme.accent; font { pixelSize: Theme.fontSmall; bold: true } }
        }
        Item { objectName: "_todPointsAdvantageView"; visible: false; width: 1; height: 1 }
        PillButton {
            objectName: "_buyButton"
            text: "Try for free"
            baseColor: Theme.positive
            edgeColor: Theme.positiveDark
            implicitWidth: 340; implicitHeight: 64
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 500 }
        }
        VText {
            objectName: "_buttonDescription"
            x: 30; y: 572; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { pixelSize: Theme.fontSmall; bold: true }
        }
        VText {
            objectName: "_platformText"
            x: 30; y: 604; width: design.width - 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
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
                objectName: "_refuseTextButton"
                property var components: ["Button"]
                visible: !design.closable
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

    property Component _content_superVip: Component { TrialDesign {} }
    property Component _content_vipSubscription: Component { TrialDesign { heading: "VIP subscription for free" } }
    property Component _content_vipSubscriptionType2: Component { TrialDesign { closable: false; heading: "VIP subscription for free" } }
    property Component _content_vipSubscriptionType3: Component { TrialDesign { closable: false; redesign: true; heading: "Your free VIP days" } }
}
