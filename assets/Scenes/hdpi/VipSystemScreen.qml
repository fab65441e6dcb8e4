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
                        property var components: ["RawImage", "RemoteRawImage"]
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
        Grid {
            objectName: "_benefitsPlaceholder"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 96; leftMargin: 14; rightMargin: 14 }
            columns: 2
            spacing: 10
        }
        property Component _benefitViewPrefab: Component {
            Rectangle {
                property var components: ["BenefitView"]
                width: 170; height: 64; radius: 32
                color: Theme.surface
                Text { objectName: "_image"; x: 12; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 28 }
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
    Rectangle {
        objectName: "_benefitHint"
        property var components: ["CanvasGroup", "PopupWithText"]
        visible: false
        width: 300; height: 100
        radius: Theme.radiusMedium
        color: Theme.panel
        SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
        Rectangle { objectName: "_arrow"; width: 22; height: 22; rotation: 45; color: Theme.panel; x: parent.width / 2 - 11; y: parent.height / 2 - 11; z: -0.5 }
        Text {
            objectName: "_description"
            anchors { fill: parent; margins: 12 }
            wrapMode: Text.WordWrap
            color: Theme.textOnLight
            font { family: Theme.fontFamily; pixelSize: Theme.fontSmall }
        }
    }
}
