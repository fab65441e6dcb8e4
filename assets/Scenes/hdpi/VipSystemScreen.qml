import QtQuick
import "../../Common"

// The VIP levels: one card per level in a pager, and the centred level's benefits under it.
Rectangle {
    id: screen
    property var components: ["VipSystemScreenView"]
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.backgroundTop }
        GradientStop { position: 1; color: Theme.backgroundBottom }
    }
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: back
        objectName: "_backButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; anchors.verticalCenterOffset: -4; text: "‹"; color: "white"; font { family: Theme.fontFamily; pixelSize: 44; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: back.clicked() }
    }
    VText {
        text: "VIP levels"
        color: Theme.textOnDark
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        font { pixelSize: Theme.fontTitle; bold: true }
    }
    Rectangle {
        objectName: "_infoButton"
        property var components: ["Button"]
        signal clicked()
        width: 56; height: 56; radius: 28
        color: "#33000000"
        anchors { right: parent.right; top: parent.top; margins: Theme.spacing }
        Text { anchors.centerIn: parent; text: "i"; color: "white"; font { family: Theme.fontFamily; pixelSize: 30; bold: true } }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }

    Item {
        id: cards
        objectName: "_widgetsPanel"
        property var components: ["VipSystemTopWidgetsPanel"]
        anchors { left: parent.left; right: parent.right; top: back.bottom; topMargin: Theme.spacing }
        height: 250
        Flickable {
            id: pager
            objectName: "_pager"
            property var components: ["HorizontalPager"]
            anchors.fill: parent
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width
            contentHeight: height
        }
        property Component _vipSystemTopWidgetPrefab: Component {
            Item {
                property var components: ["VipSystemTopWidgetView"]
                width: cards.width; height: cards.height
                Card {
                    objectName: "_scaleContainer"
                    anchors { fill: parent; leftMargin: 28; rightMargin: 28; topMargin: 6; bottomMargin: 6 }
                    radius: Theme.radiusLarge
                    color: Theme.surface
                    Image {
                        objectName: "_levelBackground"
                        property var components: ["RawPicture", "RemoteRawImage"]
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectCrop
                        opacity: 0.35
                    }
                    Text { x: 20; y: 14; text: "👑"; font.pixelSize: 40 }
                    VText {
                        objectName: "_levelTitleText"
                        x: 76; y: 16
                        color: Theme.textOnDark
                        font { pixelSize: Theme.fontHeadline; bold: true }
                    }
                    VText {
                        objectName: "_levelInfoText"
                        x: 20; y: 74
                        color: Theme.textOnDark
                        font { pixelSize: Theme.fontBody; bold: true }
                    }
                    VText {
                        objectName: "_lockedText"
                        anchors { right: parent.right; top: parent.top; margins: 18 }
                        text: "🔒 Locked"
                        color: Theme.textOnDark
                        font { pixelSize: Theme.fontSmall; bold: true }
                    }
                    Item {
                        objectName: "_progressView"
                        property var components: ["VipSystemProgressView"]
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
                        height: 96
                        VText {
                            objectName: "_currentPointsText"
                            color: Theme.gold
                            font { pixelSize: Theme.fontTitle; bold: true }
                        }
                        Rectangle {
                            objectName: "_progressBackImage"
                            y: 44; width: parent.width; height: 14; radius: 7
                            color: "#55ffffff"
                        }
                        Rectangle {
                            objectName: "_progressFill"
                            property var components: ["Image"]
                            y: 44; width: parent.width; height: 14; radius: 7
                            color: "transparent"
                            Rectangle { objectName: "_progressFillImage"; anchors.fill: parent; radius: 7; color: Theme.gold }
                        }
                        Rectangle {
                            objectName: "_pointsHintPos"
                            y: 38; width: 8; height: 26; radius: 4
                            color: "white"
                            Rectangle { objectName: "_currentPointsImage"; anchors { fill: parent; margins: 2 } radius: 2; color: Theme.gold }
                        }
                        VText {
                            objectName: "_goalText"
                            y: 66; width: parent.width
                            color: Theme.textOnDark
                            font { pixelSize: Theme.fontSmall; bold: true }
                        }
                    }
                }
            }
        }
    }

    Card {
        objectName: "_benefitsPanelView"
        property var components: ["VipSystemBenefitsPanelView"]
        anchors { left: parent.left; right: parent.right; top: cards.bottom; bottom: parent.bottom; margins: Theme.spacing }
        radius: Theme.radiusLarge
        color: Theme.surfaceDim
        Rectangle {
            objectName: "_vip0BgElement"
            visible: false
            anchors.fill: parent
            radius: parent.radius
            color: "#22ffffff"
        }
        VText {
            objectName: "_benefitsTitle"
            x: 20; y: 16
            color: Theme.textOnDark
            font { pixelSize: Theme.fontTitle; bold: true }
        }
        VText {
            objectName: "_benefitsCountText"
            anchors { right: parent.right; rightMargin: 20; top: parent.top; topMargin: 22 }
            color: Theme.textOnDark
            font { pixelSize: Theme.fontBody; bold: true }
        }
        VText {
            objectName: "_endDateText"
            x: 20; y: 58
            color: Theme.textOnDarkDim
            font.pixelSize: Theme.fontSmall
        }
        // Pages of eight tiles (four rows of two); pages the benefits do not reach are left out.
        Flickable {
            objectName: "_pager"
            property var components: ["HorizontalPager"]
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 96; bottom: parent.bottom; bottomMargin: 62 }
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: width
            contentHeight: height
            Grid { objectName: "_benefitsPlaceholder"; property string tilesPerPage: "8"; height: 262; columns: 2; spacing: 10; leftPadding: 14 }
            Grid { objectName: "_benefitsPage2"; height: 262; columns: 2; spacing: 10; leftPadding: 14 }
            Grid { objectName: "_benefitsPage3"; height: 262; columns: 2; spacing: 10; leftPadding: 14 }
            Grid { objectName: "_benefitsPage4"; height: 262; columns: 2; spacing: 10; leftPadding: 14 }
            Grid { objectName: "_benefitsPage5"; height: 262; columns: 2; spacing: 10; leftPadding: 14 }
        }
        Rectangle {
            objectName: "_leftArrow"
            property var components: ["Button", "VipSystemBenefitsArrowView"]
            signal clicked()
            anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
            width: 44; height: 44; radius: 22
            color: "#22ffffff"
            Text { objectName: "_image"; anchors.centerIn: parent; text: "◀"; color: Theme.textOnDark; font.pixelSize: 22 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle {
            objectName: "_rightArrow"
            property var components: ["Button", "VipSystemBenefitsArrowView"]
            signal clicked()
            anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
            width: 44; height: 44; radius: 22
            color: "#22ffffff"
            Text { objectName: "_image"; anchors.centerIn: parent; text: "▶"; color: Theme.textOnDark; font.pixelSize: 22 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        property Component _benefitViewPrefab: Component {
            Rectangle {
                property var components: ["BenefitView"]
                width: 170; height: 58; radius: 29
                color: Theme.surface
                VImage { objectName: "_image"; property var components: ["Image"]; x: 10; width: 34; height: 34; anchors.verticalCenter: parent.verticalCenter; emoji: "💎" }
                VText {
                    objectName: "_description"
                    anchors { left: parent.left; leftMargin: 52; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                    wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                    color: Theme.textOnDark
                    font { pixelSize: 15; bold: true }
                }
                Item {
                    objectName: "_previewButton"
                    property var components: ["Button"]
                    signal clicked()
                    anchors.fill: parent
                    MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
                }
            }
        }
    }

    Card {
        objectName: "_infoPanelView"
        visible: false
        anchors { fill: parent; margins: Theme.spacingLarge }
        color: Theme.panel
        VText {
            anchors { fill: parent; margins: Theme.spacingLarge }
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            text: "Collect VIP points by playing and buying. Each level grants its benefits while you hold it; keep earning points to hold your level."
            font.pixelSize: Theme.fontBody
        }
        Rectangle {
            objectName: "_infoCloseButton"
            property var components: ["Button"]
            signal clicked()
            width: 56; height: 56; radius: 28
            color: "#22000000"
            anchors { right: parent.right; top: parent.top; margins: 10 }
            Text { anchors.centerIn: parent; text: "✕"; font.pixelSize: 26 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
    }
    // The preview of a tapped benefit: the good, the text, the own name and message in the
    // granted colours, or the granted badge.
    Rectangle {
        objectName: "_benefitHint"
        property var components: ["OpacityGroup", "PopupBenefitPreview"]
        property string badgeSprites: "1=emoji:🎖️;2=emoji:🥉;3=emoji:🥈;4=emoji:🥇;5=emoji:💎;6=emoji:👑;7=emoji:👑;8=emoji:👑;9=emoji:👑;13=emoji:🏆;14=emoji:🏆;15=emoji:🏆;16=emoji:🏆;17=emoji:🏆;18=emoji:🏆;19=emoji:🏆;20=emoji:🏆"
        visible: false
        width: 300; height: 130
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Image { objectName: "_goodsImage"; property var components: ["RawPicture", "RemoteRawImage"]; anchors.centerIn: parent
                width: 110; height: 110; fillMode: Image.PreserveAspectFit; visible: false }
        Item {
            objectName: "_coloredPreviewBlock"
            property var components: ["ColoredBenefitPreviewBlock"]
            anchors.fill: parent
            visible: false
            Rectangle { x: 12; y: 14; width: 56; height: 56; radius: 28; color: "#ffd6e4" }
            Image { objectName: "_avatar"; property var components: ["RawPicture", "PlayerAvatar"]; x: 12; y: 14; width: 56; height: 56
                    fillMode: Image.PreserveAspectCrop }
            Item {
                objectName: "_name"
                property var components: ["NameWithColor"]
                x: 78; y: 16; width: 210; height: 28
                Text { objectName: "_nameText"; textFormat: Text.PlainText; color: Theme.textOnLight
                       font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
            Rectangle {
                objectName: "_messageBack"
                property var components: ["Image"]
                x: 74; y: 52; width: 210; height: 56; radius: 18
                color: "#f1e9fb"
                Item {
                    objectName: "_messageGradient"
                    property var components: ["NameWithColor"]
                    anchors { fill: parent; margins: 12 }
                    visible: false
                    Text { objectName: "_nameText"; text: "Hi! 👋"; textFormat: Text.PlainText; color: Theme.textOnLight
                           font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
                }
            }
        }
        Text {
            objectName: "_previewText"
            anchors { fill: parent; margins: 12 }
            visible: false
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
        Image { objectName: "_badgeImage"; property var components: ["Image"]; anchors.centerIn: parent; width: 72; height: 72; visible: false }
    }
}
