import QtQuick
import "../../Common"

// The sign-in fields with their underlines (the password one with its eye and error line), the
// settings error line, and a name that fades in.
Rectangle {
    width: 500; height: 444; radius: Theme.radiusLarge
    color: Theme.panel
    SoftShadow { anchors.fill: parent; z: -1; radius: parent.radius }
    Item {
        objectName: "_emailField"
        property var components: ["AdvancedInputFieldText"]
        x: 28; y: 24; width: 444; height: 76
        Text { text: "E-mail"; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
        VInputField {
            objectName: "_inputField"
            y: 24; width: parent.width; height: 46
            color: "transparent"
            placeholderText: "name@example.com"
        }
        Rectangle { objectName: "_lineImage"; property var components: ["Image"]
                    anchors.bottom: parent.bottom; width: parent.width; height: 3; radius: 1.5; color: "#b9aecb" }
    }
    Item {
        objectName: "_passwordField"
        property var components: ["AdvancedInputFieldPassword"]
        x: 28; y: 120; width: 444; height: 104
        Text { text: "Password"; color: Theme.textOnLightDim; font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
        VInputField {
            objectName: "_inputField"
            y: 24; width: parent.width - 56; height: 46
            color: "transparent"
            echoMode: TextInput.Password
            placeholderText: "at least 6 characters"
        }
        Rectangle {
            objectName: "_showPasswordButton"
            property var components: ["Button", "SwapSpriteButton"]
            signal clicked()
            visible: false
            x: parent.width - 48; y: 24; width: 46; height: 46; radius: 23
            color: Theme.panelSoft
            VImage { objectName: "_icon"; property var components: ["Image"]; emoji: "🙈"
                     anchors.centerIn: parent; width: 26; height: 26 }
            MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
        }
        Rectangle { objectName: "_lineImage"; property var components: ["Image"]
                    y: 74; width: parent.width; height: 3; radius: 1.5; color: "#b9aecb" }
        Text { objectName: "_validateText"; visible: false; y: 82; color: "#ff3d57"
               font { family: Theme.fontFamily; pixelSize: Theme.fontSmall } }
    }
    Rectangle {
        objectName: "_validateInfoPanel"
        property var components: ["ValidateInfoPanel"]
        visible: false
        x: 28; y: 246; width: 444; height: 84; radius: Theme.radiusMedium
        color: "#fff0f3"
        Text { objectName: "_icon"; x: 16; y: 16; text: "❗"; font.pixelSize: 28 }
        Item {
            objectName: "_hintWithText"
            property var components: ["HintWithText"]
            x: 62; y: 16; width: 366; height: 56
            Text { objectName: "_text"; width: parent.width; wrapMode: Text.WordWrap; color: "#c92158"
                   font { family: Theme.fontFamily; pixelSize: Theme.fontSmall; bold: true } }
        }
    }
    Rectangle {
        objectName: "_animatedName"
        property var components: ["OpacityGroup", "AnimatedNameWithIcons"]
        x: 28; y: 350; width: 444; height: 70; radius: 35
        color: Theme.surface
        Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "👤"; font.pixelSize: 34 }
        Row {
            objectName: "_nameWithIcons"
            property var components: ["NameWithIcons"]
            x: 70; anchors.verticalCenter: parent.verticalCenter; spacing: 6
            Image { objectName: "_leftImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26; visible: false }
            Text { objectName: "_nameText"; color: "white"; font { family: Theme.fontFamily; pixelSize: Theme.fontTitle; bold: true } }
            Image { objectName: "_rightImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26; visible: false }
            Image { objectName: "_clanImage"; property var components: ["RawPicture", "RemoteRawImage"]; width: 26; height: 26; visible: false }
            Rectangle { objectName: "_vipSystemBadge"; visible: false; width: 44; height: 24; radius: 12; color: Theme.gold
                        Text { anchors.centerIn: parent; text: "VIP"; font { pixelSize: 14; bold: true } color: Theme.textOnLight } }
        }
    }
}
