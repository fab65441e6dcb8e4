import QtQuick
import Qt5Compat.GraphicalEffects
import "../../Common"

// One pair setting: a live preview of the picked value with both players, the values (each with
// its look and the level that opens it, a lock while it is shut) and apply.
AnimatedDialog {
    id: root
    property var components: ["Animator", "RelationSettingsDialogView"]
    panelWidth: 520
    panelHeight: 660
    Rectangle {
        width: 120; height: 120; radius: 60
        color: "#ffe3ee"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -60 }
        Text { anchors.centerIn: parent; text: "⚙️"; font.pixelSize: 56 }
    }
    VText { objectName: "_titleText"; width: parent.width - 80; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 } font { pixelSize: Theme.fontTitle; bold: true } }
    // One line above the preview: a longer description is set smaller rather than run into it.
    VText { objectName: "_descriptionText"; width: parent.width - 40; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
            wrapMode: Text.NoWrap; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.fontSmall
            color: Theme.textOnLightDim; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 114 } }

    Item {
        id: previewPanel
        objectName: "_settingPreviewPanel"
        property var components: ["SettingPreviewPanel"]
        width: parent.width - 48; height: 260
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 160 }
        property Component _iconPrefab: Component {
            Item {
                width: 96; height: 96
                Item {
                    objectName: "_icon"
                    property var components: ["PlayerIcon"]
                    anchors.fill: parent
                    Item {
                        objectName: "_rotationRoot"
                        anchors.fill: parent
                        Rectangle { id: rim; anchors.fill: parent; anchors.margins: 6; radius: width / 2; color: Theme.surfaceRaised; border { color: "white"; width: 4 } }
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 36 }
                        Rectangle { id: rimRound; visible: false; anchors.fill: rim; anchors.margins: 5; radius: width / 2 }
                        Image { objectName: "_rawImage"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: rim; anchors.margins: 5; fillMode: Image.PreserveAspectCrop
                                layer.enabled: true; layer.effect: OpacityMask { maskSource: rimRound } }
                        Item { objectName: "_frameRoot"; anchors.fill: parent }
                        Item { objectName: "_giftRoot"; width: 28; height: 28; anchors { right: parent.right; bottom: parent.bottom } }
                        Item { objectName: "_hatRoot"; width: 52; height: 52; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -24 } }
                    }
                }
            }
        }
        Rectangle { anchors.fill: parent; radius: Theme.radiusMedium; color: "#2b1d3a" }
        Item {
            objectName: "_animatedPreview"
            property var components: ["SettingAnimatedPreview"]
            property Component _playerIconPrefab: previewPanel._iconPrefab
            anchors.fill: parent
            visible: false
            Item { objectName: "_animationP1Root"; width: 96; height: 96; anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 60 } }
            Item { objectName: "_animationP2Root"; width: 96; height: 96; anchors { verticalCenter: parent.verticalCenter; right: parent.right; rightMargin: 60 } }
            Item {
                objectName: "_simpleSpinePlayer"
                property var components: ["SimpleSpinePlayer"]
                anchors.fill: parent
                Item {
                    objectName: "_animationContainer"
                    anchors.fill: parent
                    visible: false
                    Item {
                        objectName: "_skeletonGraphic"
                        property var components: ["SkeletonAnimation"]
                        property bool drawsSkeleton: false
                        property string animationName: ""
                        property real animationProgress: 0
                        anchors.fill: parent
                        Text { visible: !parent.drawsSkeleton; anchors.centerIn: parent; text: "💞"; font.pixelSize: 56 + 30 * parent.animationProgress }
                    }
                }
            }
        }
        Item {
            objectName: "_chanceIncreasePreview"
            property var components: ["ChanceIncreasePreview"]
            anchors.fill: parent
            visible: false
            Item {
                width: 110; height: 110
                anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
                Item {
                    objectName: "_playerIcon"
                    property var components: ["PlayerIcon"]
                    anchors.fill: parent
                    Item {
                        objectName: "_rotationRoot"
                        anchors.fill: parent
                        Rectangle { id: chanceRim; anchors.fill: parent; anchors.margins: 6; radius: width / 2; color: Theme.surfaceRaised; border { color: "white"; width: 4 } }
                        Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 40 }
                        Rectangle { id: chanceRimRound; visible: false; anchors.fill: chanceRim; anchors.margins: 5; radius: width / 2 }
                        Image { objectName: "_rawImage"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: chanceRim; anchors.margins: 5; fillMode: Image.PreserveAspectCrop
                                layer.enabled: true; layer.effect: OpacityMask { maskSource: chanceRimRound } }
                        Item { objectName: "_frameRoot"; anchors.fill: parent }
                        Item { objectName: "_giftRoot"; width: 28; height: 28; anchors { right: parent.right; bottom: parent.bottom } }
                        Item { objectName: "_hatRoot"; width: 52; height: 52; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -24 } }
                    }
                }
            }
            Column {
                spacing: 10
                anchors { left: parent.left; leftMargin: 180; right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                Text { objectName: "_text"; width: parent.width; wrapMode: Text.Wrap; textFormat: Text.PlainText; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                Row {
                    spacing: 10
                    Text { text: "🪙"; font.pixelSize: 24 }
                    StruckText { objectName: "_basePrice"; textFormat: Text.PlainText; color: "#b9a8cc"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody } }
                    Text { text: "→"; color: "white"; font.pixelSize: 24 }
                    Text { objectName: "_increasedPrice"; textFormat: Text.PlainText; color: "#ffd166"; font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
                    VImage { objectName: "_settingIcon"; property var components: ["Image"]; visible: false; width: 36; height: 36 }
                }
            }
        }
        Item {
            objectName: "_messageBgPreview"
            property var components: ["MessageBgPreview"]
            anchors.fill: parent
            visible: false
            VImage { objectName: "_bgImage"; property var components: ["Image"]; anchors.fill: parent; anchors.margins: 4; fillMode: Image.PreserveAspectCrop }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 76; color: "#cc2b1d3a"; radius: Theme.radiusMedium
                Item {
                    width: 60; height: 60
                    anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                    Item {
                        objectName: "_playerAvatar"
                        property var components: ["PlayerIcon"]
                        anchors.fill: parent
                        Item {
                            objectName: "_rotationRoot"
                            anchors.fill: parent
                            Rectangle { id: bgRim; anchors.fill: parent; radius: width / 2; color: Theme.surfaceRaised; border { color: "white"; width: 3 } }
                            Text { anchors.centerIn: parent; text: "🙂"; font.pixelSize: 24 }
                            Rectangle { id: bgRimRound; visible: false; anchors.fill: bgRim; anchors.margins: 3; radius: width / 2 }
                            Image { objectName: "_rawImage"; property var components: ["RawPicture", "PlayerAvatar"]; anchors.fill: bgRim; anchors.margins: 3; fillMode: Image.PreserveAspectCrop
                                    layer.enabled: true; layer.effect: OpacityMask { maskSource: bgRimRound } }
                            Item { objectName: "_frameRoot"; anchors.fill: parent }
                            Item { objectName: "_giftRoot"; width: 18; height: 18; anchors { right: parent.right; bottom: parent.bottom } }
                            Item { objectName: "_hatRoot"; width: 30; height: 30; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -14 } }
                        }
                    }
                }
                Text { objectName: "_name"; textFormat: Text.PlainText; elide: Text.ElideRight; width: parent.width - 110; color: "white"
                       anchors { left: parent.left; leftMargin: 88; verticalCenter: parent.verticalCenter } font { family: Theme.fontFamily; pixelSize: Theme.fontBody; bold: true } }
            }
        }
    }

    ListView {
        objectName: "_itemsScrollAdapter"
        property var components: ["RelationSettingsItemsAdapter"]
        width: parent.width - 48; height: 96
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 440 }
        orientation: ListView.Horizontal
        spacing: 10
        clip: true; reuseItems: true; cacheBuffer: 0
        delegate: VListItem {
            id: row
            property var components: ["Button", "SettingsItemView"]
            signal clicked()
            width: 86; height: 96
            Rectangle { objectName: "_unSelected"; anchors.fill: parent; radius: Theme.radiusMedium; color: Theme.panelSoft }
            Rectangle { objectName: "_selected"; anchors.fill: parent; radius: Theme.radiusMedium; color: "#ffe6ee"; border { color: Theme.accent; width: 3 } }
            VImage { objectName: "_itemIcon"; property var components: ["Image"]; width: 52; height: 52; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } }
            VImage { objectName: "_remoteImage"; property var components: ["Image"]; visible: false; width: 70; height: 56; fillMode: Image.PreserveAspectCrop
                     anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 } }
            Row {
                objectName: "_level"
                spacing: 2
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
                Text { text: "Lv"; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
                Text { objectName: "_levelText"; textFormat: Text.PlainText; color: Theme.textOnLight; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
            }
            Text { objectName: "_lockIcon"; visible: false; text: "🔒"; font.pixelSize: 20; anchors { right: parent.right; top: parent.top; margins: 4 } }
            MouseArea { anchors.fill: parent; onClicked: row.clicked() }
        }
    }

    PillButton { objectName: "_applyButton"; text: "Apply"; width: 320; baseColor: Theme.positive; edgeColor: Theme.positiveDark
                 anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 } }
    CloseButton { objectName: "_closeButton"; anchors { right: parent.right; top: parent.top; margins: 12 } }
    CloseButton { objectName: "_closeButtonDark"; visible: false; anchors { right: parent.right; top: parent.top; margins: 12 } }
}
