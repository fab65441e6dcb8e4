import QtQuick

// Localised labels and a regional picture of the shell tests.
Item {
    width: 300; height: 200
    Text {
        objectName: "_title"; text: "Default title"
        property var components: ["LocalizeText"]
        property string key: "hello"
        property bool isUpperCase: true
    }
    Text {
        objectName: "_missing"; text: "Keep me"; y: 40
        property var components: ["LocalizeText"]
        property string key: "no_such_key"
    }
    Item {
        objectName: "_noText"; y: 80
        property var components: ["LocalizeText"]
        property string key: "hello"
    }
    Image {
        objectName: "_logo"; y: 120; width: 40; height: 40
        property var components: ["SpriteRegionalReplacer"]
        property string spriteType: "VorlLogo"
    }
    Image {
        objectName: "_unset"; y: 160; width: 40; height: 40
        property var components: ["SpriteRegionalReplacer"]
    }
}
