import QtQuick

// What the scripted runs' probe reads, side by side: texts, a counter in a pill, a field holding
// typed text, a button that can be switched off, a screen's text under two
// dialogs and a panel that pops in through a transition.
Item {
    width: 400; height: 600
    Text { objectName: "_offer"; x: 10; y: 10; width: 380; height: 30; text: "Open for 150" }
    Rectangle {
        objectName: "_pill"
        x: 10; y: 50; width: 120; height: 40; color: "#7c4aa8"
        Text { objectName: "_pillCount"; anchors.fill: parent; text: "14" }
    }
    Text { objectName: "_price"; x: 150; y: 50; width: 200; height: 40; text: "4.5 €" }
    TextInput { objectName: "_field"; x: 10; y: 100; width: 380; height: 40; text: "Hello table" }
    MouseArea {
        objectName: "_equip"
        x: 10; y: 150; width: 200; height: 60
        Text { anchors.fill: parent; text: "Equip" }
    }
    // A screen's text where the dialogs below lie over it.
    Text { objectName: "_screenText"; x: 10; y: 540; width: 380; height: 30; text: "Under the dialogs" }
    // Two dialogs in one layer, the newer one's catcher over the older one's button and text.
    Item {
        objectName: "_layer"
        x: 0; y: 440; width: 400; height: 150
        Item {
            objectName: "_older"
            anchors.fill: parent
            MouseArea { objectName: "_olderButton"; x: 10; y: 10; width: 100; height: 40 }
            Text { objectName: "_olderText"; x: 120; y: 10; width: 260; height: 40; text: "Older dialog's offer" }
        }
        Item {
            objectName: "_newer"
            anchors.fill: parent
            MouseArea { objectName: "_newerCatcher"; anchors.fill: parent }
        }
    }
    Rectangle {
        id: panel
        objectName: "_panel"
        x: 10; y: 230; width: 300; height: 200; color: "white"
        opacity: 0
        states: State { name: "shown"; PropertyChanges { target: panel; opacity: 1 } }
        transitions: Transition { to: "shown"; NumberAnimation { property: "opacity"; duration: 300 } }
    }
}
