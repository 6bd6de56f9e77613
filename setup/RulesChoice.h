#pragma once

#include "match/Rules.h"
#include "platform/engine/Behaviour.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sound.h"

#include <QVariantList>

// The toss page's Rules button and the panel it opens: the presets as options and, for Custom,
// every field of the rules with its bounds. A choice is the scorer's preference for the next
// match and writes its sets and points into the match keys at once; a value out of bounds is
// refused in one line and changes nothing.
class RulesChoice : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Sound *btnClickSound MEMBER btnClickSound)
    Q_PROPERTY(Widget *rulesPanel MEMBER rulesPanel)
    Q_PROPERTY(Button *rulesIndoor MEMBER rulesIndoor)
    Q_PROPERTY(Button *rulesBeach MEMBER rulesBeach)
    Q_PROPERTY(Button *rulesPool MEMBER rulesPool)
    Q_PROPERTY(Button *rulesCustom MEMBER rulesCustom)
    Q_PROPERTY(Label *rulesNote MEMBER rulesNote)
    // The chosen preset's name ("indoor", "beach", "pool", "custom"), for the button's caption.
    Q_PROPERTY(QString preset READ preset NOTIFY choiceChanged)
    // The rows of the chosen rules, each {field, label, kind, value}: kind "number" or "marks"
    // (a text entry) or "flag" or "count" (a switch); rebuilt when the choice changes, not at an
    // edit, so that the field in editing keeps its focus.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY choiceChanged)

public:
    using Behaviour::Behaviour;

    Q_INVOKABLE void openRulesClick();
    Q_INVOKABLE void indoorClick();
    Q_INVOKABLE void beachClick();
    Q_INVOKABLE void poolClick();
    Q_INVOKABLE void customClick();
    // A custom field's entry as it stands after each edit.
    Q_INVOKABLE void fieldEdit(const QString &field, const QString &text);
    // A custom switch's tap: a flag turns over, the technical timeouts' count changes.
    Q_INVOKABLE void switchClick(const QString &field);
    Q_INVOKABLE void rulesDoneClick();

    // The back key: the panel closes if it shows.
    bool goBack();

    QString preset() const { return preset_; }
    QVariantList fields() const { return fields_; }

signals:
    void choiceChanged();

protected:
    // The page opens without the panel, whichever way it was left.
    void enabled() override;

private:
    void openPanel();
    void choose(RulesPreset preset);
    void edit(QString field, QString text);
    void turnSwitch(QString field);
    void closePanel();
    Rules shownRules() const;
    // The preset and the rows as the store holds them now.
    void showChoice();
    void showRefusal(const QString &field, const QString &refusal);

    Sound *btnClickSound = nullptr;
    Widget *rulesPanel = nullptr;
    Button *rulesIndoor = nullptr;
    Button *rulesBeach = nullptr;
    Button *rulesPool = nullptr;
    Button *rulesCustom = nullptr;
    Label *rulesNote = nullptr;
    // The name page's sets and points when the panel opened: Indoor chosen here plays them.
    int pageSets_ = 0;
    int pagePoints_ = 0;
    QString preset_;
    QVariantList fields_;
};
