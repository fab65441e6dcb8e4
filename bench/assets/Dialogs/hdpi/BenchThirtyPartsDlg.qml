import QtQuick
import "../../../../assets/Common"

// Thirty template parts: the instantiation benchmark's dialog.
DialogFrame {
    panelWidth: 480
    panelHeight: 900
    Column {
        anchors { fill: parent; margins: 20 }
        spacing: 4
        VText { objectName: "_text0"; text: "Line 0"; width: 400 }
        PillButton { objectName: "_button1"; text: "Button 1"; height: 40 }
        Rectangle { objectName: "_image2"; width: 60; height: 20; radius: 6; color: Theme.accent }
        VText { objectName: "_text3"; text: "Line 3"; width: 400 }
        PillButton { objectName: "_button4"; text: "Button 4"; height: 40 }
        Rectangle { objectName: "_image5"; width: 60; height: 20; radius: 6; color: Theme.accent }
        VText { objectName: "_text6"; text: "Line 6"; width: 400 }
        PillButton { objectName: "_button7"; text: "Button 7"; height: 40 }
        Rectangle { objectName: "_image8"; width: 60; height: 20; radius: 6; color: Theme.accent }
        VText { objectName: "_text9"; text: "Line 9"; width: 400 }
        PillButton { objectName: "_button10"; text: "Button 10"; height: 40 }
        Rectangle { objectName: "_image11"; width: 60; height: 20; radius: 6; color: Theme.accent }
        VText { objectName: "_text12"; text: "Line 12"; width: 400 }
        PillButton { objectName: "_button13"; text: "Button 13"; height: 40 }
        Rectangle { objectName: "_image14"; width: 60; height: 20; radius: 6; color: Theme.accent }
        VText { objectName: "_text15"; text: "Line 15"; width: 400 }
        PillButton { objectName: "_button16"; text: "Button 16"; height: 40 }
        Rectangle { objectName: "_image17"; width: 60; height: 20; radius: 6; color: Theme.accent }
        VText { objectName: "_text18"; text: "Line 18"; width: 400 }
        PillButton { objectName: "_button19"; text: "Button 19"; height: 40 }
        Rectangle { objectName: "_image20"; width: 60; height: 20; radius: 6; color: Theme.accent }
        VText { objectName: "_text21"; text: "Line 21"; width: 400 }
        PillButton { objectName: "_button22"; text: "Button 22"; height: 40 }
        Rectangle { objectName: "_image23"; width: 60; height: 20; radius: 6; color: Theme.accent }
        VText { objectName: "_text24"; text: "Line 24"; width: 400 }
        PillButton { objectName: "_button25"; text: "Button 25"; height: 40 }
        Rectangle { objectName: "_image26"; width: 60; height: 20; radius: 6; color: Theme.accent }
        VText { objectName: "_text27"; text: "Line 27"; width: 400 }
        PillButton { objectName: "_button28"; text: "Button 28"; height: 40 }
        Rectangle { objectName: "_image29"; width: 60; height: 20; radius: 6; color: Theme.accent }
    }
}
