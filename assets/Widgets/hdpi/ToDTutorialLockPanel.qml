import QtQuick

// The shade behind the truth-or-dare hints: it darkens the table (its seats take no taps under it),
// and holds the hints' texts and looks by hint type. The hand that visits a task line's vote
// buttons is the screen's, over the chat.
Item {
    property var components: ["ToDTutorialLockPanel"]
    property string hintsData: '{"_dataInfos": [' +
                    '{"type": "choiceHintTutorial", "spriteRef": "emoji:🍾", "titleKey": "tod_hint_choice_title", "titleDefault": "Your turn!", "descriptionKey": "tod_hint_choice", "descriptionDefault": "The bottle chose you. Pick Truth to answer a question or Dare to do a task."},' +
                    '{"type": "answerHintTutorial", "spriteRef": "emoji:⌨️", "titleKey": "tod_hint_answer_title", "titleDefault": "Answer in the chat", "descriptionKey": "tod_hint_answer", "descriptionDefault": "Type your answer and send it: the table will see it and vote."},' +
                    '{"type": "answerImpressHint", "spriteRef": "emoji:✨", "titleKey": "tod_hint_impress_title", "titleDefault": "Impress the table", "descriptionKey": "tod_hint_impress", "descriptionDefault": "A bold, honest answer earns the most votes."},' +
                    '{"type": "voteForYouAnswerHint", "spriteRef": "emoji:👍", "titleKey": "tod_hint_vote_for_you_title", "titleDefault": "The table votes", "descriptionKey": "tod_hint_vote_for_you", "descriptionDefault": "The other players are rating your answer now."},' +
                    '{"type": "failedYouAnswer", "spriteRef": "emoji:⏰", "titleKey": "tod_hint_failed_title", "titleDefault": "The task failed", "descriptionKey": "tod_hint_failed", "descriptionDefault": "The time ran out before your answer came. Answer sooner next time to earn votes."},' +
                    '{"type": "voteForAnswerTutorial", "spriteRef": "emoji:🗳️", "titleKey": "tod_hint_vote_title", "titleDefault": "Rate the answer", "descriptionKey": "tod_hint_vote", "descriptionDefault": "Tap a reaction under the line to vote for this answer."}]}'
    visible: false
    width: 560; height: 640
    Rectangle { objectName: "_shade"; anchors.fill: parent; color: "#b3000000" }
    MouseArea { anchors.fill: parent }
}
