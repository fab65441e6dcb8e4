import QtQuick

// A quote panel whose template has neither of its quote views: the panel itself is its button.
Item {
    width: 300; height: 60
    property var components: ["Button", "ChatMessageReplyPanel"]
}
