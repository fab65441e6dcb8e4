import QtQuick

// A rounded text entry with a placeholder ("Write a message").
Rectangle {
    id: field
    property alias text: input.text
    property alias placeholderText: placeholder.text
    property alias maximumLength: input.maximumLength
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias cursorPosition: input.cursorPosition
    property bool inputFocused: input.activeFocus
    property var components: ["InputField"]
    signal editingFinished()
    signal textEdited()
    signal accepted()
    onActiveFocusChanged: if (activeFocus) input.forceActiveFocus()
    implicitHeight: 52
    radius: height / 2
    color: "#f0ecf6"
    TextInput {
        id: input
        objectName: "vorlInput"
        anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.textOnLight
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody }
        clip: true
        onEditingFinished: field.editingFinished()
        onAccepted: field.accepted()
        onTextEdited: field.textEdited()
    }
    Text {
        id: placeholder
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text.length === 0
        color: Theme.textOnLightDim
        font: input.font
    }
}
