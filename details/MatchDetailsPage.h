#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sound.h"
#include "platform/widgets/TextField.h"

// The "Match details" panel: a field for each detail of the match (where and what it is, its
// officials, the remarks), filled with the latest of each when it opens. Done journals each field
// changed as a detail event, on the match in play or, before it opens, for its first event.
class MatchDetailsPage : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *detailsScreen MEMBER detailsScreen)
    // Holds one text field for each detail, which names the detail in its `detail` property.
    Q_PROPERTY(Widget *detailFields MEMBER detailFields)
    Q_PROPERTY(Button *detailsDone MEMBER detailsDone)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void openDetailsClick();
    Q_INVOKABLE void detailsDoneClick();
    // The back key keeps what was typed and closes the panel, as Done does; false when it is not
    // shown.
    bool goBack();

private:
    std::vector<std::pair<QString, TextField *>> fields() const;
    void keepChanges();

    Sound *btnClickSound = nullptr;
    Widget *detailsScreen = nullptr;
    Widget *detailFields = nullptr;
    Button *detailsDone = nullptr;
};
